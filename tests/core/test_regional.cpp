// What a customary unit name means where the reader lives: typed input
// (parseValue, lookupUnit, findUnits) reads pint, quart, gallon, fluid
// ounce, cup, spoons, ton and hundredweight as the region's units, while
// Converter::unit() keeps the catalogue's exact names in every locale.

#include "support/identifiers.h"

#include <tallimo/converter.h>
#include <tallimo/identifiers.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace Tallimo;

// Checks typed unit names against the unit expected for a given locale, mostly through tables in
// which each row pairs a text with a UnitId. QtTest calls the private slots by name: a function
// ending in _data fills the table, and the function it is named after then runs once per row and
// reads that row with QFETCH. The tests build their own Converter, so the one state they share is
// the process's default QLocale, which defaultLocale() changes and cleanup() puts back. Two groups
// hold names that must follow the region, two hold names that must not, and one compares the
// explanatory notes with real conversions.
class TestRegional : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void meaning_data();
    void meaning();
    void explicitNames_data();
    void explicitNames();
    void defaultLocale();
    void renderedAmountsReadByRegion_data();
    void renderedAmountsReadByRegion();
    void notesGiveTheSize();
    void sameEverywhere_data();
    void sameEverywhere();
};

// QtTest runs this after every test function and every data row, even when a failed check returned
// early. Without it, a failure halfway through defaultLocale() would leave a British or American
// default behind for the tests that follow.
void TestRegional::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestRegional::meaning_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<UnitId>("unit");

    // The order of the UnitId members matters: the initialisers below are positional, and the loop
    // pairs each column with a locale by index. A new region needs a member here, a value in each
    // row, an entry in both arrays and a higher loop bound.
    struct Row {
        const char *name;
        UnitId c, us, gb, ie, ca, au, nz, elsewhere;
    };
    // One column per region: the C locale, the United States, the United
    // Kingdom, Ireland, Canada, Australia, New Zealand, and Germany for the
    // regions without a row of their own.
    const Row rows[] = {
        {"pint", PintUSLiquid, PintUSLiquid, PintImperial, PintImperial, PintImperial, PintImperial, PintImperial,
         PintUSLiquid},
        {"pt", PintUSLiquid, PintUSLiquid, PintImperial, PintImperial, PintImperial, PintImperial, PintImperial,
         PintUSLiquid},
        {"quarts", QuartUSLiquid, QuartUSLiquid, QuartImperial, QuartImperial, QuartImperial, QuartImperial,
         QuartImperial, QuartUSLiquid},
        {"gallon", GallonUSLiquid, GallonUSLiquid, GallonImperial, GallonImperial, GallonImperial, GallonImperial,
         GallonImperial, GallonUSLiquid},
        {"fl oz", FluidOunce, FluidOunce, FluidOunceImperial, FluidOunceImperial, FluidOunceImperial,
         FluidOunceImperial, FluidOunceImperial, FluidOunce},
        {"cup", Cup, Cup, CupMetric, CupMetric, CupMetric, CupMetric, CupMetric, CupMetric},
        {"tbsp", TablespoonUS, TablespoonUS, Tablespoon, Tablespoon, Tablespoon, TablespoonAustralian, Tablespoon,
         Tablespoon},
        {"teaspoons", TeaspoonUS, TeaspoonUS, Teaspoon, Teaspoon, Teaspoon, Teaspoon, Teaspoon, Teaspoon},
        {"ton", ShortTon, ShortTon, LongTon, LongTon, Ton, Ton, Ton, Ton},
        {"hundredweight", ShortHundredweight, ShortHundredweight, LongHundredweight, LongHundredweight,
         ShortHundredweight, LongHundredweight, LongHundredweight, ShortHundredweight},
    };
    const char *locales[] = {"C", "en_US", "en_GB", "en_IE", "en_CA", "en_AU", "en_NZ", "de_DE"};
    for (const Row &row : rows) {
        // Must list the columns in the order of locales[]. For "tbsp", index 5 is row.au,
        // TablespoonAustralian, and locales[5] is "en_AU", giving the row tagged "tbsp, en_AU".
        const UnitId units[] = {row.c, row.us, row.gb, row.ie, row.ca, row.au, row.nz, row.elsewhere};
        // The bound is the length of both arrays; the ten names across eight locales make 80 test
        // rows.
        for (int i = 0; i < 8; ++i)
            QTest::addRow("%s, %s", row.name, locales[i]) << locales[i] << row.name << units[i];
    }
}

