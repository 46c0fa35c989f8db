// Ranked matching of user input against the catalogue's names.
//
// Rows marked "full" need names that several categories share; they are
// skipped while only some categories are built.

#include "support/identifiers.h"

#include <tallimo/converter.h>

#include <QSet>
#include <QTest>

using namespace Tallimo;

// Tests two ways of finding a unit from text: Converter::findUnits(), whose ranked list also holds
// prefixes and close spellings, and Converter::lookupUnit(), which reads typed input by name,
// alias and letter case. Some tests take rows of input and expected answer from a _data slot;
// others walk the whole catalogue and hold both searches against what the categories and
// Converter::unit() answer. The tests share no state, as each one makes its own Converter. The
// match kind is declared a metatype because the rows carry it in a column of its own.
Q_DECLARE_METATYPE(Tallimo::UnitMatch::Kind)

class TestMatching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs slots by name: it runs ranked_data() first and then ranked() once for each
    // row, so a slot and its _data partner must be renamed together.
    void ranked_data();
    void ranked();
    void exactCandidatesFollowTheLookup();
    void everyNameInAnotherCase();
    void rankingIsOrdered_data();
    void rankingIsOrdered();
    void maxResults();
    void nothingMatches_data();
    void nothingMatches();
    void typedInput_data();
    void typedInput();
};

// Judges by the number of categories alone: with 24 the rows marked "full" are skipped, with 25 or
// more they run. Categories added later leave the answer true.
static bool fullCatalogue()
{
    return Converter().categories().size() >= 25;
}

// A row describes the best match and the whole list of exact ones; an empty list demands that no
// name equals the input as typed. What the distance counts depends on the kind: letters still to
// type for a prefix, edits for a close match, and 0 for an exact name or another case.
void TestMatching::ranked_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("input");
    QTest::addColumn<UnitId>("unit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<UnitMatch::Kind>("kind");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QList<UnitId>>("exact"); // every exact candidate, in order

    QTest::newRow("symbol") << false << "km" << Kilometer << "km" << UnitMatch::Exact << 0 << QList<UnitId>{Kilometer};
    QTest::newRow("name") << false << "miles" << Mile << "miles" << UnitMatch::Exact << 0 << QList<UnitId>{Mile};
    QTest::newRow("upper case") << false << "KM" << Kilometer << "km" << UnitMatch::OtherCase << 0 << QList<UnitId>{};
    QTest::newRow("mixed case") << false << "KiloMeter" << Kilometer << "kilometer" << UnitMatch::OtherCase << 0
                                << QList<UnitId>{};
    QTest::newRow("plain letters") << false << "angstrom" << Angstrom << "Angstrom" << UnitMatch::OtherCase << 0
                                   << QList<UnitId>{};
    // The input has the Greek letter U+03BC and the name the micro sign U+00B5. They look alike
    // but are different characters; Unicode case folding maps the second to the first, so the pair
    // is expected as another case.
    QTest::newRow("greek mu") << false << QString::fromUtf8("\u03bcm") << Micrometer << QString::fromUtf8("\u00b5m")
                              << UnitMatch::OtherCase << 0 << QList<UnitId>{};
    // The input has 7 of the name's 9 letters, so 2 are left to type.
    QTest::newRow("prefix") << false << "kilomet" << Kilometer << "kilometer" << UnitMatch::Prefix << 2
                            << QList<UnitId>{};
    // The space counts as well: "nautical mile" has 13 characters and 4 are typed, which leaves 9.
    QTest::newRow("prefix any case") << false << "NAUT" << NauticalMile << "nautical mile" << UnitMatch::Prefix
                                     << 9 << QList<UnitId>{};
    // Turning "re" into "er" costs one edit, not two: neighbouring letters that change places
    // count as a single slip.
    QTest::newRow("british spelling") << false << "kilometre" << Kilometer << "kilometer" << UnitMatch::Close << 1
                                      << QList<UnitId>{};
    QTest::newRow("missing letter") << false << "milimeter" << Millimeter << "millimeter" << UnitMatch::Close << 1
                                    << QList<UnitId>{};
    // One edit puts back the missing "e" (centimetre), the other swaps the last two letters
    // (centimeter).
    QTest::newRow("two slips") << false << "centimtre" << Centimeter << "centimeter" << UnitMatch::Close << 2
                               << QList<UnitId>{};
    QTest::newRow("swapped letters") << false << "yrad" << Yard << "yard" << UnitMatch::Close << 1 << QList<UnitId>{};
    // "i" becomes "e" (metre), then the last two letters swap (meter). Two edits are allowed at
    // five letters; nothingMatches_data() has "mtre", which is also two edits away but has four
    // letters and must find nothing.
    QTest::newRow("five letters, two slips") << false << "mitre" << Meter << "meter" << UnitMatch::Close << 2
                                             << QList<UnitId>{};

    // Units that share a symbol are listed in the order of their categories, so these rows also
    // pin that order: with time ahead of speed, "ms" would answer the millisecond first.
    QTest::newRow("ms: speed before time") << true << "ms" << MeterPerSecond << "ms" << UnitMatch::Exact << 0
                                           << QList<UnitId>{MeterPerSecond, Millisecond};
    QTest::newRow("g: gram before standard gravity") << true << "g" << Gram << "g" << UnitMatch::Exact << 0
                                                     << QList<UnitId>{Gram, StandardGravity};
    QTest::newRow("N: temperature, mass, force") << true << "N" << TemperatureNewton << "N" << UnitMatch::Exact << 0
                                                 << QList<UnitId>{TemperatureNewton, MassNewton, Newton};
    QTest::newRow("nm: length before energy") << true << "nm" << Nanometer << "nm" << UnitMatch::Exact << 0
                                              << QList<UnitId>{Nanometer, PhotonWavelength};
}

