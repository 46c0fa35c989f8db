// Benchmarks of the library's common paths, through its public interface.
//
//   tallimo-bench [Google Benchmark options]
//
// Where UDUNITS-2 is installed the same binary also times it on the same
// conversions (the UDUNITS_* benchmarks), so that each figure has its peer
// beside it. Start-up figures are taken in fresh processes: the binary runs
// itself again with --child=WHAT, and the child writes what it measured to
// stdout. scripts/bench.sh runs the whole set and writes docs/performance.md.
//
// Counters: "allocs" is the number of heap allocations per operation (where
// the build can count them), "heap" the bytes a fresh registry holds.

#include "alloccount.h"

#include <tallimo/conversion.h>
#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#ifdef TALLIMO_BENCH_UDUNITS
#include <udunits2.h>
#endif

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Tallimo;

namespace
{
std::string selfPath; // this executable, for the fresh-process benchmarks

// Heap allocations per call of `operation`, over a few calls after the timed loop.
void countAllocations(benchmark::State &state, const std::function<void()> &operation)
{
    if (!AllocCount::available())
        return;
    constexpr int calls = 64;
    const unsigned long long before = AllocCount::count();
    for (int i = 0; i < calls; ++i)
        operation();
    state.counters["allocs"] = double(AllocCount::count() - before) / calls;
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// ---------------------------------------------------------------------------
// Conversions by name: the unit looked up by name, converted to a unit named
// in its own category. The first pair is of the first category (Length), the
// second of the last (Binary Data).

struct NamePair {
    const char *from;
    const char *to;
};
constexpr NamePair firstCategory{"km", "mi"};
constexpr NamePair lastCategory{"MiB", "MB"};

void byName(benchmark::State &state, NamePair pair)
{
    const QString from = QString::fromUtf8(pair.from);
    const QString to = QString::fromUtf8(pair.to);
    const Converter converter; // the registry is built before the timing
    for (auto _ : state)
        benchmark::DoNotOptimize(Value(10.0, from).convertTo(to).number());
    countAllocations(state, [&] { benchmark::DoNotOptimize(Value(10.0, from).convertTo(to).number()); });
}
BENCHMARK_CAPTURE(byName, km_mi, firstCategory);
BENCHMARK_CAPTURE(byName, MiB_MB, lastCategory);

// What the registry's name index replaced: a scan of the categories in
// identifier order, asking each for the name, the first valid unit winning.
Unit unitByScan(const QList<UnitCategory> &categories, const QString &name)
{
    for (const UnitCategory &category : categories) {
        const Unit unit = category.unit(name);
        if (unit.isValid())
            return unit;
    }
    return Unit();
}

void byNameScan(benchmark::State &state, NamePair pair)
{
    const QString from = QString::fromUtf8(pair.from);
    const QString to = QString::fromUtf8(pair.to);
    const QList<UnitCategory> categories = Converter().categories();
    for (auto _ : state)
        benchmark::DoNotOptimize(Value(10.0, unitByScan(categories, from)).convertTo(to).number());
}
BENCHMARK_CAPTURE(byNameScan, km_mi, firstCategory);
BENCHMARK_CAPTURE(byNameScan, MiB_MB, lastCategory);

// The lookup alone: the index against the scan.
void lookupIndex(benchmark::State &state, NamePair pair)
{
    const QString from = QString::fromUtf8(pair.from);
    const Converter converter;
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.unit(from));
}
BENCHMARK_CAPTURE(lookupIndex, km, firstCategory);
BENCHMARK_CAPTURE(lookupIndex, MiB, lastCategory);

void lookupScan(benchmark::State &state, NamePair pair)
{
    const QString from = QString::fromUtf8(pair.from);
    const QList<UnitCategory> categories = Converter().categories();
    for (auto _ : state)
        benchmark::DoNotOptimize(unitByScan(categories, from));
}
BENCHMARK_CAPTURE(lookupScan, km, firstCategory);
BENCHMARK_CAPTURE(lookupScan, MiB, lastCategory);

// The category's own name lookup, as a conversion by name does it.
void categoryLookup(benchmark::State &state, NamePair pair)
{
    const QString to = QString::fromUtf8(pair.to);
    const UnitCategory category = Converter().categoryForUnit(to);
    for (auto _ : state)
        benchmark::DoNotOptimize(category.unit(to));
}
BENCHMARK_CAPTURE(categoryLookup, mi, firstCategory);
BENCHMARK_CAPTURE(categoryLookup, MB, lastCategory);

// ---------------------------------------------------------------------------
// Unit expressions.

// A new three-piece expression at each call: more distinct texts than the
// table of read expressions keeps, taken in turn, so that none is kept.
void expressionNew(benchmark::State &state)
{
    const char *const tops[] = {"BTU", "J", "kJ", "W", "kW", "cal", "kcal", "Wh", "N", "lbf", "Pa", "bar", "g", "kg", "lb", "oz"};
    const char *const middles[] = {"h", "s", "min", "d", "ms", "\u00b5s", "ns", "ks", "Ms", "wk", "ps", "fs", "as", "Gs", "Ts", "Ps"};
    const char *const lasts[] = {"ft", "m", "in", "yd", "mi", "km", "cm", "mm", "\u00b5m", "nm", "dm", "hm", "Mm", "Gm", "pm", "fm"};
    std::vector<QString> texts;
    for (const char *top : tops) {
        for (const char *middle : middles) {
            for (const char *last : lasts)
                texts.push_back(QString::fromUtf8(top) + QStringLiteral("/(") + QString::fromUtf8(middle)
                                + QChar(0x00b7) + QString::fromUtf8(last) + QChar(0x00b7) + QStringLiteral("\u00b0F)"));
        }
    }
    const Converter converter;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(converter.unit(texts[next]));
        next = next + 1 == texts.size() ? 0 : next + 1;
    }
}
BENCHMARK(expressionNew);