// The region's unit comes first in every reading of typed input; the exact
// look-up stays the catalogue's.
void TestRegional::meaning()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(UnitId, unit);
    const Converter converter;
    const QLocale reader(locale);

    const QList<UnitMatch> typed = converter.lookupUnit(name, reader);
    // Guards the first() calls below, which must not be made on an empty list.
    QVERIFY(!typed.isEmpty());
    QCOMPARE(typed.first().unit.id(), unit);
    // Expected for each locale in the table, including "C" and "de_DE": the reading counts as
    // regional even where no Commonwealth unit is chosen.
    QCOMPARE(typed.first().kind, UnitMatch::Regional);
    // The match hands back the text as typed, so "quarts" stays plural and "pt" is not expanded.
    QCOMPARE(typed.first().input, name);

    const ParsedValue parsed = converter.parseValue(QStringLiteral("2 ") + name, reader);
    QVERIFY(parsed.isValid());
    QCOMPARE(parsed.value.unit().id(), unit);
    // Compared with == because QCOMPARE on doubles allows a small relative difference; 2 has an
    // exact binary form, so nothing may be lost in parsing.
    QVERIFY(parsed.value.number() == 2.0);
    QCOMPARE(parsed.names.size(), 1);
    QCOMPARE(parsed.names.first().kind, UnitMatch::Regional);
    // Parsing an amount and looking up the bare name must explain the choice with the same note.
    QCOMPARE(parsed.names.first().meaning, typed.first().meaning);

    const QList<UnitMatch> found = converter.findUnits(name, 3, reader);
    QCOMPARE(found.first().unit.id(), unit);

    // Locale-independent: the name as the catalogue holds it.
    QCOMPARE(converter.unit(name), Converter().unit(name));
    // Building a Value from a name takes no locale, so it has to agree with the exact look-up and
    // not with the reader's region.
    QCOMPARE(Value(2, name).unit(), converter.unit(name));
}

void TestRegional::explicitNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<UnitId>("unit");
    QTest::newRow("US cup") << "US cup" << Cup;
    QTest::newRow("metric cup") << "metric cup" << CupMetric;
    QTest::newRow("imperial pint") << "imperial pint" << PintImperial;
    QTest::newRow("US pint") << "US pint" << PintUSLiquid;
    QTest::newRow("imperial gallon") << "imperial gallon" << GallonImperial;
    QTest::newRow("US gallons") << "US gallons" << GallonUSLiquid;
    QTest::newRow("imperial fluid ounce") << "imperial fluid ounce" << FluidOunceImperial;
    QTest::newRow("US fluid ounces") << "US fluid ounces" << FluidOunce;
    // The rows from here show which constants are the metric units: Tablespoon, Teaspoon and Ton
    // carry no suffix, whereas the plain Cup above is the U.S. one.
    QTest::newRow("metric tablespoon") << "metric tablespoon" << Tablespoon;
    QTest::newRow("US tablespoon") << "US tablespoon" << TablespoonUS;
    QTest::newRow("metric teaspoons") << "metric teaspoons" << Teaspoon;
    QTest::newRow("short ton") << "short ton" << ShortTon;
    QTest::newRow("long tons") << "long tons" << LongTon;
    QTest::newRow("metric ton") << "metric ton" << Ton;
    QTest::newRow("tonne") << "tonne" << Ton;
    // Horsepower is the metric unit, also reached by "PS" and "CV". A bare "hp" is expected to
    // give MechanicalHorsepower in sameEverywhere_data(), so the two constants are easily swapped
    // by mistake.
    QTest::newRow("metric horsepower") << "metric horsepower" << Horsepower;
    QTest::newRow("PS") << "PS" << Horsepower;
    QTest::newRow("CV") << "CV" << Horsepower;
    QTest::newRow("mechanical horsepower") << "mechanical horsepower" << MechanicalHorsepower;
}