// Compares every field of the first match only. Of the rest it checks which units are exact and in
// what order, so a row does not break when the catalogue gains another prefix or close match
// further down.
void TestMatching::ranked()
{
    QFETCH(bool, full);
    QFETCH(QString, input);
    QFETCH(UnitId, unit);
    QFETCH(QString, name);
    QFETCH(UnitMatch::Kind, kind);
    QFETCH(int, distance);
    QFETCH(QList<UnitId>, exact);
    // QSKIP leaves the function for this row only; the other rows still run.
    if (full && !fullCatalogue())
        QSKIP("needs the full catalogue");

    // The temporary Converter is gone after this statement while the matches are read below, so a
    // result has to stay usable without the converter that made it.
    const QList<UnitMatch> matches = Converter().findUnits(input);
    // Must come before first(), which needs a list that is not empty; a failed QVERIFY returns
    // from the function.
    QVERIFY(!matches.isEmpty());
    const UnitMatch &best = matches.first();
    QCOMPARE(best.unit.id(), unit);
    QCOMPARE(best.name, name);
    QCOMPARE(best.kind, kind);
    QCOMPARE(best.distance, distance);
    QList<UnitId> exactIds;
    for (const UnitMatch &match : matches) {
        // Searches the whole list, not just its start, so an exact match that stands too far down
        // is still collected.
        if (match.kind == UnitMatch::Exact)
            exactIds.append(match.unit.id());
    }
    QCOMPARE(exactIds, exact);
}

