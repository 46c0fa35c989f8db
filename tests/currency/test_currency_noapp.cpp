// The exchange-rate table in a process without a QCoreApplication: a
// download needs an event loop, so there is none, as if no network were
// there; the cache file is read as it is.

#include "support/logcapture.h"

#include "currency/currency_p.h"

#include <tallimo/converter.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Tallimo;

// Runs conversions while no application object exists: QTEST_APPLESS_MAIN makes none, and
// initTestCase() checks this first. The two tests share the cache directory and the process-wide
// rates, and no init() resets either. So noCacheFile() has to come first, while there is nothing
// to read, because staleCacheFile() leaves a file and loaded rates behind.
class TestCurrencyWithoutApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noCacheFile();
    void staleCacheFile();

private:
    double dollarInEuros() const
    {
        const UnitCategory currency = Converter().category(CurrencyCategory);
        return Value(1.0, currency.unit(QStringLiteral("USD"))).convertTo(Eur).number();
    }
    QTemporaryDir m_data;
};

void TestCurrencyWithoutApplication::initTestCase()
{
    QVERIFY(!QCoreApplication::instance());
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QCoreApplication::setApplicationName(QStringLiteral("test-currency-noapp"));
    // With the switch unset, a download that does not happen cannot be put down to the environment
    // variable.
    qunsetenv(CurrencyTable::noDownloadVariable);
    // Should a download be tried after all, it fails at once, on this machine.
    qputenv(CurrencyTable::ratesUrlVariable, "https://127.0.0.1:1/eurofxref-daily.xml");
}

void TestCurrencyWithoutApplication::noCacheFile()
{
    LogCapture log;
    QVERIFY(std::isnan(dollarInEuros()));
    QCOMPARE(log.messages(QtInfoMsg),
             QStringList{QStringLiteral("currency conversion table update has no network connection, abort update")});
    QCOMPARE(log.messages(QtCriticalMsg), QStringList());
    // Without an application object no download can run: the result says so.
    const Value euros = Value(1.0, QStringLiteral("USD")).convertTo(Eur);
    QCOMPARE(euros.error(), Value::NoExchangeRateNoNetwork);
    QCOMPARE(euros.errorString(), QStringLiteral("no exchange rate: no network interface is up"));
}

void TestCurrencyWithoutApplication::staleCacheFile()
{
    const QString path = CurrencyCategoryPrivate::conversionTableCachePath();
    QVERIFY(path.startsWith(m_data.path()));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(QFile::copy(QStringLiteral(TALLIMO_TEST_DATA "/eurofxref-daily.xml"), path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    file.close();

    LogCapture log;
    const double expected = 1.0 / 1.1712;
    const double actual = dollarInEuros();
    QVERIFY2(actual == expected, qPrintable(QString::number(actual, 'g', 17)));
    // The process has said so once already (noCacheFile): now at the debug level only.
    QCOMPARE(log.messages(QtInfoMsg), QStringList());
    QVERIFY(log.messages(QtDebugMsg)
                .contains(QStringLiteral("currency conversion table update has no network connection, abort update")));
    QCOMPARE(log.messages(QtCriticalMsg), QStringList());
}

QTEST_APPLESS_MAIN(TestCurrencyWithoutApplication)
#include "test_currency_noapp.moc"
