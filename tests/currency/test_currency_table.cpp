// The exchange-rate table: cache file, refresh rule, downloads from a local
// HTTPS server with a certificate made for this run, faults, and threads.
//
// The table's state lives for the whole process (the rates in the units'
// multipliers, conversionTableLoaded), so every test starts from the state
// of a new process: no cache file, the multipliers as the catalogue made
// them, nothing loaded. Downloads are off unless a test switches them on, and
// the feed address always points at the local server.

#include "support/logcapture.h"
#include "support/ratesserver.h"
#include "support/checks.h"
#include "support/watchdog.h"

#include "core/unit_p.h"
#include "currency/currency_p.h"

#include <tallimo/converter.h>
#include <tallimo/currency.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <memory>

#include <sys/stat.h>

using namespace Tallimo;
using namespace std::chrono_literals;

namespace
{
// Some of these are whole messages and some only the beginning of one, which the tests complete or
// count by. A failed download, for example, logs networkError followed by "
// QNetworkReply::ContentNotFoundError". A change to the library's wording has to be made here too,
// or the counts drop to zero.
const QString networkError = QStringLiteral("currency conversion table network error");
const QString parseError = QStringLiteral("currency conversion fetch could not parse obtained XML, update aborted");
const QString noNetwork = QStringLiteral("currency conversion table update has no network connection, abort update");
const QString obtained = QStringLiteral("currency conversion table data obtained via network");
const QString syncStarted = QStringLiteral("currency conversion table sync started");
const QString updated = QStringLiteral("currency updated:");
const QString notSaved = QStringLiteral("currency conversion table could not be saved to");
const QString ignoredRate = QStringLiteral("currency conversion table ignores the rate of");

// A rate document in the bank's shape with the given entries.
QByteArray document(const QByteArray &entries)
{
    // The entries are pasted unescaped inside the single dated Cube. A caller can therefore close
    // that Cube in its own text and open another, which is how serverFaults_data() gets a rate
    // between two dated Cubes.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
           "\t<Cube>\n\t\t<Cube time='2026-12-21'>\n"
        + entries + "\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n";
}

} // namespace

// Drives the table through its cache file, its environment variables and a local server, and
// judges it by converted numbers, unit multipliers and log messages. A typical test writes a cache
// file of a chosen age, picks a server path with serve(), lifts the download ban and then converts
// one dollar, which sets off the refresh rule. init() brings the process-wide state back before
// each test and each data row. Tests that need a second fresh start call it again themselves.
class TestCurrencyTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void freshCacheReadOncePerProcess();
    void staleCacheDownloaded();
    void period_data();
    void period();
    void noDownloadReadsStaleCacheOnEveryConversion();
    void failedDownloadUsesLastGoodRates();
    void serverFaults_data();
    void serverFaults();
    void entriesThatAreSkipped();
    void olderDocument();
    void truncatedCacheFile();
    void unwritableCacheDirectory();
    void fixedRatesWithoutTable();
    void lastConversionTableUpdate();
    void syncWithPeriodZero();
    void untrustedCertificate();
    void ratesUrlSetting_data();
    void ratesUrlSetting();
    void conversionDuringDownload();
    void conversionDuringDownloadWhileAnotherThreadWaits();
    void threadsConvertWhileOneRefreshes();
    void redirectsFollowed();
    void namedPipeIsNoCache();
    void backOffAfterFailure();
    void asynchronousRefresh_data();
    void asynchronousRefresh();
    void conversionsWhileAsynchronousRefreshRuns();
    void contextDestroyedMidFlight();
    void policies_data();
    void policies();
    void provenance();
    void commandLine_data();
    void commandLine();

private:
    UnitCategory currency() const { return Converter().category(CurrencyCategory); }
    // The cast is unchecked. It holds because currency() asks for CurrencyCategory; for the data
    // of another category it would be undefined behaviour.
    CurrencyCategoryPrivate *table() const
    {
        return static_cast<CurrencyCategoryPrivate *>(Internal::Access::data(currency()));
    }
    Unit unit(const char *code) const { return currency().unit(QLatin1String(code)); }
    // Reads the stored figure, euros per unit, without converting, so a test can look at the table
    // without asking for a refresh. NaN stands for a currency that has no rate.
    double multiplier(const char *code) const { return Internal::Access::data(unit(code))->multiplier(); }
    // One dollar in euros: a conversion, so it runs the refresh rule.
    double dollarInEuros() const { return Value(1.0, unit("USD")).convertTo(Eur).number(); }

    QString cachePath() const { return CurrencyCategoryPrivate::conversionTableCachePath(); }
    void writeCache(const QByteArray &content, std::chrono::milliseconds age);
    void setCacheAge(std::chrono::milliseconds age);
    QByteArray cacheContent() const;
    // Takes effect at the next download without restarting anything, because the library reads the
    // address from the environment when it needs it.
    void serve(const QString &path) { qputenv(CurrencyTable::ratesUrlVariable, m_server.url(path).toUtf8()); }
    void writeServed(const QString &name, const QByteArray &content);
    bool allowDownloads();

    // Declared before m_server, so it is destroyed after it: the certificate, the key and the
    // served files outlast the server object.
    QTemporaryDir m_temp;
    QString m_dataHome;
    QString m_served;
    QString m_certificate;
    QString m_key;
    RatesServer m_server;
    // What the catalogue gave each currency before any table was read: NaN for floating ones such
    // as the dollar, the legal constant for fixed ones such as the mark. init() writes these back.
    QMap<UnitId, double> m_initialMultipliers;
};

// Runs once, before the tests; a QSKIP here skips them all. The order matters: the data directory
// is redirected before the first use of the cache path, the certificate exists and is trusted
// before the server starts with it, and the multipliers are recorded before any conversion can
// change them.
void TestCurrencyTable::initTestCase()
{
    if (QLatin1String(TALLIMO_PYTHON).isEmpty() || QLatin1String(TALLIMO_OPENSSL).isEmpty())
        QSKIP("python3 and openssl are needed for the local HTTPS server (scripts/setup.sh installs them)");
    if (!QSslSocket::supportsSsl())
        QSKIP("Qt has no TLS support here");
    QVERIFY(m_temp.isValid());
    // Two separate directories, since init() deletes the first with everything in it while the
    // served files stay for the whole run.
    m_dataHome = m_temp.filePath(QStringLiteral("data"));
    m_served = m_temp.filePath(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(m_served));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome));
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("test-currency-table"));
    // Guards the user's own data: the tests overwrite the file at this path, so it has to lie
    // inside the temporary directory before any of them runs.
    QVERIFY(cachePath().startsWith(m_dataHome + QLatin1Char('/')));

    // A certificate for 127.0.0.1, made now and trusted by this process only.
    m_certificate = m_temp.filePath(QStringLiteral("server.pem"));
    m_key = m_temp.filePath(QStringLiteral("server.key"));
    QString error;
    QVERIFY2(makeCertificate(m_certificate, m_key, &error), qPrintable(error));
    QVERIFY(trustCertificate(m_certificate));

    QVERIFY2(m_server.start(m_certificate, m_key, m_served, &error), qPrintable(error));

    CurrencyTable::setDownloadTimeout(5s);
    // Has to come before the first conversion or sync. Taken later, the snapshot would contain
    // rates of some table, and init() would bring those back instead of the catalogue's figures.
    for (const Unit &u : currency().units())
        m_initialMultipliers.insert(u.id(), Internal::Access::data(u)->multiplier());
}

// Runs before each test and each data row, and is also called in the middle of some tests. It
// switches downloads off again, so a test that calls it and still wants the server has to repeat
// ALLOW_DOWNLOADS().
void TestCurrencyTable::init()
{
    // The state of a new process.
    QDir(m_dataHome).removeRecursively();
    for (auto it = m_initialMultipliers.cbegin(); it != m_initialMultipliers.cend(); ++it)
        Internal::Access::setMultiplier(currency().unit(it.key()), it.value());
    table()->forgetState();
    Currency::setDownloadPolicy(Currency::DownloadPolicy::OnDemand);

    qputenv(CurrencyTable::noDownloadVariable, "1");
    serve(QStringLiteral("status/404")); // a download no test asked for fails, locally
    // Time-out, deadline and back-off are settings of the process, like the download policy above.
    // Without this reset, the 300 ms time-out of one serverFaults() row would carry over into
    // later tests.
    CurrencyTable::setDownloadTimeout(5s);
    CurrencyTable::setDownloadDeadline(15s);
    CurrencyTable::setBackOff(5min);
}

void TestCurrencyTable::cleanupTestCase()
{
    m_server.stop();
}