// For every name of the catalogue the exact candidates are the units that
// the categories hold under it, in ascending category order, so the first
// candidate is what Converter::unit() answers; Converter::lookupUnit()
// answers the same units. A customary name that typed input reads by region
// ("pint", "hp") has the region's unit first instead, in both, and a name
// with a second meaning ("ch") lists that unit after the exact ones.
void TestMatching::exactCandidatesFollowTheLookup()
{
    const Converter converter;
    const QList<UnitCategory> categories = converter.categories();
    for (const UnitCategory &owner : categories) {
        // The owner only supplies names. A name that two categories hold is checked once under
        // each of them, with the same result.
        for (const QString &name : owner.allUnits()) {
            // The reference list, made without either search by asking each category in turn. For
            // "ms" it holds the speed unit and then the millisecond.
            QList<Unit> scan;
            for (const UnitCategory &category : categories) {
                if (category.unit(name).isValid())
                    scan.append(category.unit(name));
            }
            const QList<UnitMatch> matches = converter.findUnits(name);
            QList<Unit> exact;
            for (const UnitMatch &match : matches) {
                if (match.kind == UnitMatch::Exact) {
                    QCOMPARE(match.name, name);
                    exact.append(match.unit);
                }
            }
            const QList<UnitMatch> typedMatches = converter.lookupUnit(name);
            // A name from the catalogue must get at least one answer from lookupUnit(), as first()
            // needs one. If that answer is not exact, a reading by region or an alias has taken
            // the first place.
            const bool byRegion = typedMatches.first().kind != UnitMatch::Exact;
            if (byRegion)
                scan.removeAll(typedMatches.first().unit); // listed once, as the region's unit
            // Comparing the lists checks order and number too: a unit that is missing, listed
            // twice or out of place fails here.
            QVERIFY2(exact == scan, qPrintable(name));
            if (byRegion) {
                QVERIFY2(typedMatches.first().kind == UnitMatch::Regional
                             || typedMatches.first().kind == UnitMatch::Alias,
                         qPrintable(name));
                QVERIFY2(matches.first().unit == typedMatches.first().unit, qPrintable(name));
            } else {
                QVERIFY2(matches.first().unit == converter.unit(name), qPrintable(name));
            }
            // The lookup for typed input answers the same: no alias hides a name.
            QList<Unit> typed;
            // Turns true at the first match that is not exact and stays true. Exact, Exact, Alias
            // passes; Exact, Alias, Exact fails at the third, because after the exact names only
            // aliases may follow.
            bool pastExact = false;
            // With a reading by region, entry 0 is that unit, which is checked above and taken out
            // of the reference list, so the loop starts after it.
            for (int i = byRegion ? 1 : 0; i < typedMatches.size(); ++i) {
                const UnitMatch &match = typedMatches.at(i);
                pastExact |= match.kind != UnitMatch::Exact;
                QVERIFY2(pastExact ? match.kind == UnitMatch::Alias : match.kind == UnitMatch::Exact, qPrintable(name));
                if (!pastExact)
                    typed.append(match.unit);
            }
            QVERIFY2(typed == scan, qPrintable(name));
        }
    }
}

// Any name typed in upper case finds its unit, as exact (where the upper-case
// form is itself a name) or as another case.
void TestMatching::everyNameInAnotherCase()
{
    const Converter converter;
    for (const UnitCategory &category : converter.categories()) {
        for (const QString &name : category.allUnits()) {
            // Case mapping can change more than plain letters: the micro sign in "µm" becomes the
            // Greek capital mu, so the name is found again only if the search treats both as one
            // letter.
            const QString upper = name.toUpper();
            const Unit unit = category.unit(name);
            bool found = false;
            for (const UnitMatch &match : converter.findUnits(upper)) {
                // Looks for the unit anywhere in the list, as other units may share the upper-case
                // form: "mm" becomes "MM", which the megameter's "Mm" matches too. The first entry
                // for the unit decides, so finding it merely as a prefix or close match fails.
                if (match.unit == unit) {
                    found = match.kind == UnitMatch::Exact || match.kind == UnitMatch::OtherCase;
                    break;
                }
            }
            QVERIFY2(found, qPrintable(upper));
        }
    }
}

// Only inputs are given, since the rules hold for any result. Each input must match something,
// because rankingIsOrdered() refuses an empty list.
void TestMatching::rankingIsOrdered_data()
{
    QTest::addColumn<QString>("input");
    for (const char *input : {"m", "me", "meter", "MM", "mi", "k", "kilo", "inch", "metres", "foot", "ft", "yards"})
        QTest::newRow(input) << QString::fromUtf8(input);
}

