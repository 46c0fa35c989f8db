// Many threads at once, run under ThreadSanitizer by scripts/test.sh.
//
// The threads construct the process's first Converter together, released by
// one barrier; then converter threads convert between every pair of units of
// every category (by identifier, by name and with the unit), render the
// results, and pass values, units and categories to each other through a
// shared set of slots, so that handles are copied on one thread and dropped
// on another; meanwhile currency threads convert currency and refresh
// threads force the exchange-rate table to be downloaded again from a local
// HTTPS server, which always serves the same document. Every result must
// equal what the same work gives on one thread afterwards.

#include "support/barrier.h"
#include "support/ratesserver.h"

#include "core/localizedstring_p.h"
#include "core/names_p.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"
#include "currency/currency_p.h"

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Tallimo;
using namespace std::chrono_literals;

namespace
{
constexpr int converterThreads = 8;
constexpr int currencyThreads = 2;
constexpr int refreshThreads = 2;
constexpr int rounds = 2;            // passes over the catalogue per converter thread
constexpr int currencyPasses = 40;   // per currency thread
constexpr int refreshesEach = 4;     // per refresh thread
constexpr int slotCount = 16;        // shared slots through which threads trade handles
constexpr auto timeLimit = 240s;     // threads stop early after this, whatever they have left

// One conversion's outcome: the unit it landed in and the number's bits.
struct Result {
    int unit;
    quint64 bits;
    bool operator==(const Result &other) const { return unit == other.unit && bits == other.bits; }
};

Result resultOf(const Value &value)
{
    Result result{value.unit().id(), 0};
    const double number = value.number();
    std::memcpy(&result.bits, &number, sizeof number);
    return result;
}

struct Outcome {
    std::vector<Result> results;
    QStringList texts;
    int brokenTrades = 0; // handles taken from a slot that did not hold together
};

// A value, its unit and its category, as one thread made them.
struct Handles {
    Value value;
    Unit unit;
    UnitCategory category;
};

// The number that a traded value carries, so that whoever takes it can check it.
double tradedNumber(UnitId id)
{
    return 0.001 * id + 0.125;
}

// Shared slots: a thread puts its handles in and takes out what another
// thread left there, then checks and drops it outside the lock.
class Slots
{
public:
    Handles trade(int index, Handles handles)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::swap(m_slots[index % slotCount], handles);
        return handles;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Handles &handles : m_slots)
            handles = Handles();
    }

private:
    std::mutex m_mutex;
    Handles m_slots[slotCount];
};

// Whether handles that a thread made still hold together on another thread.
bool holdsTogether(const Handles &handles)
{
    if (handles.value.isNull())
        return handles.unit.isNull() && handles.category.isNull();
    const Unit unit = handles.value.unit();
    if (unit != handles.unit || unit.category() != handles.category || handles.category.unit(unit.id()) != unit)
        return false;
    if (handles.value.number() != tradedNumber(unit.id()))
        return false;
    // Rounding a copy detaches it; the shared value keeps its number.
    Value copy = handles.value;
    copy.round(1);
    Value expected(tradedNumber(unit.id()), unit);
    expected.round(1);
    return copy == expected && handles.value.number() == tradedNumber(unit.id());
}