// Creates the directories, replaces the content and sets the time last, because writing would
// renew it. A QVERIFY that fails in here leaves this helper only; the calling test goes on,
// already marked as failed.
void TestCurrencyTable::writeCache(const QByteArray &content, std::chrono::milliseconds age)
{
    QVERIFY(QDir().mkpath(QFileInfo(cachePath()).absolutePath()));
    QFile file(cachePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
    // Closing flushes the buffered bytes. Were they written after setCacheAge(), the file would
    // count as modified just now.
    file.close();
    setCacheAge(age);
}

// Moves the modification time back by the given age and leaves the content alone. A negative age
// puts it in the future: -1h dates the file an hour ahead, which the refresh rule treats as due.
void TestCurrencyTable::setCacheAge(std::chrono::milliseconds age)
{
    QFile file(cachePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addMSecs(-age.count()), QFileDevice::FileModificationTime));
}

// A file that cannot be opened gives an empty array, so a comparison with a fixture fails with a
// message instead of stopping the run.
QByteArray TestCurrencyTable::cacheContent() const
{
    QFile file(cachePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The served directory is not cleared between tests, and names such as body.xml are used again row
// after row. Truncating keeps the tail of a longer earlier body out of a shorter new one.
void TestCurrencyTable::writeServed(const QString &name, const QByteArray &content)
{
    QFile file(m_served + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

bool TestCurrencyTable::allowDownloads()
{
    // The library downloads only when some interface besides loopback is up,
    // even to a server on 127.0.0.1.
    if (!hasNetworkInterface())
        return false;
    qunsetenv(CurrencyTable::noDownloadVariable);
    return true;
}

// A macro and not a function, because QSKIP works by returning from the function it stands in:
// inside a helper it would end the helper and let the test run on. The do/while makes it a single
// statement that takes a semicolon.
#define ALLOW_DOWNLOADS()                                                                                             \
    do {                                                                                                              \
        if (!allowDownloads())                                                                                        \
            QSKIP("no network interface other than loopback is up, so the library never downloads");                \
    } while (false)

void TestCurrencyTable::freshCacheReadOncePerProcess()
{
    ALLOW_DOWNLOADS(); // a download would fail (404) and leave the file unread
    writeCache(fixture("eurofxref-daily.xml"), 10min);
    LogCapture log;

    COMPARE_NUMBER(dollarInEuros(), 1.0 * (1.0 / 1.1712));
    QVERIFY(table()->conversionTableLoaded);
    COMPARE_NUMBER(multiplier("ZAR"), 1.0 / 19.8730);
    QVERIFY(std::isnan(multiplier("RUB"))); // not published any more
    // The number of rates that the daily fixture installs, one debug line for each. It has to
    // change along with the fixture.
    QCOMPARE(log.count(QtDebugMsg, updated), 29);
    QCOMPARE(log.count(QtDebugMsg, QStringLiteral("currency updated: \"United States Dollar\" 1.1712")), 1);
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);

    // A second conversion only looks at the file's age: new content is not read.
    writeCache(fixture("eurofxref-2010-06-01.xml"), 10min);
    // The new file says 1.2238 dollars a euro and is just as fresh. The answer stays 1 / 1.1712
    // and the log stays empty, so neither a read nor a pass took place.
    log.clear();
    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.1712);
    QCOMPARE(log.entries().size(), 0);
}

void TestCurrencyTable::staleCacheDownloaded()
{
    ALLOW_DOWNLOADS();
    writeCache(fixture("eurofxref-2010-06-01.xml"), 48h);
    serve(QStringLiteral("files/eurofxref-daily.xml"));
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    LogCapture log;

    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.1712);
    QVERIFY(table()->conversionTableLoaded);
    QCOMPARE(log.count(QtInfoMsg, obtained), 1);
    QCOMPARE(log.count(QtDebugMsg, syncStarted), 1);
    // The downloaded document replaces the cache file byte for byte, and with a new time, so the
    // next conversion finds it fresh.
    QCOMPARE(cacheContent(), fixture("eurofxref-daily.xml"));
    QVERIFY(std::isnan(multiplier("RUB"))); // the stale file was replaced before it was read
    QVERIFY(qAbs(Currency::lastConversionTableUpdate().secsTo(QDateTime::currentDateTime())) < 60);

    // Fresh now: the next conversion does nothing.
    log.clear();
    // The table holds euros per yen, 1 / 182.35, and the conversion divides by it. The expected
    // value repeats these steps instead of using 18235 directly, since the two roundings can
    // differ in the last bit.
    COMPARE_NUMBER(Value(100.0, unit("EUR")).convertTo(QStringLiteral("JPY")).number(), 100.0 / (1.0 / 182.35));
    QCOMPARE(log.entries().size(), 0);
}

void TestCurrencyTable::period_data()
{
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("downloaded");
    // The age is taken in whole seconds; half a second of margin either way.
    QTest::newRow("exactly one day: not due") << 86400 << false;
    QTest::newRow("one day and a second: due") << 86401 << true;
    QTest::newRow("modified in the future: due") << -3600 << true;
}

void TestCurrencyTable::period()
{
    QFETCH(int, ageSeconds);
    QFETCH(bool, downloaded);
    ALLOW_DOWNLOADS();
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    serve(QStringLiteral("files/eurofxref-daily.xml"));
    // The extra 500 ms keeps the whole-second age steady while the test runs. 86400 becomes
    // 86400500 ms, which counts as 86400 s and is not past the period; 86401 becomes 86401500 ms,
    // counts as 86401 s and is due.
    writeCache(fixture("eurofxref-2010-06-01.xml"), std::chrono::milliseconds(ageSeconds * 1000LL + 500));
    LogCapture log;

    const double rate = downloaded ? 1.1712 : 1.2238;
    COMPARE_NUMBER(dollarInEuros(), 1.0 / rate);
    QCOMPARE(log.count(QtInfoMsg, obtained), downloaded ? 1 : 0);
    QCOMPARE(cacheContent(), fixture(downloaded ? "eurofxref-daily.xml" : "eurofxref-2010-06-01.xml"));
}

void TestCurrencyTable::noDownloadReadsStaleCacheOnEveryConversion()
{
    // The presence of the variable switches downloads off, not its value, so an empty one works
    // like "1".
    qputenv(CurrencyTable::noDownloadVariable, ""); // set, though empty
    serve(QStringLiteral("files/eurofxref-daily.xml"));
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    writeCache(fixture("eurofxref-2010-06-01.xml"), 48h);
    LogCapture log;

    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.2238);
    QCOMPARE(log.count(QtInfoMsg, noNetwork), 1);
    // Loaded does not mean fresh. The flag tells that the pass applied a table; the age of the
    // file still makes the next conversion run another pass.
    QVERIFY(table()->conversionTableLoaded);

    // Still stale: every conversion reads the file again, and downloads nothing.
    QByteArray edited = fixture("eurofxref-2010-06-01.xml");
    // If the fixture ever wrote this rate differently, nothing would be replaced and the
    // comparison with 1 / 1.5 below would fail.
    edited.replace("rate='1.2238'", "rate='1.5'");
    writeCache(edited, 48h);
    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.5);
    QCOMPARE(log.count(QtInfoMsg, noNetwork), 2);
    QCOMPARE(log.count(QtInfoMsg, obtained), 0);
    QCOMPARE(cacheContent(), edited);
}

void TestCurrencyTable::failedDownloadUsesLastGoodRates()
{
    ALLOW_DOWNLOADS();
    writeCache(fixture("eurofxref-2010-06-01.xml"), 48h);
    // Kept to show that a failed download leaves the file's time alone. Had it been renewed, the
    // old rates would pass as fresh for another day.
    const QDateTime modified = QFileInfo(cachePath()).lastModified();
    LogCapture log;

    // The stale cache file's rates, marked stale.
    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.2238);
    // The 404 comes from init(), which points the feed at status/404; this test does not call
    // serve().
    QCOMPARE(log.messages(QtCriticalMsg),
             QStringList{networkError + QStringLiteral(" QNetworkReply::ContentNotFoundError")});
    QVERIFY(table()->conversionTableLoaded);
    QCOMPARE(cacheContent(), fixture("eurofxref-2010-06-01.xml"));
    QCOMPARE(QFileInfo(cachePath()).lastModified(), modified);
    const Currency::RateInfo info = Currency::rateInfo(unit("USD"));
    QVERIFY(info.hasRate && info.stale && !info.fixed);
    QCOMPARE(info.published, QDate(2010, 6, 1));
    QCOMPARE(info.fetched, modified.toUTC());

    // A currency that has never had a rate is still an error.
    QVERIFY(std::isnan(Value(1.0, unit("ILS")).convertTo(Eur).number()));
    QVERIFY(!Currency::rateInfo(unit("ILS")).hasRate);
    // The next conversions wait for the back-off to pass.
    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.2238);
    QCOMPARE(log.count(QtCriticalMsg, networkError), 1);
    // Fixed rates never needed the table.
    COMPARE_NUMBER(Value(1.0, unit("DEM")).convertTo(Eur).number(), 1e5 / 195583);

    // Without a cache file, a failure leaves no rate at all.
    init();
    // Needed again because init() has just switched downloads off. Without it no download would be
    // tried, and the test would not show what a failed one leaves behind.
    ALLOW_DOWNLOADS();
    QVERIFY(std::isnan(dollarInEuros()));
    QVERIFY(!Currency::conversionTableInfo().hasRate);
}