// The same expression again and again, to compare with lookupIndex/km.
void expressionRepeated(benchmark::State &state)
{
    const QString text = QStringLiteral("BTU/(h\u00b7ft\u00b7\u00b0F)");
    const Converter converter;
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.unit(text));
}
BENCHMARK(expressionRepeated);

// A conversion prepared between an expression's unit and a catalogue unit.
void expressionPrepared(benchmark::State &state)
{
    const Converter converter;
    const Conversion conversion = converter.conversion(converter.unit(QStringLiteral("km/s")), converter.unit(QStringLiteral("mph")));
    double x = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(x = conversion(x) * 0.5 + 1);
}
BENCHMARK(expressionPrepared);

// ---------------------------------------------------------------------------
// Conversions with unit handles.

void withUnits(benchmark::State &state, NamePair pair)
{
    const Converter converter;
    const Value value(10.0, QString::fromUtf8(pair.from));
    const Unit to = converter.unit(QString::fromUtf8(pair.to));
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.convert(value, to).number());
    countAllocations(state, [&] { benchmark::DoNotOptimize(converter.convert(value, to).number()); });
}
BENCHMARK_CAPTURE(withUnits, km_mi, firstCategory);

// The arithmetic alone, through the unit handles: no value is made.
void unitArithmetic(benchmark::State &state, NamePair pair)
{
    const Converter converter;
    const Unit from = converter.unit(QString::fromUtf8(pair.from));
    const Unit to = converter.unit(QString::fromUtf8(pair.to));
    double x = 10.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(to.fromDefault(from.toDefault(x)));
    }
}
BENCHMARK_CAPTURE(unitArithmetic, km_mi, firstCategory);

// ---------------------------------------------------------------------------
// Rendering.

void render(benchmark::State &state, double number)
{
    const Value value(number, QStringLiteral("km"));
    for (auto _ : state)
        benchmark::DoNotOptimize(value.toString());
    countAllocations(state, [&] { benchmark::DoNotOptimize(value.toString()); });
    state.SetLabel(value.toString().toStdString());
}
BENCHMARK_CAPTURE(render, whole, 2.0);
BENCHMARK_CAPTURE(render, fraction, 6.21373);