// One converter thread's work: every pair of units of every category, in an
// order of its own, with the target reached in one of three ways.
Outcome convertAll(const Converter &converter, int thread, Slots *exchange, const std::atomic<bool> &stop)
{
    Outcome outcome;
    const QList<UnitCategory> categories = converter.categories();
    for (int round = 0; round < rounds && !stop; ++round) {
        for (int c = 0; c < categories.size() && !stop; ++c) {
            UnitCategory category = categories.at((c + thread + round) % categories.size());
            const QList<Unit> units = category.units();
            const QStringList names = category.allUnits();
            for (int i = 0; i < units.size(); ++i) {
                const Unit from = units.at(i);
                const double number = (i + 1) * 1.25 - thread - round * 0.5;
                const Value value(number, from);
                for (int j = 0; j < units.size(); ++j) {
                    const Unit to = units.at(j);
                    Value result;
                    switch ((i + j + thread) % 3) {
                    case 0:
                        result = converter.convert(value, to.id());
                        break;
                    case 1:
                        result = value.convertTo(to);
                        break;
                    default:
                        result = category.convert(value, names.at((i * 31 + j) % names.size()));
                    }
                    outcome.results.push_back(resultOf(result));
                }
                // A lookup by name, a conversion to the default unit, and its texts.
                const Value named(number, names.at(i % names.size()));
                outcome.results.push_back(resultOf(named));
                const Value inDefault = converter.convert(value, QString());
                outcome.results.push_back(resultOf(inDefault));
                outcome.texts.append(inDefault.toString() + QLatin1Char('|') + inDefault.toSymbolString(0, 'f', 3)
                                     + QLatin1Char('|') + from.toString(2.0) + QLatin1Char('|')
                                     + Value(inDefault).round(2).toString());

                if (exchange) {
                    const Handles taken = exchange->trade(
                        thread * 7 + i, Handles{Value(tradedNumber(from.id()), from), from, from.category()});
                    outcome.brokenTrades += holdsTogether(taken) ? 0 : 1;
                }
            }
        }
    }
    return outcome;
}

// One currency thread's work: conversions between floating, fixed-rate and
// euro amounts, through every form.
Outcome convertCurrency(const Converter &converter, int thread, const std::atomic<bool> &stop)
{
    Outcome outcome;
    UnitCategory currency = converter.category(CurrencyCategory);
    const QList<Unit> units = currency.units();
    for (int pass = 0; pass < currencyPasses && !stop; ++pass) {
        for (int i = 0; i < units.size(); i += 3) {
            const Unit from = units.at((i + thread + pass) % units.size());
            const Unit to = units.at((i * 7 + pass) % units.size());
            const Value value(100.0 + pass, from);
            outcome.results.push_back(resultOf(value.convertTo(to)));
            outcome.results.push_back(resultOf(converter.convert(value, to.id())));
            outcome.results.push_back(resultOf(currency.convert(value, to.symbol())));
        }
        outcome.texts.append(Value(1.0, QStringLiteral("USD")).convertTo(QStringLiteral("JPY")).toString());
    }
    return outcome;
}

// Sets the file's modification time to `age` ago without opening it, so that
// a concurrent replacement of the file is no matter.
bool setAge(const QString &path, std::chrono::seconds age)
{
    const struct timespec now = [] {
        struct timespec t;
        clock_gettime(CLOCK_REALTIME, &t);
        return t;
    }();
    struct timespec times[2] = {now, now};
    times[1].tv_sec -= age.count();
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Writes the document the server serves as a cache file two days old.
bool writeStaleCache(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile cache(path);
    if (!cache.open(QIODevice::WriteOnly) || cache.write(fixture("eurofxref-daily.xml")) <= 0)
        return false;
    cache.close();
    return setAge(path, 48h);
}

// Counts the downloads that arrive; the library's other info and debug
// messages are dropped, its warnings and errors shown.
std::atomic<int> downloads{0};
// Qt's own threads (its HTTP thread, say) call the handler too, so the
// handler it hands on to is an atomic.
std::atomic<QtMessageHandler> previousHandler{nullptr};

void countDownloads(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, Tallimo::Names::loggingCategory) == 0) {
        if (message == QLatin1String("currency conversion table data obtained via network"))
            ++downloads;
        if (type == QtInfoMsg || type == QtDebugMsg)
            return;
    }
    previousHandler.load()(type, context, message);
}

// Collects which threads create the catalogue's messages.
std::mutex recorderMutex;
std::set<std::thread::id> recordingThreads;
std::atomic<int> recordedMessages{0};

void recordMessage(const char *, const QByteArray &, const QByteArray &)
{
    ++recordedMessages;
    std::lock_guard<std::mutex> lock(recorderMutex);
    recordingThreads.insert(std::this_thread::get_id());
}
} // namespace