// Each row names a server path and the beginning of the one critical message it has to cause. The
// first rows fail in the transfer; the later ones deliver a reply that is refused as a rate
// document, and these share parseError whether the XML is broken or well formed with nothing
// usable in it.
void TestCurrencyTable::serverFaults_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body"); // served as the file "body.xml" when not empty
    QTest::addColumn<QString>("message");

    const QByteArray none;
    QTest::newRow("404") << "status/404" << none
                         << networkError + QStringLiteral(" QNetworkReply::ContentNotFoundError");
    QTest::newRow("500") << "status/500" << none
                         << networkError + QStringLiteral(" QNetworkReply::InternalServerError");
    // Just the common beginning of the message is given, so the row does not depend on which
    // network error Qt reports for the reset.
    QTest::newRow("connection reset") << "reset" << none << networkError;
    // Cut off by the library: no progress for too long, or too large a body.
    const QString cutOff = networkError + QStringLiteral(" QNetworkReply::OperationCanceledError");
    QTest::newRow("never answers") << "hang" << none << cutOff;
    QTest::newRow("over the size limit") << "big" << none << cutOff;
    QTest::newRow("over the size limit, declared") << "big-declared" << none << cutOff;
    QTest::newRow("redirect without a target") << "status/301" << none << networkError;
    QTest::newRow("201") << "status/201" << none << networkError + QStringLiteral(" HTTP status 201");
    QTest::newRow("redirect to http") << "redirect-http/eurofxref-daily.xml" << none
                                      << networkError + QStringLiteral(" QNetworkReply::InsecureRedirectError");
    QTest::newRow("six redirects") << "redirect/6/eurofxref-daily.xml" << none
                                   << networkError + QStringLiteral(" QNetworkReply::TooManyRedirectsError");
    // The suffix tells the overall deadline apart from the inactivity time-out, which cancels the
    // request with the same Qt error.
    QTest::newRow("trickling past the deadline") << "trickle" << none
                                                 << cutOff + QStringLiteral(" (deadline passed)");
    QTest::newRow("empty body") << "status/200" << none << parseError;
    QTest::newRow("html page") << "html" << none << parseError;

    const QByteArray daily = fixture("eurofxref-daily.xml");
    // Keeps the letters GBP and the five bytes after them, so the text stops within that entry.
    // The complete entries before the cut are not applied either, since a document is taken whole
    // or not at all.
    QTest::newRow("truncated document") << "files/body.xml" << daily.left(daily.indexOf("GBP") + 8) << parseError;
    QTest::newRow("not xml") << "files/body.xml" << QByteArray("USD 1.1712\nJPY 182.35\n") << parseError;
    QTest::newRow("unknown code") << "files/body.xml" << document("<Cube currency='XAU' rate='0.0005'/>\n")
                                  << parseError;
    QTest::newRow("zero rate") << "files/body.xml" << document("<Cube currency='USD' rate='0'/>\n") << parseError;
    QTest::newRow("negative rate") << "files/body.xml" << document("<Cube currency='USD' rate='-1.17'/>\n")
                                   << parseError;
    QTest::newRow("non-numeric rate") << "files/body.xml" << document("<Cube currency='USD' rate='n/a'/>\n")
                                      << parseError;
    QTest::newRow("no rate") << "files/body.xml" << document("<Cube currency='USD'/>\n") << parseError;
    // A well-formed envelope without a single usable rate counts as unparsable. Otherwise an empty
    // document would replace a good table and leave the floating currencies without rates.
    QTest::newRow("no entries") << "files/body.xml" << document(QByteArray()) << parseError;
    QTest::newRow("only the euro") << "files/body.xml" << document("<Cube currency='EUR' rate='2'/>\n") << parseError;
    QTest::newRow("only a fixed rate") << "files/body.xml" << document("<Cube currency='ATS' rate='20'/>\n")
                                       << parseError;
    QTest::newRow("only synonyms") << "files/body.xml"
                                   << document("<Cube currency='dollar' rate='1.1'/><Cube currency='$' rate='1.1'/>\n")
                                   << parseError;
    // Both this rate and the next are positive numbers, but outside the accepted range.
    // entriesThatAreSkipped() shows 1e-6 and 1e9 as values that still pass.
    QTest::newRow("rate too small") << "files/body.xml" << document("<Cube currency='USD' rate='2e-12'/>\n")
                                    << parseError;
    QTest::newRow("rate too large") << "files/body.xml" << document("<Cube currency='USD' rate='2e9'/>\n")
                                    << parseError;
    // The Cubes are nested as they should be and the rate is good; what is wrong is the html root
    // around them.
    QTest::newRow("html page with a Cube") << "files/body.xml"
                                           << QByteArray("<html><body><Cube time='2026-12-21'><Cube currency='USD' "
                                                         "rate='1.1'/></Cube></body></html>")
                                           << parseError;
    QTest::newRow("no dated Cube")
        << "files/body.xml"
        << QByteArray("<gesmes:Envelope xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01'><Cube>"
                      "<Cube currency='USD' rate='1.1'/></Cube></gesmes:Envelope>")
        << parseError;
    QTest::newRow("two dated Cubes")
        << "files/body.xml"
        << QByteArray("<gesmes:Envelope xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01'><Cube>"
                      "<Cube time='2026-12-21'><Cube currency='USD' rate='1.1'/></Cube>"
                      "<Cube time='2026-12-20'><Cube currency='USD' rate='1.2'/></Cube></Cube></gesmes:Envelope>")
        << parseError;
    // The pasted text closes the dated Cube, puts the yen between two dated ones and opens the
    // second, which the tail of document() then closes. The XML stays well formed, so the refusal
    // comes from the place of the rate.
    QTest::newRow("a rate outside the dated Cube")
        << "files/body.xml" << document("\t\t</Cube><Cube currency='JPY' rate='180'/><Cube time='2026-12-22'>\n")
        << parseError;
    QTest::newRow("a date that is no date") << "files/body.xml"
                                            << document("<Cube currency='USD' rate='1.1'/>\n")
                                                   .replace("2026-12-21", "yesterday")
                                            << parseError;
}

void TestCurrencyTable::serverFaults()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    ALLOW_DOWNLOADS();
    // A trickle of a byte a second keeps the transfer alive: only the
    // deadline ends it, and its time-out lies far beyond the deadline so
    // that a deadline taken from the time-out shows. The short time-out is
    // for the server that never answers; every other row has the time a
    // slow (sanitizer) build needs.
    const bool trickle = path == QLatin1String("trickle");
    const bool hang = path == QLatin1String("hang");
    const auto deadline = trickle ? 2500ms : 15s;
    CurrencyTable::setDownloadTimeout(hang ? 300ms : trickle ? 30s : 5s);
    CurrencyTable::setDownloadDeadline(deadline);
    if (!body.isEmpty())
        writeServed(QStringLiteral("body.xml"), body);
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    serve(path);
    writeCache(fixture("eurofxref-2010-06-01.xml"), 48h);
    const QDateTime modified = QFileInfo(cachePath()).lastModified();
    LogCapture log;

    QElapsedTimer elapsed;
    elapsed.start();
    // The last good rates: the stale cache file's, which stays as it was.
    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.2238);
    // The trickle would take ten minutes.
    const qint64 waited = elapsed.elapsed();
    QVERIFY2(waited < 60000, "the download outlived its deadline");
    if (trickle) {
        // Cut off by its deadline, the wait ends near it: a coarse timer may
        // fire a little early, a slow (sanitizer) build end a little late.
        const qint64 deadlineMs = deadline.count();
        QVERIFY2(waited >= deadlineMs * 4 / 5 && waited < deadlineMs + 10000,
                 qPrintable(QStringLiteral("the trickle ended after %1 ms, its deadline %2 ms")
                                .arg(waited)
                                .arg(deadlineMs)));
    }
    const QStringList critical = log.messages(QtCriticalMsg);
    QCOMPARE(critical.size(), 1);
    QVERIFY2(critical.first().startsWith(message), qPrintable(critical.first()));
    QVERIFY(Currency::conversionTableInfo().stale);
    QCOMPARE(cacheContent(), fixture("eurofxref-2010-06-01.xml"));
    QCOMPARE(QFileInfo(cachePath()).lastModified(), modified);
    QCOMPARE(log.count(QtInfoMsg, obtained), 0);
    // Nothing of the refused reply was applied.
    COMPARE_NUMBER(multiplier("RUB"), 1.0 / 37.6770);
}