void renderSymbol(benchmark::State &state, double number)
{
    const Value value(number, QStringLiteral("km"));
    for (auto _ : state)
        benchmark::DoNotOptimize(value.toSymbolString());
    countAllocations(state, [&] { benchmark::DoNotOptimize(value.toSymbolString()); });
    state.SetLabel(value.toSymbolString().toStdString());
}
BENCHMARK_CAPTURE(renderSymbol, fraction, 6.21373);

// ---------------------------------------------------------------------------
// Currency with a fresh cache file: every conversion checks the file's age.

void currencyFreshCache(benchmark::State &state)
{
    const Converter converter;
    const Value dollars(100.0, QStringLiteral("USD"));
    const Unit euro = converter.unit(QStringLiteral("EUR"));
    const Value first = converter.convert(dollars, euro); // reads the cache file
    if (!first.isValid()) {
        state.SkipWithError("the cache file was not read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.convert(dollars, euro).number());
    countAllocations(state, [&] { benchmark::DoNotOptimize(converter.convert(dollars, euro).number()); });
}
BENCHMARK(currencyFreshCache);

// ---------------------------------------------------------------------------
// Fresh processes.

struct ChildResult {
    double seconds = 0;
    double heapBytes = 0;
    double allocations = 0;
};

ChildResult runChild(const char *what)
{
    // A child that cannot measure (such as a German build without the German
    // catalogue) says so on its standard error and reports nothing.
    const std::string command = "'" + selfPath + "' --child=" + what + " 2>/dev/null";
    ChildResult result;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    long long nanoseconds = 0;
    long long heap = 0;
    unsigned long long allocations = 0;
    if (std::fscanf(pipe, "%lld %lld %llu", &nanoseconds, &heap, &allocations) == 3) {
        result.seconds = double(nanoseconds) * 1e-9;
        result.heapBytes = double(heap);
        result.allocations = double(allocations);
    }
    pclose(pipe);
    return result;
}

void freshProcess(benchmark::State &state, const char *what)
{
    ChildResult result;
    for (auto _ : state) {
        result = runChild(what);
        if (result.seconds <= 0) {
            state.SkipWithError("the child process reported nothing");
            return;
        }
        state.SetIterationTime(result.seconds);
    }
    state.counters["heap"] = benchmark::Counter(result.heapBytes, benchmark::Counter::kDefaults,
                                                benchmark::Counter::kIs1024);
    if (AllocCount::available())
        state.counters["allocs"] = result.allocations;
}
// One fresh process per repetition, timed by the child itself.
void asFreshProcesses(benchmark::internal::Benchmark *benchmark)
{
    benchmark->UseManualTime()
        ->Iterations(1)
        ->Repetitions(31)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

// The first Converter of a process: all categories and units, texts rendered.
// One process per repetition, so that the median is that of single processes
// (a process now and then takes several times longer on a busy machine).
BENCHMARK_CAPTURE(freshProcess, registryBuild, "registry")
    ->Apply(asFreshProcesses);
// The same with the German catalogue active: every text is looked up and
// rendered from the translation. Skipped where the catalogues are not
// installed where the library looks for them (scripts/bench.sh installs them).
BENCHMARK_CAPTURE(freshProcess, registryBuildGerman, "registry-de")
    ->Apply(asFreshProcesses);
// The first Converter and its first lookup by name, `unit("km")`: the names
// are put in the categories' tables and indexed when first looked for, so
// this is what a process that looks a unit up by name waits for first.
BENCHMARK_CAPTURE(freshProcess, registryBuildAndLookup, "lookup")
    ->Apply(asFreshProcesses);
BENCHMARK_CAPTURE(freshProcess, registryBuildAndLookupGerman, "lookup-de")
    ->Apply(asFreshProcesses);
// A process's first query, once the registry is there: a sum of 16,000
// terms, as one --batch line. It reads the amounts through the template
// index from the second number on, so it costs what a later one does
// (linear in the terms), not a comparison of each number with every unit's
// templates.
BENCHMARK_CAPTURE(freshProcess, firstLongQuery, "query")
    ->Apply(asFreshProcesses);

// ---------------------------------------------------------------------------
// What bounds the figures above on this machine.

// One reference-count increment and decrement: every handle copy and drop.
void boundAtomicPair(benchmark::State &state)
{
    std::atomic<int> count{1};
    for (auto _ : state) {
        count.fetch_add(1, std::memory_order_relaxed);
        benchmark::DoNotOptimize(count.fetch_sub(1, std::memory_order_acq_rel));
    }
}
BENCHMARK(boundAtomicPair);

// One first touch of a page of fresh memory, as a growing heap takes it.
void boundPageFault(benchmark::State &state)
{
    constexpr std::size_t pages = 256;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    for (auto _ : state) {
        char *memory = static_cast<char *>(
            mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (memory == MAP_FAILED) {
            state.SkipWithError("mmap failed");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < pages; ++i)
            memory[i * page] = 1;
        const auto end = std::chrono::steady_clock::now();
        munmap(memory, pages * page);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count() / pages);
    }
}
BENCHMARK(boundPageFault)->UseManualTime()->Iterations(50); // the time is per page

// ---------------------------------------------------------------------------
// Prepared conversions, beside the bare arithmetic and UDUNITS-2's prepared
// converter below: one value of an array per iteration.

constexpr std::size_t preparedValues = 1024; // a power of two, cycled through

std::vector<double> valuesToConvert()
{
    std::vector<double> values(preparedValues);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = 0.5 + double(i) * 1.25;
    return values;
}

void preparedConversion(benchmark::State &state, NamePair pair)
{
    const Converter converter;
    const Conversion conversion
        = converter.conversion(converter.unit(QString::fromUtf8(pair.from)), converter.unit(QString::fromUtf8(pair.to)));
    if (!conversion.isValid()) {
        state.SkipWithError("no conversion between the units");
        return;
    }
    const std::vector<double> values = valuesToConvert();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(conversion(values[i]));
        i = (i + 1) & (preparedValues - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(preparedConversion, km_mi, firstCategory);
BENCHMARK_CAPTURE(preparedConversion, degC_degF, (NamePair{"°C", "°F"}));

// The floor: the two operations of a linear conversion, x * a / b, with the
// kilometer's and the mile's factors.
void bareMultiplyDivide(benchmark::State &state, NamePair pair)
{
    const Converter converter;
    double a = converter.unit(QString::fromUtf8(pair.from)).toDefault(1.0);
    double b = converter.unit(QString::fromUtf8(pair.to)).toDefault(1.0);
    const std::vector<double> values = valuesToConvert();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(values[i] * a / b);
        i = (i + 1) & (preparedValues - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(bareMultiplyDivide, km_mi, firstCategory);

#ifdef TALLIMO_BENCH_UDUNITS
// ---------------------------------------------------------------------------
// UDUNITS-2 on the same conversions.

ut_system *udunits()
{
    static ut_system *const system = [] {
        ut_set_error_message_handler(ut_ignore);
        return ut_read_xml(nullptr);
    }();
    return system;
}

double udunitsByName(ut_system *system, const char *from, const char *to, double value)
{
    ut_unit *source = ut_parse(system, from, UT_ASCII);
    ut_unit *target = ut_parse(system, to, UT_ASCII);
    cv_converter *converter = ut_get_converter(source, target);
    const double result = cv_convert_double(converter, value);
    cv_free(converter);
    ut_free(target);
    ut_free(source);
    return result;
}

// Both names parsed at each call, as a conversion by name does it.
void udunitsName(benchmark::State &state, NamePair pair)
{
    ut_system *system = udunits();
    if (!system || !ut_parse(system, pair.from, UT_ASCII) || !ut_parse(system, pair.to, UT_ASCII)) {
        state.SkipWithError("UDUNITS-2 has no unit database or does not know the units");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(udunitsByName(system, pair.from, pair.to, 10.0));
}
BENCHMARK_CAPTURE(udunitsName, km_mi, firstCategory);
// UDUNITS-2 knows no binary prefixes: its nearest pair of data units.
BENCHMARK_CAPTURE(udunitsName, megabyte_kilobyte, (NamePair{"megabyte", "kilobyte"}));

// A converter made once: the conversion alone.
void udunitsConvert(benchmark::State &state, NamePair pair)
{
    ut_system *system = udunits();
    ut_unit *source = system ? ut_parse(system, pair.from, UT_ASCII) : nullptr;
    ut_unit *target = system ? ut_parse(system, pair.to, UT_ASCII) : nullptr;
    cv_converter *converter = source && target ? ut_get_converter(source, target) : nullptr;
    if (!converter) {
        state.SkipWithError("UDUNITS-2 has no unit database or does not know the units");
        return;
    }
    double x = 10.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(cv_convert_double(converter, x));
    }
    cv_free(converter);
    ut_free(target);
    ut_free(source);
}
BENCHMARK_CAPTURE(udunitsConvert, km_mi, firstCategory);

// Loading the unit database in a fresh process.
BENCHMARK_CAPTURE(freshProcess, udunitsLoad, "udunits")
    ->Apply(asFreshProcesses);
#endif

bool prepareCurrencyCache(const QTemporaryDir &dataHome);

// ---------------------------------------------------------------------------
// What a child process measures: "<nanoseconds> <heap bytes held> <allocations>".

// Whether the registry's texts are German: the kilometer has its German name.
bool registryIsGerman()
{
    return Converter().unit(QStringLiteral("km")).description() == QStringLiteral("Kilometer");
}

int child(int argc, char **argv, const char *what)
{
    // "registry-de" and "hold-de": the same, with the German catalogue active.
    const size_t length = std::strlen(what);
    const bool german = length > 3 && std::strcmp(what + length - 3, "-de") == 0;
    const std::string base = german ? std::string(what, length - 3) : std::string(what);
    if (german)
        qputenv("LANGUAGE", "de"); // LC_ALL=C.UTF-8 is set: gettext then reads LANGUAGE
    what = base.c_str();
    QCoreApplication app(argc, argv); // as in an application: the locale is set up
    using Clock = std::chrono::steady_clock;
    const size_t heapBefore = heapInUse();
    const unsigned long long allocationsBefore = AllocCount::count();
    const Clock::time_point start = Clock::now();
    // "registry": the first Converter; "lookup": the same and the first
    // lookup by name, which indexes the names; "hold": the registry with its
    // names indexed, held at the end.
    const bool lookup = std::strcmp(what, "lookup") == 0;
    const bool hold = std::strcmp(what, "hold") == 0;
    if (std::strcmp(what, "registry") == 0 || lookup || hold) {
        const Converter converter;
        if (lookup && !converter.unit(QStringLiteral("km")).isValid())
            return 1;
        const Clock::time_point end = Clock::now();
        if (hold && !converter.unit(QStringLiteral("km")).isValid())
            return 1;
        const size_t heapAfter = heapInUse();
        const unsigned long long allocations = AllocCount::count() - allocationsBefore;
        if (german && !registryIsGerman()) {
            std::fprintf(stderr, "tallimo-bench: the German catalogue is not installed\n");
            return 3;
        }
        std::printf("%lld %lld %llu\n", static_cast<long long>((end - start).count()),
                    static_cast<long long>(heapAfter - heapBefore), allocations);
        std::fflush(stdout);
        if (hold)
            _exit(0); // ends with the registry held, for a heap profiler's last snapshot
        return 0;
    }
    if (std::strcmp(what, "query") == 0) {
        const Converter converter;
        QString query;
        for (int i = 0; i < 16000; ++i)
            query += QStringLiteral("1 m ");
        const size_t heapBegin = heapInUse();
        const unsigned long long allocationsBegin = AllocCount::count();
        const Clock::time_point begin = Clock::now();
        const ParsedValue parsed = converter.parseValue(query);
        const Clock::time_point end = Clock::now();
        if (!parsed.value.isValid())
            return 1;
        std::printf("%lld %lld %llu\n", static_cast<long long>((end - begin).count()),
                    static_cast<long long>(heapInUse() - heapBegin), AllocCount::count() - allocationsBegin);
        return 0;
    }
    if (std::strcmp(what, "none") == 0) {
        std::printf("0 0 0\n");
        std::fflush(stdout);
        _exit(0); // the baseline of "hold"
    }
#ifdef TALLIMO_BENCH_UDUNITS
    if (std::strcmp(what, "udunits") == 0) {
        ut_set_error_message_handler(ut_ignore);
        ut_system *system = ut_read_xml(nullptr);
        const Clock::time_point end = Clock::now();
        const size_t heapAfter = heapInUse();
        if (!system)
            return 1;
        std::printf("%lld %lld %llu\n", static_cast<long long>((end - start).count()),
                    static_cast<long long>(heapAfter - heapBefore), AllocCount::count() - allocationsBefore);
        return 0;
    }
#endif
    if (std::strncmp(what, "currency:", 9) == 0) {
        // N currency conversions with a fresh cache file, after the one that
        // reads it: what each costs in system calls (run under strace -c).
        QCoreApplication::setApplicationName(QStringLiteral("tallimo-bench"));
        const QTemporaryDir dataHome;
        if (!dataHome.isValid() || !prepareCurrencyCache(dataHome))
            return 1;
        const Converter converter;
        const Value dollars(100.0, QStringLiteral("USD"));
        const Unit euro = converter.unit(QStringLiteral("EUR"));
        if (!converter.convert(dollars, euro).isValid())
            return 1;
        const int count = std::atoi(what + 9);
        const Clock::time_point begin = Clock::now();
        for (int i = 0; i < count; ++i)
            benchmark::DoNotOptimize(converter.convert(dollars, euro).number());
        const Clock::time_point end = Clock::now();
        std::printf("%lld 0 0\n", static_cast<long long>((end - begin).count()));
        return 0;
    }
    std::fprintf(stderr, "tallimo-bench: unknown child %s\n", what);
    return 2;
}

// A cache file of exchange rates, fresh, under a data directory of our own.
bool prepareCurrencyCache(const QTemporaryDir &dataHome)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    qputenv("ORVEL5TALLIMO_NO_DOWNLOAD", "1");
    const QString directory =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/libtallimo");
    QDir().mkpath(directory);
    QFile file(directory + QStringLiteral("/currency.xml"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
               "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
               "<Cube><Cube time=\"2024-01-02\">\n"
               "<Cube currency=\"USD\" rate=\"1.0956\"/><Cube currency=\"JPY\" rate=\"155.52\"/>\n"
               "<Cube currency=\"GBP\" rate=\"0.86518\"/><Cube currency=\"CHF\" rate=\"0.9305\"/>\n"
               "</Cube></Cube>\n</gesmes:Envelope>\n");
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            return child(argc, argv, argv[i] + 8);
    }

    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    selfPath = length > 0 ? std::string(path, size_t(length)) : std::string(argv[0]);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallimo-bench"));
    const QTemporaryDir dataHome;
    if (!dataHome.isValid() || !prepareCurrencyCache(dataHome)) {
        std::fprintf(stderr, "tallimo-bench: cannot write the exchange-rate cache file\n");
        return 1;
    }
    benchmark::AddCustomContext("tallimo.allocations_counted", AllocCount::available() ? "yes" : "no");
#ifdef TALLIMO_BENCH_UDUNITS
    benchmark::AddCustomContext("udunits2", "yes");
#else
    benchmark::AddCustomContext("udunits2", "no");
#endif

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