class TestThreads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void manyThreads();
    void oneDownloadForThreadsTogether();

private:
    QTemporaryDir m_temp;
    RatesServer m_server;
    bool m_downloads = false;
};

void TestThreads::initTestCase()
{
    // Nothing here may build the catalogue: that is for the threads.
    QVERIFY(m_temp.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_temp.filePath(QStringLiteral("data"))));
    QCoreApplication::setApplicationName(QStringLiteral("test-threads"));

    m_downloads = !QLatin1String(TALLIMO_PYTHON).isEmpty() && !QLatin1String(TALLIMO_OPENSSL).isEmpty()
        && QSslSocket::supportsSsl() && hasNetworkInterface();
    if (m_downloads) {
        const QString served = m_temp.filePath(QStringLiteral("served"));
        QVERIFY(QDir().mkpath(served));
        QFile document(served + QStringLiteral("/eurofxref-daily.xml"));
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.write(fixture("eurofxref-daily.xml"));
        document.close();
        QString error;
        QVERIFY2(m_server.startTrusted(m_temp.path(), served, &error), qPrintable(error));
        qputenv(CurrencyTable::ratesUrlVariable, m_server.url(QStringLiteral("files/eurofxref-daily.xml")).toUtf8());
        qunsetenv(CurrencyTable::noDownloadVariable);
    } else {
        // The refreshes then read the cache file again instead.
        qWarning("no local HTTPS server (python3, openssl, TLS or a network interface is missing): "
                 "the table is refreshed from the cache file, without downloads");
        qputenv(CurrencyTable::noDownloadVariable, "1");
    }
}

void TestThreads::cleanupTestCase()
{
    m_server.stop();
}