// Kinds never go back, distances within a kind never decrease, and each
// unit stands once.
void TestMatching::rankingIsOrdered()
{
    QFETCH(QString, input);
    const QList<UnitMatch> matches = Converter().findUnits(input);
    QVERIFY(!matches.isEmpty());
    QSet<QPair<int, QString>> seen;
    for (int i = 0; i < matches.size(); ++i) {
        const UnitMatch &match = matches.at(i);
        QVERIFY(!match.unit.isNull());
        // A unit is told apart by id and symbol together; two entries clash only if both are
        // equal.
        QVERIFY2(!seen.contains(qMakePair(int(match.unit.id()), match.unit.symbol())), qPrintable(match.name));
        seen.insert(qMakePair(int(match.unit.id()), match.unit.symbol()));
        // The name reported must be one the unit's own category answers to, not merely the text
        // that was typed.
        QVERIFY(match.unit.category().hasUnit(match.name));
        if (i == 0)
            continue;
        const UnitMatch &before = matches.at(i - 1);
        // Compares the enumerators by value, so UnitMatch::Kind has to declare its kinds in the
        // order of their rank.
        QVERIFY(before.kind <= match.kind);
        // Distances are compared within one kind only, as letters left to type and edits are
        // different measures. Exact matches are left out because category order ranks them.
        if (before.kind == match.kind && match.kind != UnitMatch::Exact)
            QVERIFY(before.distance <= match.distance);
    }
}

void TestMatching::maxResults()
{
    const Converter converter;
    const QList<UnitMatch> all = converter.findUnits(QStringLiteral("m"));
    // With three matches or fewer, the limit of 3 below would cut nothing and prove nothing.
    QVERIFY(all.size() > 3);
    const QList<UnitMatch> three = converter.findUnits(QStringLiteral("m"), 3);
    QCOMPARE(three.size(), 3);
    // A limit has to cut the same ranking short, not produce another one.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(three.at(i).unit, all.at(i).unit);
        QCOMPARE(three.at(i).name, all.at(i).name);
    }
    // Zero means no results, not "no limit". A limit above the number of matches, as in the next
    // check, returns them all.
    QVERIFY(converter.findUnits(QStringLiteral("m"), 0).isEmpty());
    QCOMPARE(converter.findUnits(QStringLiteral("m"), 100000).size(), all.size());
}

void TestMatching::nothingMatches_data()
{
    QTest::addColumn<QString>("input");
    // Every name begins with the empty text, so without a rule of its own this input would match
    // the whole catalogue as a prefix.
    QTest::newRow("empty") << QString();
    QTest::newRow("far from every name") << "xqzwvjxq";
    // One letter that no name is or begins with: no close match either.
    QTest::newRow("one letter") << "x";
    // Four letters, two edits from the nearest names ("meter" and "mile",
    // "pounds"): too far at that length.
    QTest::newRow("four letters, two slips") << "mtre";
    QTest::newRow("four letters, two missing") << "pnds";
}

void TestMatching::nothingMatches()
{
    QFETCH(QString, input);
    QVERIFY(Converter().findUnits(input).isEmpty());
}