// A document with some usable rates is accepted, and its other entries are passed over one by one.
// Nothing is cached beforehand, so a currency whose entry is refused keeps the NaN of a new
// process.
void TestCurrencyTable::entriesThatAreSkipped()
{
    ALLOW_DOWNLOADS();
    writeServed(QStringLiteral("mixed.xml"), document("\t\t\t<Cube currency='USD' rate='1.5'/>\n"
                                                      "\t\t\t<Cube currency='JPY' rate='0'/>\n"
                                                      "\t\t\t<Cube currency='GBP' rate='-0.87'/>\n"
                                                      "\t\t\t<Cube currency='CHF' rate='abc'/>\n"
                                                      "\t\t\t<Cube currency='CAD'/>\n"
                                                      "\t\t\t<Cube currency='AUD' rate='inf'/>\n"
                                                      "\t\t\t<Cube currency='NZD' rate='nan'/>\n"
                                                      "\t\t\t<Cube currency='SEK' rate='1e-13'/>\n"
                                                      "\t\t\t<Cube currency='XAU' rate='0.0005'/>\n"
                                                      "\t\t\t<Cube currency='usd' rate='2'/>\n"
                                                      "\t\t\t<Cube rate='3'/>\n"
                                                      "\t\t\t<Cube currency='EUR' rate='2'/>\n"
                                                      "\t\t\t<Cube currency='ATS' rate='27.5'/>\n"
                                                      "\t\t\t<Cube currency='HRK' rate='7'/>\n"
                                                      "\t\t\t<Cube currency='dollar' rate='3'/>\n"
                                                      "\t\t\t<Cube currency='$' rate='3'/>\n"
                                                      "\t\t\t<Cube currency='Japanese Yen' rate='150'/>\n"
                                                      "\t\t\t<Cube currency='ZAR' rate='2e-12'/>\n"
                                                      "\t\t\t<Cube currency='INR' rate='1.5e9'/>\n"
                                                      "\t\t\t<Cube currency='THB' rate='1e-6'/>\n"
                                                      "\t\t\t<Cube currency='IDR' rate='1e9'/>\n"
                                                      "\t\t\t<Cube currency='USD' rate='1.25'/>\n"));
    serve(QStringLiteral("files/mixed.xml"));
    LogCapture log;

    // The later of two entries stays: 1.25 dollars a euro.
    COMPARE_NUMBER(dollarInEuros(), 0.8);
    // The reverse direction: dividing by the stored 0.8 gives back 1.25 dollars.
    COMPARE_NUMBER(Value(1.0, unit("EUR")).convertTo(QStringLiteral("USD")).number(), 1.25);
    QVERIFY(table()->conversionTableLoaded);
    for (const char *code : {"JPY", "GBP", "CHF", "CAD", "AUD", "NZD", "SEK", "ZAR", "INR"})
        QVERIFY2(std::isnan(multiplier(code)), code);
    // The ends of the range are rates.
    COMPARE_NUMBER(multiplier("THB"), 1.0 / 1e-6);
    COMPARE_NUMBER(multiplier("IDR"), 1.0 / 1e9);
    // Only ISO codes of floating currencies count: the euro and the fixed
    // legal rates never change.
    COMPARE_NUMBER(Value(1.0, unit("EUR")).convertTo(QStringLiteral("EUR")).number(), 1.0);
    COMPARE_NUMBER(multiplier("EUR"), 1.0);
    // The document offers 27.5 schillings and 7 kuna a euro. The legal rates remain: 10000 /
    // 137603 is 1 / 13.7603, and the kuna's figure is 1 / 7.5345.
    COMPARE_NUMBER(multiplier("ATS"), 1e4 / 137603);
    COMPARE_NUMBER(multiplier("HRK"), 0.13272280841462605);
    // Rates are logged as they are applied, in document order, so the dollar appears twice and its
    // first rate is overwritten at the end. The euro, the schilling and the kuna have no line
    // because they were not touched.
    QCOMPARE(log.messages(QtDebugMsg).filter(updated),
             (QStringList{updated + QStringLiteral(" \"United States Dollar\" 1.5"),
                          updated + QStringLiteral(" \"Thai Baht\" 1e-06"),
                          updated + QStringLiteral(" \"Indonesian Rupiah\" 1e+09"),
                          updated + QStringLiteral(" \"United States Dollar\" 1.25")}));
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
    // Each refused rate of a floating currency is named in a warning.
    const QStringList warnings = log.messages(QtWarningMsg);
    for (const char *code : {"JPY", "GBP", "CHF", "CAD", "AUD", "NZD", "SEK", "ZAR", "INR"})
        QCOMPARE(warnings.filter(ignoredRate + QStringLiteral(" \"%1\"").arg(QLatin1String(code))).size(), 1);
    // Exactly the nine codes checked above. Entries that do not name a floating currency by its
    // ISO code, such as XAU, usd, $ or Japanese Yen, are passed over without a warning.
    QCOMPARE(warnings.size(), 9);
}

void TestCurrencyTable::olderDocument()
{
    // An old document lists a currency the bank has dropped since, and
    // currencies that have taken up the euro since (the kuna, the lev),
    // whose legal constants it does not change.
    qputenv(CurrencyTable::noDownloadVariable, "1");
    writeCache(fixture("eurofxref-2010-06-01.xml"), 1h);
    // Written as the inverse of an inverse because the table stores 1 / 37.6770 and the conversion
    // divides by it; plain 37.6770 might differ in the last bit.
    COMPARE_NUMBER(Value(1.0, unit("EUR")).convertTo(QStringLiteral("RUB")).number(), 1.0 / (1.0 / 37.6770));
    COMPARE_NUMBER(multiplier("HRK"), 0.13272280841462605);
    COMPARE_NUMBER(multiplier("BGN"), 1e5 / 195583);
    COMPARE_NUMBER(multiplier("EEK"), 1e4 / 156466);
    QVERIFY(std::isnan(multiplier("ILS")));

    // Today's document replaces the table whole: what it does not list has
    // no rate any more, as in a new process.
    writeCache(fixture("eurofxref-daily.xml"), 1h);
    // An hour-old file is fresh, and a fresh file is not read again once the table is loaded.
    // Clearing the flag is what makes the next conversion read the new content.
    table()->conversionTableLoaded = false; // as after a failed pass
    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.1712);
    QVERIFY(std::isnan(multiplier("RUB")));
    COMPARE_NUMBER(multiplier("HRK"), 0.13272280841462605);
    COMPARE_NUMBER(multiplier("BGN"), 1e5 / 195583);
    COMPARE_NUMBER(multiplier("ILS"), 1.0 / 3.7825);
}

void TestCurrencyTable::truncatedCacheFile()
{
    const QByteArray daily = fixture("eurofxref-daily.xml");
    writeCache(daily.left(daily.indexOf("GBP") + 8), 10min); // cut inside the pound's entry
    LogCapture log;

    // Nothing of it is applied.
    QVERIFY(std::isnan(dollarInEuros()));
    QVERIFY(std::isnan(multiplier("DKK")));
    QCOMPARE(log.messages(QtCriticalMsg), QStringList{parseError});
    // The flag stays false after a parse failure, and that is what makes the next conversion try
    // the file again although it is fresh.
    QVERIFY(!table()->conversionTableLoaded);

    // While the file stays fresh, every conversion parses it again.
    dollarInEuros();
    QCOMPARE(log.messages(QtCriticalMsg), (QStringList{parseError, parseError}));
}