void TestThreads::manyThreads()
{
    // A stale cache file with the document the server serves: the first
    // currency conversion downloads it again (or reads it, without
    // downloads), and every later table holds the same rates.
    const QString cachePath = CurrencyCategoryPrivate::conversionTableCachePath();
    QVERIFY(writeStaleCache(cachePath));

    I18n::setMessageRecorder(&recordMessage);
    // Downloads are told at the info level, which the category shows only when asked.
    QLoggingCategory::setFilterRules(QStringLiteral("orvel.tallimo.info=true"));
    previousHandler = qInstallMessageHandler(&countDownloads);
    constexpr int threadCount = converterThreads + currencyThreads + refreshThreads;
    Barrier barrier(threadCount);
    Slots exchange;
    std::atomic<bool> stop{false};
    std::atomic<int> finished{0};
    std::atomic<int> refreshes{0};
    std::vector<Outcome> outcomes(threadCount);
    std::vector<const void *> registries(threadCount, nullptr);
    std::vector<char> firstLookups(threadCount, 0);
    std::vector<std::thread> threads;

    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            barrier.arriveAndWait();
            const Converter converter; // the first of the process, on every thread at once
            registries[t] = Internal::Access::data(converter.category(LengthCategory));
            // Names are indexed when first looked for: by every thread at once.
            firstLookups[t] = converter.category(LengthCategory).unit(QStringLiteral("mi")).id() == Mile
                && converter.unit(QStringLiteral("km")).id() == Kilometer
                && converter.categoryForUnit(QStringLiteral("kWh")).id() == EnergyCategory;
            if (t < converterThreads) {
                outcomes[t] = convertAll(converter, t, &exchange, stop);
            } else if (t < converterThreads + currencyThreads) {
                outcomes[t] = convertCurrency(converter, t - converterThreads, stop);
            } else {
                UnitCategory currency = converter.category(CurrencyCategory);
                for (int n = 0; n < refreshesEach && !stop; ++n) {
                    setAge(cachePath, 1h); // due for a sync with period 0, fresh for conversions
                    currency.syncConversionTable(0s);
                    ++refreshes;
                }
            }
            ++finished;
        });
    }

    // The downloads run nested event loops on their own threads; this thread
    // serves its own events meanwhile.
    QDeadlineTimer deadline(std::chrono::duration_cast<std::chrono::milliseconds>(timeLimit));
    while (finished < threadCount) {
        if (deadline.hasExpired())
            stop = true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    for (std::thread &thread : threads)
        thread.join();
    I18n::setMessageRecorder(nullptr);
    qInstallMessageHandler(previousHandler.load());
    exchange.clear();
    QVERIFY2(!stop, "the threads ran out of time before they were done");

    // One catalogue, built by one thread while the others waited.
    QVERIFY(recordedMessages > 0);
    QCOMPARE(int(recordingThreads.size()), 1);
    for (const void *registry : registries)
        QCOMPARE(registry, registries.front());
    QCOMPARE(std::count(firstLookups.begin(), firstLookups.end(), 1), std::ptrdiff_t(threadCount));

    // Every result equals the single-threaded one.
    const Converter converter;
    qint64 conversions = 0;
    for (int t = 0; t < converterThreads + currencyThreads; ++t) {
        const Outcome &outcome = outcomes[t];
        const std::atomic<bool> noStop{false};
        const Outcome expected = t < converterThreads ? convertAll(converter, t, nullptr, noStop)
                                                      : convertCurrency(converter, t - converterThreads, noStop);
        QCOMPARE(outcome.results.size(), expected.results.size());
        for (size_t i = 0; i < expected.results.size(); ++i) {
            const Result &a = outcome.results[i];
            const Result &e = expected.results[i];
            if (!(a == e)) {
                double x, y;
                std::memcpy(&x, &a.bits, sizeof x);
                std::memcpy(&y, &e.bits, sizeof y);
                QFAIL(qPrintable(QStringLiteral("thread %1, result %2: unit %3 number %4, single-threaded unit %5 "
                                                "number %6")
                                     .arg(t)
                                     .arg(i)
                                     .arg(a.unit)
                                     .arg(x, 0, 'g', 17)
                                     .arg(e.unit)
                                     .arg(y, 0, 'g', 17)));
            }
        }
        QCOMPARE(outcome.texts, expected.texts);
        QCOMPARE(outcome.brokenTrades, 0);
        conversions += qint64(outcome.results.size());
    }
    // The rates are the document's, whatever ran when.
    QVERIFY(Value(1.0, QStringLiteral("USD")).convertTo(Eur).number() == 1.0 / 1.1712);
    QCOMPARE(refreshes.load(), refreshThreads * refreshesEach);
    if (m_downloads)
        QVERIFY(downloads > 0);
    qInfo("%d threads; %lld conversions checked; %d forced refreshes; %d downloads", threadCount, conversions,
          refreshes.load(), downloads.load());
}

void TestThreads::oneDownloadForThreadsTogether()
{
    if (!m_downloads)
        QSKIP("no local HTTPS server (python3, openssl, TLS or a network interface is missing)");
    // As in a new process, with a stale cache file: of the threads that
    // start converting together, one downloads and the others wait for it.
    const Converter converter;
    UnitCategory currency = converter.category(CurrencyCategory);
    auto *table = static_cast<CurrencyCategoryPrivate *>(Internal::Access::data(currency));
    table->forgetState();
    const QString cachePath = CurrencyCategoryPrivate::conversionTableCachePath();
    QVERIFY(writeStaleCache(cachePath));

    constexpr int threadCount = 8;
    downloads = 0;
    // Downloads are told at the info level, which the category shows only when asked.
    QLoggingCategory::setFilterRules(QStringLiteral("orvel.tallimo.info=true"));
    previousHandler = qInstallMessageHandler(&countDownloads);
    Barrier barrier(threadCount);
    std::vector<double> results(threadCount, 0.0);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            barrier.arriveAndWait();
            results[t] = Value(1.0, QStringLiteral("USD")).convertTo(Eur).number();
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    qInstallMessageHandler(previousHandler.load());

    QCOMPARE(downloads.load(), 1);
    for (const double result : results)
        QVERIFY(result == 1.0 / 1.1712);
}

QTEST_GUILESS_MAIN(TestThreads)
#include "test_threads.moc"
