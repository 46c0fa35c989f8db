// The catalogue's names (and the synonyms they are cut from) are made when a
// name is first looked for, and many units' descriptions when first asked
// for: in the language the catalogue was built in, here German, even when
// the language has changed since, and by many threads at once (run under
// ThreadSanitizer by scripts/test.sh).

#include "support/barrier.h"
#include "support/identifiers.h"

#include <tallimo/converter.h>

#include "core/localizedstring_p.h"
#include "core/unit_p.h"

#include <QTest>

#include <clocale>
#include <thread>
#include <vector>

#include <libintl.h>

using namespace Tallimo;

class TestFirstLookups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstLookupsOnManyThreads();
};

namespace
{
constexpr int threadCount = 8;

// Names of several categories: German, English, French, and none.
const char *const names[] = {"Stunden", "km",   "Kilometer", "Quadratmeter", "Fuß",  "cbm",   "Grad Celsius",
                             "hours",   "MiB",  "Mebibyte",  "Kilowattstunden", "kWh", "heures", "kilowatt-heures",
                             "Zoll",    "Yard", "Pascal",    "Euro",         "nichts"};

// What the lookups of one thread give: each name's unit, and the names of a
// category the thread starts with.
struct Outcome {
    QStringList descriptions;
    std::vector<int> units;
    QStringList categoryNames;
};

// Units whose descriptions a thread asks for, some of them first.
const UnitId described[] = {Kilometer, Foot, Hour, SquareMeter, Eur, Mebibyte, Celsius, KilowattHour};

Outcome lookUp(const Converter &converter, int thread)
{
    Outcome outcome;
    const int units = int(sizeof described / sizeof described[0]);
    for (int i = 0; i < units; ++i)
        outcome.descriptions << QString();
    for (int i = 0; i < units; ++i) {
        const int at = (i + thread) % units;
        outcome.descriptions[at] = converter.unit(described[at]).description();
    }
    const QList<UnitCategory> categories = converter.categories();
    outcome.categoryNames = categories.at(thread * 3 % categories.size()).allUnits();
    const int count = int(sizeof names / sizeof names[0]);
    outcome.units.resize(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int at = (i + thread) % count;
        outcome.units[std::size_t(at)] = int(converter.unit(QString::fromUtf8(names[at])).id());
    }
    return outcome;
}
} // namespace

void TestFirstLookups::initTestCase()
{
    // gettext ignores LANGUAGE in the plain C locale.
    QVERIFY(std::setlocale(LC_MESSAGES, "C.UTF-8"));
    I18n::setLocaleDirectory(TALLIMO_BUILD_LOCALE_DIR);
    qputenv("LANGUAGE", "de");
    textdomain(textdomain(nullptr));
    // Built in German, looked up by identifier only: no name is made yet,
    // nor the descriptions and synonyms of the prefix series, the tables'
    // rows and the currencies.
    const Converter converter;
    for (const UnitId id : {Kilometer, SquareMeter, Hour, Foot, Eur}) {
        const UnitPrivate *data = Internal::Access::data(converter.unit(id));
        QVERIFY(data->description.isEmpty());
        QVERIFY(data->synonyms.isEmpty());
    }
    QCOMPARE(converter.unit(Hour).symbol(), QStringLiteral("Std."));
    // French from now on.
    qputenv("LANGUAGE", "fr");
    textdomain(textdomain(nullptr));
}

void TestFirstLookups::firstLookupsOnManyThreads()
{
    Barrier barrier(threadCount);
    std::vector<Outcome> outcomes(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            const Converter converter;
            barrier.arriveAndWait();
            outcomes[std::size_t(t)] = lookUp(converter, t);
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    // The German names, the English ones that German keeps, no French one.
    const Outcome &first = outcomes.front();
    const std::vector<int> expected{Hour,         Kilometer, Kilometer,    SquareMeter, Foot,     CubicMeter,
                                    Celsius,      Hour,      Mebibyte,     Mebibyte,    KilowattHour,
                                    KilowattHour, InvalidUnit, InvalidUnit, Inch,       Yard,     Pascal,
                                    Eur,          InvalidUnit};
    QCOMPARE(first.units, expected);
    QCOMPARE(first.descriptions.mid(0, 4), QStringList({QStringLiteral("Kilometer"), QStringLiteral("Fuß"),
                                                        QStringLiteral("Stunden"), QStringLiteral("Quadratmeter")}));
    for (int t = 0; t < threadCount; ++t) {
        const Outcome &outcome = outcomes[std::size_t(t)];
        QCOMPARE(outcome.units, first.units);
        QCOMPARE(outcome.descriptions, first.descriptions);
        QCOMPARE(outcome.categoryNames, lookUp(Converter(), t).categoryNames);
        QVERIFY(!outcome.categoryNames.isEmpty());
    }
    // The units' texts are still the build's.
    QCOMPARE(Converter().unit(QStringLiteral("Stunden")).description(), QStringLiteral("Stunden"));
}

QTEST_GUILESS_MAIN(TestFirstLookups)
#include "test_first_lookups.moc"