void TestCurrencyTable::unwritableCacheDirectory()
{
    ALLOW_DOWNLOADS();
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    serve(QStringLiteral("files/eurofxref-daily.xml"));
    // A file where the cache directory should be: no directory can be made
    // there, whoever runs the test.
    const QString directory = QFileInfo(cachePath()).absolutePath();
    // Creates the parent of the cache directory only, because the directory's own name has to stay
    // free for the file that blocks it.
    QVERIFY(QDir().mkpath(QFileInfo(directory).absolutePath()));
    QFile blocker(directory);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a directory");
    blocker.close();
    LogCapture log;

    // The download is used although it cannot be stored, and the failure
    // to store it is told.
    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.1712);
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
    QCOMPARE(log.count(QtInfoMsg, obtained), 0);
    QCOMPARE(log.count(QtWarningMsg, notSaved), 1);
    QVERIFY(table()->conversionTableLoaded);
    QVERIFY(QFileInfo(directory).isFile());
    // The two questions have different sources. The last update is the time of the cache file, and
    // there is none; the table info describes the rates in memory, which came from the download
    // and are fresh.
    QVERIFY(!Currency::lastConversionTableUpdate().isValid());
    const Currency::RateInfo info = Currency::conversionTableInfo();
    QVERIFY(info.hasRate && !info.stale);
    QCOMPARE(info.published, QDate(2026, 12, 21));

    // Not downloaded again before the period has passed.
    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.1712);
    // Still one sync after two conversions. With no file whose age could be checked, the table in
    // memory has to count as current, or each conversion would download again.
    QCOMPARE(log.count(QtDebugMsg, syncStarted), 1);
}

void TestCurrencyTable::fixedRatesWithoutTable()
{
    ALLOW_DOWNLOADS(); // every download fails
    LogCapture log;
    COMPARE_NUMBER(Value(1.0, unit("DEM")).convertTo(QStringLiteral("FRF")).number(), 3.353854885138279);
    COMPARE_NUMBER(Value(2.0, unit("EUR")).convertTo(QStringLiteral("HRK")).number(), 2.0 / 0.13272280841462605);
    // The dollar has no rate, so the conversion gives an invalid value, while the two fixed-rate
    // conversions above succeed in the same state.
    QVERIFY(!Value(1.0, unit("EUR")).convertTo(QStringLiteral("USD")).isValid());
    // One failed download, then the back-off.
    QCOMPARE(log.count(QtCriticalMsg, networkError), 1);
    const Currency::RateInfo fixed = Currency::rateInfo(unit("DEM"));
    // A legal constant does not age: it is not stale, and it carries neither a publication date
    // nor a time of fetching.
    QVERIFY(fixed.hasRate && fixed.fixed && !fixed.stale && !fixed.published.isValid() && !fixed.fetched.isValid());
    QVERIFY(Currency::rateInfo(unit("EUR")).fixed);
    QVERIFY(!Currency::rateInfo(Converter().unit(QStringLiteral("km"))).hasRate);
}

void TestCurrencyTable::lastConversionTableUpdate()
{
    QVERIFY(!Currency::lastConversionTableUpdate().isValid());
    // The content is no rate document on purpose. The time of the last update is reported without
    // parsing the file, so it does not matter.
    writeCache("<not read/>", 0ms);
    // The milliseconds are part of the check: the time has to come back exactly as it was set, not
    // cut to whole seconds.
    const QDateTime when = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
    QFile file(cachePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(Currency::lastConversionTableUpdate(), when);
    // The file's time, whether or not the file was ever read.
    QVERIFY(!table()->conversionTableLoaded);
}

void TestCurrencyTable::syncWithPeriodZero()
{
    ALLOW_DOWNLOADS();
    writeServed(QStringLiteral("eurofxref-2010-06-01.xml"), fixture("eurofxref-2010-06-01.xml"));
    serve(QStringLiteral("files/eurofxref-2010-06-01.xml"));
    // Ages count in whole seconds and a table is due when its age exceeds the period. With period
    // 0, two seconds are due, while the age of 0 ms set further down is not.
    writeCache(fixture("eurofxref-daily.xml"), 2s);
    LogCapture log;

    UnitCategory category = currency();
    category.syncConversionTable(0s);
    QCOMPARE(log.count(QtInfoMsg, obtained), 1);
    COMPARE_NUMBER(multiplier("USD"), 1.0 / 1.2238);
    QCOMPARE(cacheContent(), fixture("eurofxref-2010-06-01.xml"));

    // Written just now: not a second old, so not due, and already read.
    serve(QStringLiteral("status/404"));
    setCacheAge(0ms);
    category.syncConversionTable(0s);
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
    QVERIFY(table()->conversionTableLoaded);

    // Other categories have no table to sync.
    UnitCategory length = Converter().category(LengthCategory);
    length.syncConversionTable(0s);
    // Still the one from the first sync. Neither the sync of the file written just now nor the one
    // of the length category started a pass.
    QCOMPARE(log.count(QtDebugMsg, syncStarted), 1);
}

// The second server offers the same directory with a valid document, so the certificate is the one
// thing that can make the download fail. The failure must leave neither a rate nor a cache file.
void TestCurrencyTable::untrustedCertificate()
{
    ALLOW_DOWNLOADS();
    // A second server with a certificate that nobody trusts.
    const QString certificate = m_temp.filePath(QStringLiteral("untrusted.pem"));
    const QString key = m_temp.filePath(QStringLiteral("untrusted.key"));
    QString error;
    QVERIFY2(makeCertificate(certificate, key, &error), qPrintable(error));
    RatesServer untrusted;
    QVERIFY2(untrusted.start(certificate, key, m_served, &error), qPrintable(error));
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    qputenv(CurrencyTable::ratesUrlVariable, untrusted.url(QStringLiteral("files/eurofxref-daily.xml")).toUtf8());
    LogCapture log;

    QVERIFY(std::isnan(dollarInEuros()));
    QCOMPARE(log.messages(QtCriticalMsg),
             QStringList{networkError + QStringLiteral(" QNetworkReply::SslHandshakeFailedError")});
    QVERIFY(!QFile::exists(cachePath()));
}

void TestCurrencyTable::ratesUrlSetting_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("https") << QByteArray("https://127.0.0.1:8443/rates.xml") << true;
    QTest::newRow("http") << QByteArray("http://127.0.0.1:8080/rates.xml") << false;
    QTest::newRow("file") << QByteArray("file:///tmp/rates.xml") << false;
    QTest::newRow("no scheme") << QByteArray("127.0.0.1/rates.xml") << false;
    QTest::newRow("no host") << QByteArray("https:///rates.xml") << false;
    // The variable is set but empty. That is a refused address, not a wish for the built-in one,
    // which is used when the variable is unset.
    QTest::newRow("empty") << QByteArray() << false;
}

void TestCurrencyTable::ratesUrlSetting()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, accepted);
    // init() has set the variable, so it has to go before the built-in address shows.
    qunsetenv(CurrencyTable::ratesUrlVariable);
    const QUrl builtIn = CurrencyTable::ratesUrl();
    QCOMPARE(builtIn.scheme(), QStringLiteral("https"));
    QVERIFY(builtIn.path().endsWith(QLatin1String("/eurofxref-daily.xml")));

    qputenv(CurrencyTable::ratesUrlVariable, value);
    LogCapture log;
    const QUrl url = CurrencyTable::ratesUrl();
    if (accepted) {
        QCOMPARE(url, QUrl(QString::fromUtf8(value)));
        QCOMPARE(log.entries().size(), 0);
        return;
    }
    // Never the public feed: no download at all, and one warning.
    QVERIFY(!url.isValid());
    // Downloads are allowed from here on, so what holds them back is the refused address and not
    // the switch.
    ALLOW_DOWNLOADS();
    writeCache(fixture("eurofxref-2010-06-01.xml"), 48h);
    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.2238);
    UnitCategory category = currency();
    category.syncConversionTable(0s);
    const QStringList warnings = log.messages(QtWarningMsg);
    // The direct call, the conversion and the sync each meet the refused address, yet together
    // they leave one warning.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QLatin1String("ORVEL5TALLIMO_RATES_URL")), qPrintable(warnings.first()));
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
    QCOMPARE(log.count(QtInfoMsg, obtained), 0);
}

void TestCurrencyTable::conversionDuringDownload()
{
    const Watchdog watchdog("a currency conversion from inside the download's event loop");
    ALLOW_DOWNLOADS();
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    serve(QStringLiteral("files/eurofxref-daily.xml"));
    LogCapture log;

    // Runs inside the download's event loop, on this thread, which holds both
    // locks: it converts with the rates as they are, and asks for no refresh.
    bool ran = false;
    double inner = 0;
    QObject context;
    // This cannot fire before an event loop runs on this thread, and the test starts none itself.
    // The first one is that of the download within dollarInEuros(), so the inner conversion falls
    // in the middle of it.
    QTimer::singleShot(0, &context, [&] {
        ran = true;
        inner = dollarInEuros();
        UnitCategory category = currency();
        category.syncConversionTable(0s);
    });
    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.1712);
    QVERIFY(ran);
    // Nothing was cached and the download had not finished, so the inner conversion found no rate.
    // It had to return that instead of waiting for a download that cannot go on until it returns.
    QVERIFY(std::isnan(inner));
    QCOMPARE(log.count(QtDebugMsg, syncStarted), 1);
    QCOMPARE(log.count(QtInfoMsg, obtained), 1);
}