// A row's kind holds for every unit it lists. Pairs that differ only in case or spacing, such as
// "PS" and "ps", guard against an alias taking over a name.
void TestMatching::typedInput_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QList<UnitId>>("units"); // every candidate, in order
    QTest::addColumn<UnitMatch::Kind>("kind");

    // Some inputs have characters outside ASCII, which take several bytes in UTF-8; fromUtf8()
    // makes each of them one character again.
    const auto row = [](const char *name, bool full, const char *input, QList<UnitId> units, UnitMatch::Kind kind) {
        QTest::newRow(name) << full << QString::fromUtf8(input) << units << kind;
    };
    row("exact", false, "km", {Kilometer}, UnitMatch::Exact);
    // findUnits() reports this same input as a close match with one edit; lookupUnit() knows the
    // spelling as an alias.
    row("British spelling", false, "kilometre", {Kilometer}, UnitMatch::Alias);
    row("British plural", false, "millimetres", {Millimeter}, UnitMatch::Alias);
    row("another case", false, "Km", {Kilometer}, UnitMatch::OtherCase);
    // Aliases are compared without case as well, and the result is then reported as another case,
    // not as an alias.
    row("British spelling in another case", false, "KILOMETRE", {Kilometer}, UnitMatch::OtherCase);
    row("another case, several units", false, "MM", {Megameter, Millimeter}, UnitMatch::OtherCase);
    // With no units expected, the kind is compared with nothing; Exact here just makes
    // typedInput() leave out its last check.
    row("nothing", false, "xqzwvjxq", {}, UnitMatch::Exact);
    row("empty", false, "", {}, UnitMatch::Exact);
    row("L", true, "L", {Liter}, UnitMatch::Alias);
    row("mL", true, "mL", {Milliliter}, UnitMatch::Alias);
    row("cL", true, "cL", {Centiliter}, UnitMatch::Alias);
    row("dL", true, "dL", {Deciliter}, UnitMatch::Alias);
    row("hL", true, "hL", {Hectoliter}, UnitMatch::Alias);
    row("kL", true, "kL", {Kiloliter}, UnitMatch::Alias);
    // "mL" and "ML" are both aliases and differ only in case, by a factor of 1,000,000,000. An
    // alias must therefore be tried as typed before case is ignored.
    row("ML", true, "ML", {Megaliter}, UnitMatch::Alias);
    row("millilitres", true, "millilitres", {Milliliter}, UnitMatch::Alias);
    row("cubic metres", true, "cubic metres", {CubicMeter}, UnitMatch::Alias);
    row("kilometres per litre", true, "kilometres per litre", {KilometerPerLiter}, UnitMatch::Alias);
    row("celsius", true, "celsius", {Celsius}, UnitMatch::Alias);
    row("fahrenheit", true, "fahrenheit", {Fahrenheit}, UnitMatch::Alias);
    row("kelvin", true, "kelvin", {Kelvin}, UnitMatch::Exact);
    row("degC", true, "degC", {Celsius}, UnitMatch::Alias);
    row("degF", true, "degF", {Fahrenheit}, UnitMatch::Alias);
    row("degK", true, "degK", {Kelvin}, UnitMatch::Alias);
    row("deg C", true, "deg C", {Celsius}, UnitMatch::Alias);
    row("deg F", true, "deg F", {Fahrenheit}, UnitMatch::Alias);
    // U+00BA looks like the degree sign U+00B0 but is another character.
    row("ordinal indicator", true, "\u00baF", {Fahrenheit}, UnitMatch::Alias);
    row("ha, the hectare's own symbol", true, "ha", {SquareHectometer}, UnitMatch::Exact);
    // The frequency first; the angular speed of the same name after it.
    row("rpm", true, "rpm", {RevolutionPerMinute, AngularRevolutionPerMinute}, UnitMatch::Alias);
    // Read as a pressure: one kilogram-force on a square centimetre is the technical atmosphere,
    // so the row with "kgf" below expects the same unit.
    row("kg/cm2", true, "kg/cm2", {TechnicalAtmosphere}, UnitMatch::Alias);
    row("kgf/cm²", true, "kgf/cm\u00b2", {TechnicalAtmosphere}, UnitMatch::Alias);
    row("KB", true, "KB", {Kilobyte}, UnitMatch::Alias);
    row("kB", true, "kB", {Kilobyte}, UnitMatch::Exact);
    row("usd", true, "usd", {Usd}, UnitMatch::Alias);
    row("ft^2", true, "ft^2", {SquareFoot}, UnitMatch::Alias);
    row("ft2", true, "ft2", {SquareFoot}, UnitMatch::Alias);
    row("in2", true, "in2", {SquareInch}, UnitMatch::Alias);
    row("mi^2", true, "mi^2", {SquareMile}, UnitMatch::Alias);
    row("ft3", true, "ft3", {CubicFoot}, UnitMatch::Alias);
    row("in^3", true, "in^3", {CubicInch}, UnitMatch::Alias);
    row("cm3", true, "cm3", {CubicCentimeter}, UnitMatch::Exact);
    row("kg/m3", true, "kg/m3", {KilogramPerCubicMeter}, UnitMatch::Alias);
    row("L/100km", true, "L/100km", {LiterPer100Kilometers}, UnitMatch::Alias);
    row("l/100km", true, "l/100km", {LiterPer100Kilometers}, UnitMatch::Alias);
    // The catalogue's own name has a space before "km"; the two rows above leave it out and so are
    // aliases.
    row("L/100 km", true, "L/100 km", {LiterPer100Kilometers}, UnitMatch::Exact);
    row("the arc minute's mark stays", true, "'", {AngleMinute}, UnitMatch::Exact);
    row("hr", true, "hr", {Hour}, UnitMatch::Alias);
    row("hrs", true, "hrs", {Hour}, UnitMatch::Alias);
    row("mins", true, "mins", {Minute}, UnitMatch::Alias);
    row("sec", true, "sec", {Second}, UnitMatch::Alias);
    row("yrs", true, "yrs", {Year}, UnitMatch::Alias);
    // Only case separates this from "kN" further down, which must stay an exact name of the two
    // kilonewtons.
    row("kn", true, "kn", {Knot}, UnitMatch::Alias);
    row("kts", true, "kts", {Knot}, UnitMatch::Alias);
    row("km/hr", true, "km/hr", {KilometerPerHour}, UnitMatch::Alias);
    row("mi/h", true, "mi/h", {MilePerHour}, UnitMatch::Alias);
    row("food Calorie", true, "Cal", {FoodCalorie}, UnitMatch::Exact);
    row("the calorie stays", true, "cal", {Calorie}, UnitMatch::Exact);
    row("kilonewton stays", true, "kN", {MassKilonewton, Kilonewton}, UnitMatch::Exact);
    row("mcg", true, "mcg", {Microgram}, UnitMatch::Alias);
    row("micron", true, "micron", {Micrometer}, UnitMatch::Alias);
    row("cc", true, "cc", {CubicCentimeter}, UnitMatch::Alias);
    row("sqft", true, "sqft", {SquareFoot}, UnitMatch::Alias);
    row("metric ton", true, "metric ton", {Ton}, UnitMatch::Alias);
    row("Mbit", true, "Mbit", {Megabit}, UnitMatch::Alias);
    row("Kibit", true, "Kibit", {Kibibit}, UnitMatch::Alias);
    row("kbit", true, "kbit", {Kilobit}, UnitMatch::Alias);
    row("bit stays", true, "bit", {Bit}, UnitMatch::Exact);
    row("kgf", true, "kgf", {Kilopond}, UnitMatch::Alias);
    row("PS", true, "PS", {Horsepower}, UnitMatch::Alias);
    row("picosecond stays", true, "ps", {Picosecond}, UnitMatch::Exact);
    row("Mach", true, "Mach", {Mach}, UnitMatch::Alias);
    row("kOhm", true, "kOhm", {Kiloohm}, UnitMatch::Alias);
    row("Ohm", true, "Ohm", {Ohm}, UnitMatch::Alias);
    // U+2126 is the ohm sign, a different character from the Greek capital omega U+03A9 that looks
    // the same.
    row("ohm sign", true, "M\u2126", {Megaohm}, UnitMatch::Alias);
    row("kilohm", true, "kilohms", {Kiloohm}, UnitMatch::Alias);
    row("megohm", true, "megohm", {Megaohm}, UnitMatch::Alias);
    // The prefix keeps its case when the ohm is written out: "Mohm" was taken
    // as the milliohm, a billion times too small.
    row("Mohm", true, "Mohm", {Megaohm}, UnitMatch::Alias);
    row("mohm", true, "mohm", {Milliohm}, UnitMatch::Alias);
    // No alias is spelled this way, so case is ignored, and both "Mohm" and "mohm" fit. The lookup
    // lists both units instead of choosing one; "KOHM" below fits a single unit.
    row("ohm written out in another case, two units", true, "MOHM", {Megaohm, Milliohm}, UnitMatch::OtherCase);
    row("ohm written out in another case, one unit", true, "KOHM", {Kiloohm}, UnitMatch::OtherCase);
    row("N/m2", true, "N/m2", {Pascal}, UnitMatch::Alias);
    row("lbf/in^2", true, "lbf/in^2", {PoundForcePerSquareInch}, UnitMatch::Alias);
    row("light year", true, "light years", {LightYear}, UnitMatch::Alias);
    row("kilo", true, "kilo", {Kilogram}, UnitMatch::Alias);
    row("kgs", true, "kgs", {Kilogram}, UnitMatch::Alias);
    row("gm is the gram, not the gigameter", true, "gm", {Gram}, UnitMatch::Alias);
    row("gigameter stays", true, "Gm", {Gigameter}, UnitMatch::Exact);
    row("ltr", true, "ltr", {Liter}, UnitMatch::Alias);
    row("kms", true, "kms", {Kilometer}, UnitMatch::Alias);
    row("sqm", true, "sqm", {SquareMeter}, UnitMatch::Alias);
    row("msec", true, "msec", {Millisecond}, UnitMatch::Alias);
    row("\u00b5sec", true, "\u00b5sec", {Microsecond}, UnitMatch::Alias);
    row("US fl oz", true, "US fl oz", {FluidOunce}, UnitMatch::Alias);
    // A cubic centimetre is a millilitre, so this density is answered by the unit per millilitre.
    row("g/cm3", true, "g/cm3", {GramPerMilliliter}, UnitMatch::Alias);
    row("g/cm\u00b3", true, "g/cm\u00b3", {GramPerMilliliter}, UnitMatch::Alias);
    row("g/L", true, "g/L", {GramPerLiter}, UnitMatch::Alias);
    row("g/mL", true, "g/mL", {GramPerMilliliter}, UnitMatch::Alias);
    row("kg/L", true, "kg/L", {KilogramPerLiter}, UnitMatch::Alias);
    row("km/L", true, "km/L", {KilometerPerLiter}, UnitMatch::Alias);
    row("kW\u00b7h", true, "kW\u00b7h", {KilowattHour}, UnitMatch::Alias);
    row("US gallons", true, "US gallons", {GallonUSLiquid}, UnitMatch::Alias);
    row("UK gal", true, "UK gal", {GallonImperial}, UnitMatch::Alias);
    row("imp pt", true, "imp pt", {PintImperial}, UnitMatch::Alias);
    row("US cup", true, "US cup", {Cup}, UnitMatch::Alias);
    row("barrel", true, "barrel", {OilBarrel}, UnitMatch::Alias);
    row("cu m", true, "cu m", {CubicMeter}, UnitMatch::Alias);
    row("cu mi stays", true, "cu mi", {CubicMile}, UnitMatch::Exact);
    row("ozt", true, "ozt", {TroyOunce}, UnitMatch::Alias);
    row("wk", true, "wk", {Week}, UnitMatch::Alias);
    row("centigrade", true, "degrees centigrade", {Celsius}, UnitMatch::Alias);
    row("\u00b0K", true, "\u00b0K", {Kelvin}, UnitMatch::Alias);
    row("mi/gal", true, "mi/gal", {MilePerUsGallon}, UnitMatch::Alias);
    row("degree sign apart", true, "\u00b0 C", {Celsius}, UnitMatch::Alias);
    row("kmph", true, "kmph", {KilometerPerHour}, UnitMatch::Alias);
    row("floz", true, "floz", {FluidOunce}, UnitMatch::Alias);
    row("mD", true, "mD", {MilliDarcy}, UnitMatch::Alias);
}