// The names that say which unit they mean read alike in every region.
void TestRegional::explicitNames()
{
    QFETCH(QString, name);
    QFETCH(UnitId, unit);
    const Converter converter;
    for (const char *locale : {"C", "en_US", "en_GB", "en_CA", "en_AU", "fr_FR"}) {
        const ParsedValue parsed = converter.parseValue(QStringLiteral("1 ") + name, QLocale(QLatin1String(locale)));
        // The locale is passed as the failure message because the row's tag holds just the name,
        // not the pass of the loop that failed.
        QVERIFY2(parsed.isValid(), locale);
        QCOMPARE(parsed.value.unit().id(), unit);
        // Read back as a rendered amount (no names), or by its name.
        QVERIFY2(parsed.names.isEmpty() || parsed.names.first().kind != UnitMatch::Regional, locale);
    }
}

// Without a locale of its own, a call reads as the default locale's region.
void TestRegional::defaultLocale()
{
    // Built before the default locale changes and used throughout, so the region has to be picked
    // up at each call, not when the Converter is constructed.
    const Converter converter;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCOMPARE(converter.parseValue(QStringLiteral("1 pint")).value.unit().id(), PintImperial);
    QCOMPARE(converter.lookupUnit(QStringLiteral("ton")).first().unit.id(), LongTon);
    QCOMPARE(converter.findUnits(QStringLiteral("gallon")).first().unit.id(), GallonImperial);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(converter.parseValue(QStringLiteral("1 pint")).value.unit().id(), PintUSLiquid);
    // The C locale reads a ton as the American short ton, as in the "ton" row of meaning_data().
    QLocale::setDefault(QLocale::c());
    QCOMPARE(converter.parseValue(QStringLiteral("1 ton")).value.unit().id(), ShortTon);
}

void TestRegional::renderedAmountsReadByRegion_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<UnitId>("unit");
    QTest::addColumn<UnitId>("renderedBy");
    // Texts that some unit renders ("3 cups" is the U.S. cup's, "2 pt" the
    // imperial pint's, "1 hp" the metric horsepower's) name a customary unit:
    // the region decides, and the unit that rendered it stays a candidate.
    QTest::newRow("cups, GB") << "en_GB" << "3 cups" << CupMetric << Cup;
    QTest::newRow("cups, US") << "en_US" << "3 cups" << Cup << Cup;
    QTest::newRow("pt, US") << "en_US" << "2 pt" << PintUSLiquid << PintImperial;
    QTest::newRow("pt, GB") << "en_GB" << "2 pt" << PintImperial << PintImperial;
    QTest::newRow("tons, C") << "C" << "5 tons" << ShortTon << Ton;
    QTest::newRow("hp, C") << "C" << "1 hp" << MechanicalHorsepower << Horsepower;
    QTest::newRow("horsepower, GB") << "en_GB" << "1 horsepower" << MechanicalHorsepower << Horsepower;
}

void TestRegional::renderedAmountsReadByRegion()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(UnitId, unit);
    QFETCH(UnitId, renderedBy);
    const Converter converter;
    const ParsedValue parsed = converter.parseValue(text, QLocale(locale));
    QVERIFY(parsed.isValid());
    QCOMPARE(parsed.value.unit().id(), unit);
    // Tests membership alone, leaving the order and number of candidates free. For "2 pt" in en_US
    // the value is in PintUSLiquid, while PintImperial must still be among the candidates.
    QVERIFY(parsed.candidates.contains(converter.unit(renderedBy)));
}