void TestCurrencyTable::conversionDuringDownloadWhileAnotherThreadWaits()
{
    const Watchdog watchdog("a currency conversion from inside the download's event loop, "
                            "with another thread waiting for the locks,");
    ALLOW_DOWNLOADS();
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    serve(QStringLiteral("slow/eurofxref-daily.xml"));
    LogCapture log;

    // This thread refreshes through the public sync (table lock only); a
    // worker's conversion takes the conversion lock and waits for the table
    // lock; then this thread converts from inside its download's event loop.
    // Waiting for the conversion lock there would never end.
    std::atomic<bool> workerStarted{false};
    std::atomic<double> workerResult{0.0};
    std::unique_ptr<QThread> worker(QThread::create([&] {
        workerStarted = true;
        workerResult = dollarInEuros();
    }));
    bool ran = false;
    double inner = 0;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        worker->start();
        // Bounds the wait, so that a worker that fails to start cannot hold up this thread, and
        // with it the download, for ever.
        QDeadlineTimer started(5000);
        while (!workerStarted && !started.hasExpired())
            QThread::msleep(1);
        QThread::msleep(200); // let it reach the locks
        ran = true;
        inner = dollarInEuros();
    });
    UnitCategory category = currency();
    category.syncConversionTable(0s);

    QVERIFY(ran);
    QVERIFY(std::isnan(inner));
    QVERIFY2(worker->wait(QDeadlineTimer(60000)), "the waiting conversion never finished");
    // The worker was let through after the sync had installed the table, so unlike the inner
    // conversion it sees the downloaded rate.
    COMPARE_NUMBER(workerResult.load(), 1.0 / 1.1712);
    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.1712);
}

void TestCurrencyTable::threadsConvertWhileOneRefreshes()
{
    ALLOW_DOWNLOADS();
    writeServed(QStringLiteral("a.xml"), document("<Cube currency='USD' rate='1.25'/>\n"));
    writeServed(QStringLiteral("b.xml"), document("<Cube currency='USD' rate='1.6'/>\n"));
    serve(QStringLiteral("alternate/a.xml/b.xml"));
    LogCapture log;
    UnitCategory category = currency();
    category.syncConversionTable(0s);
    // Either document may come first, so both are accepted: 1 / 1.25 = 0.8 and 1 / 1.6 = 0.625.
    // The rates are chosen so that these figures can be compared exactly.
    QVERIFY(multiplier("USD") == 0.8 || multiplier("USD") == 0.625);
    log.clear();

    // Readers convert both ways while this thread installs new rates; every
    // result is one of the two rates' exact figures, never a mix of bits.
    constexpr int readers = 8;
    constexpr int conversionsEach = 5000;
    constexpr int refreshes = 10;
    std::atomic<bool> stop{false};
    // The readers only count; the test macros are used on the main thread, after the readers have
    // ended, because a failing macro returns from the function it stands in.
    std::atomic<int> wrong{0};
    std::atomic<int> conversions{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < readers; ++i) {
        threads.emplace_back(QThread::create([&] {
            const Unit usd = unit("USD");
            const Unit eur = unit("EUR");
            for (int n = 0; n < conversionsEach && !stop; ++n) {
                const double toEuro = Value(1.0, usd).convertTo(eur).number();
                const double toDollar = Value(1.0, eur).convertTo(usd).number();
                // A refresh may fall between the two conversions, so 0.8 may come with 1.6, and
                // 0.625 with 1.25. Each number by itself still has to be exactly one of the two.
                if (!((toEuro == 0.8 && toDollar == 1.25) || (toEuro == 0.625 && toDollar == 1.6)
                      || (toEuro == 0.8 && toDollar == 1.6) || (toEuro == 0.625 && toDollar == 1.25)))
                    ++wrong;
                ++conversions;
            }
        }));
        threads.back()->start();
    }
    for (int i = 0; i < refreshes; ++i) {
        setCacheAge(1h); // due for a sync with period 0, fresh for conversions
        category.syncConversionTable(0s);
    }
    stop = true;
    for (const auto &thread : threads)
        QVERIFY2(thread->wait(QDeadlineTimer(60000)), "a reader never finished");

    QCOMPARE(wrong.load(), 0);
    QVERIFY(conversions.load() > 0);
    QCOMPARE(log.count(QtInfoMsg, obtained), refreshes);
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
    // Readers found the table fresh and loaded: only the refreshes ran passes.
    QCOMPARE(log.count(QtDebugMsg, syncStarted), refreshes);
}

void TestCurrencyTable::redirectsFollowed()
{
    ALLOW_DOWNLOADS();
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    // Five redirects are the most that are followed; the row with six in serverFaults_data() is
    // refused.
    serve(QStringLiteral("redirect/5/eurofxref-daily.xml"));
    LogCapture log;
    const double dollar = dollarInEuros();
    // The log is checked before the number, so that a failed download shows its messages instead
    // of a bare NaN.
    QVERIFY2(log.count(QtInfoMsg, obtained) == 1, qPrintable(log.dump()));
    COMPARE_NUMBER(dollar, 1.0 / 1.1712);
}

void TestCurrencyTable::namedPipeIsNoCache()
{
    QVERIFY(QDir().mkpath(QFileInfo(cachePath()).absolutePath()));
    QVERIFY(mkfifo(QFile::encodeName(cachePath()).constData(), 0600) == 0);
    LogCapture log;
    // On a thread of its own, so that a conversion blocked on the pipe
    // fails the test instead of hanging it.
    std::atomic<double> result{0.0};
    std::unique_ptr<QThread> worker(QThread::create([&] { result = dollarInEuros(); }));
    worker->start();
    const bool finished = worker->wait(QDeadlineTimer(10000));
    if (!finished) {
        // Unblock the reader, so that the thread can be left to end.
        QFile writer(cachePath());
        writer.open(QIODevice::WriteOnly);
        writer.close();
        worker->wait();
    }
    QVERIFY2(finished, "a conversion waited on a named pipe at the cache path");
    QVERIFY(std::isnan(result.load()));
    QVERIFY(!Currency::lastConversionTableUpdate().isValid());
    // A pipe is no cache file, not a broken one: nothing to warn about.
    for (const QtMsgType level : {QtWarningMsg, QtCriticalMsg, QtFatalMsg})
        QVERIFY2(log.messages(level).isEmpty(), qPrintable(log.dump()));
}

void TestCurrencyTable::backOffAfterFailure()
{
    ALLOW_DOWNLOADS();
    serve(QStringLiteral("hang"));
    // Shorter than the 5 s time-out from init(), so the deadline ends the request and one attempt
    // costs about a second.
    CurrencyTable::setDownloadDeadline(1s);
    writeCache(fixture("eurofxref-daily.xml"), 48h);
    LogCapture log;

    // Ten conversions against a server that never answers cost one deadline.
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < 10; ++i)
        COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.1712);
    QCOMPARE(log.count(QtCriticalMsg, networkError), 1);
    // Ten attempts of a second each would take about 10 s, so a limit of 5 s tells one attempt
    // from ten and leaves room for a slow machine.
    QVERIFY2(elapsed.elapsed() < 5000, "every conversion waited for the dead server");

    // Once the back-off has passed, a conversion tries again.
    CurrencyTable::setBackOff(0ms);
    COMPARE_NUMBER(dollarInEuros(), 1.0 / 1.1712);
    QCOMPARE(log.count(QtCriticalMsg, networkError), 2);
    // An explicit sync never waits for the back-off.
    CurrencyTable::setBackOff(5min);
    UnitCategory category = currency();
    category.syncConversionTable(0s);
    QCOMPARE(log.count(QtCriticalMsg, networkError), 3);
}

namespace
{
// Starts an asynchronous refresh and waits for its result, checking that it
// came after the call had returned.
struct Refresh {
    bool called = false;
    bool returned = false;
    bool returnedFirst = false;
    Currency::RefreshResult result;

    void start(QObject *context, std::chrono::seconds maxAge = 86400s)
    {
        Currency::refreshConversionTable(
            context,
            [this](const Currency::RefreshResult &r) {
                called = true;
                // Records whether start() had got past the call by now. False means that the
                // callback ran from inside refreshConversionTable().
                returnedFirst = returned;
                result = r;
            },
            maxAge);
        returned = true;
        if (called)
            returnedFirst = false;
    }
};
} // namespace

