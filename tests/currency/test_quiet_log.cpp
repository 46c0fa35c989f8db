// An application that converts currency without a network hears nothing
// from the library unless it asks to: the test starts this program again as
// such an application and reads its standard error.

#include <tallimo/converter.h>
#include <tallimo/value.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

using namespace Tallimo;

namespace
{
// The application: 100 USD to EUR, three times; prints the reason of each
// invalid result on standard output.
int convertThreeTimes(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Converter converter;
    for (int i = 0; i < 3; ++i) {
        const Value euros = converter.convert(Value(100, QStringLiteral("USD")), QStringLiteral("EUR"));
        std::printf("%s\n", euros.isValid() ? "valid" : qPrintable(euros.errorString()));
    }
    return 0;
}
} // namespace

class TestQuietLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void threeConversions_data();
    void threeConversions();
};

void TestQuietLog::threeConversions_data()
{
    QTest::addColumn<bool>("downloadsOff");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QString>("reason");

    // A feed on a port of this machine that nothing listens on: the
    // connection is refused, as without a network.
    QTest::newRow("downloads off") << true << QString() << 0
                                   << "no exchange rate: downloads are switched off (ORVEL5TALLIMO_NO_DOWNLOAD is set)";
    QTest::newRow("downloads off, info enabled")
        << true << "orvel.tallimo.info=true" << 1
        << "no exchange rate: downloads are switched off (ORVEL5TALLIMO_NO_DOWNLOAD is set)";
    QTest::newRow("feed unreachable") << false << QString() << 1 << QString();
}

void TestQuietLog::threeConversions()
{
    QFETCH(bool, downloadsOff);
    QFETCH(QString, rules);
    QFETCH(int, maxLines);
    QFETCH(QString, reason);

    QTemporaryDir data;
    QVERIFY(data.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    environment.insert(QStringLiteral("ORVEL5TALLIMO_RATES_URL"), QStringLiteral("https://127.0.0.1:1/rates.xml"));
    if (downloadsOff)
        environment.insert(QStringLiteral("ORVEL5TALLIMO_NO_DOWNLOAD"), QStringLiteral("1"));
    else
        environment.remove(QStringLiteral("ORVEL5TALLIMO_NO_DOWNLOAD"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--convert-three-times")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);

    const QString errors = QString::fromUtf8(process.readAllStandardError());
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() <= maxLines, qPrintable(errors));
    if (maxLines > 0 && !rules.isEmpty())
        QCOMPARE(lines.size(), maxLines);

    const QStringList results =
        QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(results.size(), 3);
    for (const QString &result : results) {
        QVERIFY2(result != QLatin1String("valid"), qPrintable(result));
        if (!reason.isEmpty())
            QCOMPARE(result, reason);
    }
}

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--convert-three-times") == 0)
        return convertThreeTimes(argc, argv);
    QCoreApplication app(argc, argv);
    TestQuietLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_quiet_log.moc"