// Typed input finds the exact name first, then an input alias, then a name
// in another letter case; an alias is never a name of the catalogue.
void TestMatching::typedInput()
{
    QFETCH(bool, full);
    QFETCH(QString, input);
    QFETCH(QList<UnitId>, units);
    QFETCH(UnitMatch::Kind, kind);
    if (full && !fullCatalogue())
        QSKIP("needs the full catalogue");

    const Converter converter;
    const QList<UnitMatch> matches = converter.lookupUnit(input);
    QList<UnitId> ids;
    for (const UnitMatch &match : matches) {
        ids.append(match.unit.id());
        QCOMPARE(match.kind, kind);
        // The match keeps the text as typed beside the catalogue's name: for "kilometre" the input
        // stays so, while the name must be one the category has.
        QCOMPARE(match.input, input);
        QVERIFY(match.unit.category().hasUnit(match.name));
    }
    // For an input without matches the loop above checks nothing, so this comparison alone catches
    // a unit that is missing.
    QCOMPARE(ids, units);
    // Converter::unit() answers names only. If an alias or another spelling in these rows became a
    // name of the catalogue, it would fail here.
    if (kind != UnitMatch::Exact)
        QVERIFY(converter.unit(input).isNull());
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestMatching)
#include "test_matching.moc"