void TestCurrencyTable::asynchronousRefresh_data()
{
    QTest::addColumn<QString>("path");
    // Null and empty differ here: the test leaves the variable unset for a null value only, since
    // an empty one would switch downloads off.
    QTest::addColumn<QByteArray>("noDownload"); // the variable's value; null for unset
    QTest::addColumn<int>("cacheAge");          // in hours; -1 for no cache file
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("dollar");         // 1 USD in euros afterwards
    using S = Currency::RefreshStatus;
    const QByteArray unset;
    QTest::newRow("updated") << "files/eurofxref-daily.xml" << unset << 48 << int(S::Updated) << 1.0 / 1.1712;
    // A file one hour old is within the default maximum age of a day, so nothing is fetched and
    // the conversion uses the 2010 rate from the cache.
    QTest::newRow("up to date") << "files/eurofxref-daily.xml" << unset << 1 << int(S::UpToDate) << 1.0 / 1.2238;
    QTest::newRow("network error") << "status/500" << unset << 48 << int(S::NetworkError) << 1.0 / 1.2238;
    QTest::newRow("network error, no cache") << "status/500" << unset << -1 << int(S::NetworkError) << qQNaN();
    QTest::newRow("not a rate document") << "html" << unset << 48 << int(S::InvalidDocument) << 1.0 / 1.2238;
    QTest::newRow("downloads off") << "files/eurofxref-daily.xml" << QByteArray("1") << 48 << int(S::DownloadsOff)
                                   << 1.0 / 1.2238;
    // An empty path makes the test set an http address, which is refused because the feed has to
    // be https.
    QTest::newRow("bad feed address") << "" << unset << 48 << int(S::BadFeedAddress) << 1.0 / 1.2238;
}

void TestCurrencyTable::asynchronousRefresh()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, noDownload);
    QFETCH(int, cacheAge);
    QFETCH(int, status);
    QFETCH(double, dollar);
    ALLOW_DOWNLOADS();
    if (!noDownload.isNull())
        qputenv(CurrencyTable::noDownloadVariable, noDownload);
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    if (path.isEmpty())
        qputenv(CurrencyTable::ratesUrlVariable, "http://127.0.0.1/eurofxref-daily.xml");
    else
        serve(path);
    if (cacheAge >= 0)
        writeCache(fixture("eurofxref-2010-06-01.xml"), std::chrono::hours(cacheAge));
    LogCapture log;

    QObject context;
    Refresh refresh;
    refresh.start(&context);
    // No event loop has run since start(), so a result at this point would mean that the callback
    // was called directly.
    QVERIFY(!refresh.called);
    QTRY_VERIFY_WITH_TIMEOUT(refresh.called, 30000);
    QVERIFY(refresh.returnedFirst);
    QCOMPARE(int(refresh.result.status), status);
    QCOMPARE(refresh.result.updated(), status == int(Currency::RefreshStatus::Updated));
    QCOMPARE(refresh.result.saved, refresh.result.updated());
    // This comparison, and the one with NetworkError below, depend on the order in which
    // RefreshStatus declares its values: the two outcomes without an error come first, and those
    // that log a critical message come from NetworkError on. A new value has to respect that.
    QCOMPARE(refresh.result.errorString.isEmpty(), status <= int(Currency::RefreshStatus::UpToDate));
    // The conversion that follows takes the table as the refresh left it,
    // and does not download (a table that is due backs off after a failure).
    const double converted = dollarInEuros();
    // NaN equals nothing, not even itself, so the row without a cache file needs a check of its
    // own.
    if (std::isnan(dollar))
        QVERIFY(std::isnan(converted));
    else
        COMPARE_NUMBER(converted, dollar);
    QCOMPARE(log.count(QtInfoMsg, obtained), refresh.result.updated() ? 1 : 0);
    QCOMPARE(log.count(QtCriticalMsg, QString()), status >= int(Currency::RefreshStatus::NetworkError) ? 1 : 0);
}

void TestCurrencyTable::conversionsWhileAsynchronousRefreshRuns()
{
    ALLOW_DOWNLOADS();
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    serve(QStringLiteral("slow/eurofxref-daily.xml"));
    writeCache(fixture("eurofxref-2010-06-01.xml"), 48h);
    LogCapture log;

    QObject context;
    Refresh refresh;
    refresh.start(&context);
    // Another thread converts meanwhile, with the rates there are, without
    // waiting for the download or starting one of its own.
    std::atomic<double> during{0.0};
    std::unique_ptr<QThread> worker(QThread::create([&] { during = dollarInEuros(); }));
    worker->start();
    // Waiting blocks this thread's event loop. A conversion that depended on that loop to get its
    // rates would run into the 10 s limit here.
    QVERIFY(worker->wait(QDeadlineTimer(10000)));
    QVERIFY(!refresh.called);
    COMPARE_NUMBER(during.load(), 1.0 / 1.2238);
    // So does this thread, from its event loop.
    double fromLoop = 0;
    // Fires from the loop that QTRY_VERIFY_WITH_TIMEOUT runs, while the slow reply is still on its
    // way, so the conversion has to come back with the old rate of 1.2238.
    QTimer::singleShot(10, &context, [&] { fromLoop = dollarInEuros(); });
    QTRY_VERIFY_WITH_TIMEOUT(refresh.called, 30000);
    COMPARE_NUMBER(fromLoop, 1.0 / 1.2238);
    QVERIFY(refresh.result.updated());
    // Then every thread sees the new table.
    std::unique_ptr<QThread> after(QThread::create([&] { during = dollarInEuros(); }));
    after->start();
    QVERIFY(after->wait(QDeadlineTimer(10000)));
    COMPARE_NUMBER(during.load(), 1.0 / 1.1712);
    QCOMPARE(log.count(QtInfoMsg, obtained), 1);
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
}

void TestCurrencyTable::contextDestroyedMidFlight()
{
    ALLOW_DOWNLOADS();
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    serve(QStringLiteral("slow/eurofxref-daily.xml"));
    LogCapture log;

    auto *gone = new QObject;
    Refresh first;
    first.start(gone);
    // Deleted before an event loop had a chance to run, so the refresh is under way and its result
    // not yet delivered. The Refresh object itself lives on, so a callback that came after all
    // would show in first.called.
    delete gone;
    // A second refresh shares the download under way.
    QObject context;
    Refresh second;
    second.start(&context);
    QTRY_VERIFY_WITH_TIMEOUT(second.called, 30000);
    QVERIFY(second.result.updated());
    // One more round of events gives a late callback for the deleted context its chance before the
    // check.
    QCoreApplication::processEvents();
    QVERIFY(!first.called);
    COMPARE_NUMBER(multiplier("USD"), 1.0 / 1.1712);
    QCOMPARE(log.count(QtInfoMsg, obtained), 1);
}

void TestCurrencyTable::policies_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<double>("converted"); // 1 USD in euros from a conversion
    QTest::addColumn<int>("refreshed");    // the status of an asynchronous refresh afterwards
    using P = Currency::DownloadPolicy;
    using S = Currency::RefreshStatus;
    // On demand, the conversion has already downloaded, so the refresh that follows finds nothing
    // to do. When conversions may not download, the 2010 rate is used first and the refresh does
    // the work.
    QTest::newRow("on demand") << int(P::OnDemand) << 1.0 / 1.1712 << int(S::UpToDate);
    QTest::newRow("not from conversions") << int(P::NotFromConversions) << 1.0 / 1.2238 << int(S::Updated);
    QTest::newRow("no network") << int(P::NoNetwork) << 1.0 / 1.2238 << int(S::DownloadsOff);
}

void TestCurrencyTable::policies()
{
    QFETCH(int, policy);
    QFETCH(double, converted);
    QFETCH(int, refreshed);
    ALLOW_DOWNLOADS();
    // Shows that init() has undone the policy of the row before.
    QCOMPARE(Currency::downloadPolicy(), Currency::DownloadPolicy::OnDemand);
    Currency::setDownloadPolicy(Currency::DownloadPolicy(policy));
    QCOMPARE(int(Currency::downloadPolicy()), policy);
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));
    serve(QStringLiteral("files/eurofxref-daily.xml"));
    writeCache(fixture("eurofxref-2010-06-01.xml"), 48h);
    LogCapture log;

    COMPARE_NUMBER(dollarInEuros(), converted);
    // The converted column holds the very same expression 1.0 / 1.1712, so comparing doubles for
    // equality is reliable here.
    QCOMPARE(Currency::conversionTableInfo().stale, converted != 1.0 / 1.1712);
    QObject context;
    Refresh refresh;
    refresh.start(&context);
    QTRY_VERIFY_WITH_TIMEOUT(refresh.called, 30000);
    QCOMPARE(int(refresh.result.status), refreshed);
    // The comparison counts as 0 or 1, so one download is expected except under NoNetwork. Under
    // OnDemand it is the conversion's, under NotFromConversions the refresh's.
    QCOMPARE(log.count(QtInfoMsg, obtained), 1 - (policy == int(Currency::DownloadPolicy::NoNetwork)));
    QCOMPARE(log.count(QtCriticalMsg, QString()), 0);
}