// Each note gives the size of the unit it took, as the unit converts it.
void TestRegional::notesGiveTheSize()
{
    const Converter converter;
    // The note must end in a bracketed figure with a point as decimal separator, even for de_DE; a
    // comma, a grouping mark or an exponent would not match. Capture 1 is the number and capture 2
    // its unit.
    const QRegularExpression size(QStringLiteral("\\(([0-9.]+) (mL|L|kg|W)\\)$"));
    // Splitting on spaces also cuts "fl oz" in two. The loop turns "fl" back into the whole name
    // and skips "oz", so each locale gets nine look-ups.
    const QStringList names = QStringLiteral("pint quart gallon fl oz cup tablespoon teaspoon ton hundredweight")
                                  .split(QLatin1Char(' '));
    int notes = 0;
    for (const char *locale : {"C", "en_GB", "en_CA", "en_AU", "en_NZ", "de_DE"}) {
        for (QString name : names) {
            if (name == QLatin1String("fl"))
                name = QStringLiteral("fl oz");
            else if (name == QLatin1String("oz"))
                continue;
            const UnitMatch match = converter.lookupUnit(name, QLocale(QLatin1String(locale))).first();
            const QRegularExpressionMatch figure = size.match(match.meaning);
            QVERIFY2(figure.hasMatch(), qPrintable(match.meaning));
            const QString unit = figure.captured(2);
            // Watt can be the fallback because the pattern admits just these four symbols.
            const UnitId shownIn = unit == QLatin1String("mL") ? Milliliter
                : unit == QLatin1String("L")                  ? Liter
                : unit == QLatin1String("kg")                 ? Kilogram
                                                              : Watt;
            const Value one = Value(1, match.unit).convertTo(shownIn);
            // Compares text, so the note must round as 'g' with six significant digits does: a
            // long ton of 1016.0469088 kg has to read "1016.05", and a metric cup of 250 mL "250",
            // without trailing zeros.
            QCOMPARE(figure.captured(1), QLocale::c().toString(one.number(), 'g', 6));
            ++notes;
        }
    }
    // Fails the test if the loops checked nothing, for example after the list of names was
    // emptied.
    QVERIFY(notes > 0);
}

void TestRegional::sameEverywhere_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<UnitId>("unit");
    QTest::newRow("hp") << "1 hp" << MechanicalHorsepower;
    QTest::newRow("horsepower") << "1 horsepower" << MechanicalHorsepower;
    // Letter case decides here: "Cal" and "Calories" are the food unit, a thousand times the "cal"
    // two rows below. Folding case in the look-up would break one of these rows.
    QTest::newRow("food Calories") << "500 Calories" << FoodCalorie;
    QTest::newRow("Cal") << "500 Cal" << FoodCalorie;
    QTest::newRow("small calorie") << "500 cal" << Calorie;
    QTest::newRow("gramme") << "1 gramme" << Gram;
    QTest::newRow("grammes") << "2 grammes" << Gram;
    QTest::newRow("kilogramme") << "1 kilogramme" << Kilogram;
    // The full stop belongs to the typed abbreviation and must not stop it from being read as
    // Pound.
    QTest::newRow("lbs.") << "3 lbs." << Pound;
    QTest::newRow("therm") << "1 therm" << ThermUS;
}

// Names with one meaning in typed input, whatever the region; "hp" and
// "horsepower" without a regional note, as Alias readings.
void TestRegional::sameEverywhere()
{
    QFETCH(QString, text);
    QFETCH(UnitId, unit);
    const Converter converter;
    for (const char *locale : {"C", "en_US", "en_GB", "de_DE", "fr_FR"}) {
        const ParsedValue parsed = converter.parseValue(text, QLocale(QLatin1String(locale)));
        QVERIFY2(parsed.isValid(), locale);
        QCOMPARE(parsed.value.unit().id(), unit);
        QVERIFY2(parsed.names.isEmpty() || parsed.names.first().kind != UnitMatch::Regional, locale);
        // The list may be empty, so first() is reached only after the isEmpty() test. Where a name
        // is reported, its note must be blank, unlike the regional readings, whose notes state a
        // size.
        QVERIFY2(parsed.names.isEmpty() || parsed.names.first().meaning.isEmpty(), locale);
    }
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestRegional)
#include "test_regional.moc"