void TestCurrencyTable::provenance()
{
    ALLOW_DOWNLOADS();
    writeServed(QStringLiteral("eurofxref-2010-06-01.xml"), fixture("eurofxref-2010-06-01.xml"));
    serve(QStringLiteral("files/eurofxref-2010-06-01.xml"));
    writeCache(fixture("eurofxref-daily.xml"), 10min);
    const QDateTime modified = QFileInfo(cachePath()).lastModified().toUTC();

    // Before any conversion: the cache file, read for the answer.
    Currency::RateInfo table = Currency::conversionTableInfo();
    QVERIFY(table.hasRate && !table.fixed && !table.stale);
    QCOMPARE(table.published, QDate(2026, 12, 21));
    QCOMPARE(table.fetched, modified);
    Currency::RateInfo usd = Currency::rateInfo(unit("USD"));
    QVERIFY(usd.hasRate && !usd.stale);
    QCOMPARE(usd.published, QDate(2026, 12, 21));
    QVERIFY(!Currency::rateInfo(unit("RUB")).hasRate);

    // After a refresh: the new document's date, fetched now.
    QObject context;
    Refresh refresh;
    // A maximum age of 0 makes the ten-minute-old file due; with the default of a day the refresh
    // would answer that it is up to date.
    refresh.start(&context, 0s);
    QTRY_VERIFY_WITH_TIMEOUT(refresh.called, 30000);
    QVERIFY(refresh.result.updated());
    usd = Currency::rateInfo(unit("USD"));
    QCOMPARE(usd.published, QDate(2010, 6, 1));
    QVERIFY(qAbs(usd.fetched.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    QVERIFY(!usd.stale);
    QVERIFY(Currency::rateInfo(unit("RUB")).hasRate);

    // Fetched two days ago, and no download since: stale.
    init();
    writeCache(fixture("eurofxref-daily.xml"), 48h);
    QVERIFY(Currency::conversionTableInfo().stale);
    // Dated in the future: stale as well.
    init();
    writeCache(fixture("eurofxref-daily.xml"), -1h);
    QVERIFY(Currency::rateInfo(unit("USD")).stale);
}

void TestCurrencyTable::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("cache"); // the tool's cache file, if any
    QTest::addColumn<bool>("downloads");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error"); // a part of the one line on standard error
    QTest::addColumn<int>("cacheAge");  // in seconds, negative in the future

    const QByteArray none;
    const QByteArray daily = fixture("eurofxref-daily.xml");
    QTest::newRow("converts with cached rates")
        << QStringList{"100", "USD", "EUR"} << daily << false << 0 << "85.3825 euros\n" << QString() << 600;
    QTest::newRow("downloads off")
        << QStringList{"100", "USD", "EUR"} << none << false << 1 << QString()
        << "no exchange rate for USD (United States Dollar): downloads are switched off (ORVEL5TALLIMO_NO_DOWNLOAD" << 600;
    QTest::newRow("download fails") << QStringList{"100", "EUR", "JPY"} << none << true << 1 << QString()
                                    << "JPY (Japanese Yen): the download of the exchange-rate table failed" << 600;
    QTest::newRow("not in the table") << QStringList{"100", "RUB", "EUR"} << daily << false << 1 << QString()
                                      << "RUB (Russian Ruble): the exchange-rate table of " << 600;
    QTest::newRow("fixed rates need no table")
        << QStringList{"100", "DEM", "EUR"} << none << false << 0 << "51.1292 euros\n" << QString() << 600;
    // 6.55957 / 1.95583 = 3.3538549: decimals of the inverse rates made it 3.35386.
    QTest::newRow("a currency the bank no longer lists, fixed since")
        << QStringList{"100", "BGN", "EUR"} << daily << false << 0 << "51.1292 euros\n" << QString() << 600;
    QTest::newRow("between two fixed rates")
        << QStringList{"1", "DEM", "FRF"} << none << false << 0 << "3.35385 French francs\n" << QString() << 600;
    QTest::newRow("rates: none") << QStringList{"--rates"} << none << false << 0
                                 << "no exchange-rate table is cached\n" << QString() << 600;
    // The tool prints how many days ago the table was published, so the expected text is worked
    // out from today's date when the test runs.
    const int days = int(QDate(2026, 12, 21).daysTo(QDate::currentDate()));
    QTest::newRow("rates: cached")
        << QStringList{"--rates"} << daily << false << 0
        << QStringLiteral("exchange rates of the cached table: rates of 2026-12-21, %1 %2 old, fetched 2026-01-02 "
                          "03:04:05 UTC, stale\n")
               .arg(days)
               .arg(days == 1 ? "day" : "days")
        << QString() << 600;
    QTest::newRow("rates: unreadable") << QStringList{"--rates"} << QByteArray("<cut") << false << 1 << QString()
                                       << "the cached exchange-rate table cannot be read" << 600;
    // The rates are three days old, so the tool converts and succeeds all the same: the result
    // goes to standard output, the note about the age to standard error, and the status is 0.
    QTest::newRow("stale rates noted") << QStringList{"100", "USD", "EUR"} << daily << false << 0 << "85.3825 euros\n"
                                       << "tallimo: rates of 2026-12-21, " << 3 * 86400;
    QTest::newRow("json with the rate date")
        << QStringList{"--json", "1", "EUR", "JPY"} << daily << false << 0
        << "{\"number\":182.35,\"unit\":8018,\"symbol\":\"JPY\",\"description\":\"Japanese Yen\",\"category\":"
           "\"Currency\",\"text\":\"182.35 yen\",\"symbolText\":\"182.35 JPY\",\"from\":{\"number\":1,\"unit\":8000,"
           "\"symbol\":\"EUR\"},\"rateDate\":\"2026-12-21\",\"rateStale\":false}\n"
        << QString() << 600;
    // A cache dated a day ahead counts as due, so the tool does try the download. With the file
    // taken as fresh, the sync would succeed without doing anything.
    QTest::newRow("sync with a cache dated in the future")
        << QStringList{"--sync"} << daily << true << 1 << QString()
        << "cannot update the exchange-rate table: the download failed" << -86400;
    QTest::newRow("sync with downloads off") << QStringList{"--sync"} << none << false << 1 << QString()
                                             << "downloads are switched off" << 600;
}

void TestCurrencyTable::commandLine()
{
#ifndef TALLIMO_CLI
    QSKIP("the command-line converter is not built");
#else
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, cache);
    QFETCH(bool, downloads);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(int, cacheAge);
    // ALLOW_DOWNLOADS() does not fit here: it changes the environment of this process, while the
    // tool gets its own below, and rows without downloads need no network interface.
    if (downloads && !hasNetworkInterface())
        QSKIP("no network interface other than loopback is up, so the tool never downloads");

    // The tool keeps its own cache, under its own name; it does not trust
    // this run's certificate, so its downloads fail.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    if (!cache.isEmpty()) {
        const QString path = home.filePath(QStringLiteral("tallimo/libtallimo/currency.xml"));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(cache);
        file.close();
        // Opened a second time to set the time once the content is on disk, so that no later write
        // renews it.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The --rates rows ignore cacheAge and use a fixed moment, because their expected output
        // spells out 2026-01-02 03:04:05 UTC.
        const QDateTime modified = arguments == QStringList{"--rates"}
            ? QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC)
            : QDateTime::currentDateTime().addSecs(-cacheAge);
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    // Set in each row, even with downloads off, so that a tool that downloaded by mistake would
    // reach the local server and not the public feed.
    environment.insert(QString::fromLatin1(CurrencyTable::ratesUrlVariable),
                       m_server.url(QStringLiteral("files/eurofxref-daily.xml")));
    if (downloads)
        environment.remove(QString::fromLatin1(CurrencyTable::noDownloadVariable));
    else
        environment.insert(QString::fromLatin1(CurrencyTable::noDownloadVariable), QStringLiteral("1"));
    writeServed(QStringLiteral("eurofxref-daily.xml"), fixture("eurofxref-daily.xml"));

    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(TALLIMO_CLI), arguments);
    QVERIFY(tool.waitForFinished(60000));
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    QCOMPARE(tool.exitCode(), status);
    QCOMPARE(out, output);
    if (error.isEmpty()) {
        QCOMPARE(err, QString());
    } else {
        // One line break means one line of text: the tool must not add the library's log messages
        // to its own.
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY2(err.contains(error), qPrintable(err));
    }
#endif
}

// Creates a QCoreApplication, whose event handling the downloads, timers and asynchronous
// refreshes need, and does without a display.
QTEST_GUILESS_MAIN(TestCurrencyTable)
#include "test_currency_table.moc"
