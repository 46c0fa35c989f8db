/*
 * Checks the voltage, current and resistance units, whose members are mostly one base unit under
 * the metric prefixes. The tables therefore concentrate on what prefixes make fragile: symbols
 * that differ only in case, look-alike characters for micro and ohm, and short names that exist
 * for some prefixes only. Each _data slot supplies the rows for the slot it is named after. Lookup
 * is tested twice, once inside a given category and once through the converter across all
 * categories, because a name can be unambiguous in the first and contested in the second.
 */
#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

class TestElectrical : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categories_data();
    void categories();
    void categoryByName_data();
    void categoryByName();
    void lookup_data();
    void lookup();
    void converterLookup_data();
    void converterLookup();
    void unitTexts_data();
    void unitTexts();
    void conversion_data();
    void conversion();
    void rendering_data();
    void rendering();
};

// The Greek capital letter, U+03A9, from which the expected resistance symbols are built. The
// separate ohm sign, U+2126, looks the same but is a different character, and the lookup rows
// expect it to find nothing.
static const QString omega = QStringLiteral("\u03a9");

// Symbols and identifiers are matched lists built from the same prefix series. Voltage has one
// unit beyond the series, so stV is appended to the symbols and the identifier range runs on to
// Statvolt; extending only one of the two would put the lists out of step.
void TestElectrical::categories_data()
{
    categoryColumns();

    // The giga, mega and kilo members are registered before the default unit.
    QTest::newRow("voltage") << VoltageCategory << "Voltage"
                             << seriesSymbols(QStringLiteral("V")) + QStringList{"stV"} << idRange(Yottavolt, Statvolt)
                             << QStringList{"GV", "MV", "kV", "V"} << Volt;
    QTest::newRow("current") << ElectricalCurrentCategory << "ElectricalCurrent"
                             << seriesSymbols(QStringLiteral("A")) << idRange(Yottaampere, Yoctoampere)
                             << QStringList{"GA", "MA", "kA", "A"} << Ampere;
    // The category's name is plain "Resistance" although its identifier says ElectricalResistance,
    // whereas current keeps the long form in both.
    QTest::newRow("resistance") << ElectricalResistanceCategory << "Resistance" << seriesSymbols(omega)
                                << idRange(Yottaohm, Yoctoohm)
                                << QStringList{"G" + omega, "M" + omega, "k" + omega, omega}
                                << Ohm;
}

void TestElectrical::categories()
{
    QFETCH(CategoryId, category);
    QFETCH(QString, name);
    QFETCH(QStringList, units);
    QFETCH(QList<UnitId>, ids);
    QFETCH(QStringList, common);
    QFETCH(UnitId, defaultUnit);
    CHECK_CATEGORY(category, name, name, units, ids, common, defaultUnit);
}

void TestElectrical::categoryByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<CategoryId>("category");

    QTest::newRow("one word") << "ElectricalCurrent" << ElectricalCurrentCategory;
    // Category names are matched as written, so a space inside the name makes it unknown.
    QTest::newRow("two words") << "Electrical Current" << InvalidCategory;
    QTest::newRow("Resistance") << "Resistance" << ElectricalResistanceCategory;
    QTest::newRow("Voltage") << "Voltage" << VoltageCategory;
}

void TestElectrical::categoryByName()
{
    QFETCH(QString, name);
    QFETCH(CategoryId, category);
    // A failed lookup still returns a category object, and its id has to be InvalidCategory; the
    // row for "Electrical Current" depends on that.
    QCOMPARE(Converter().category(name).id(), category);
}

void TestElectrical::lookup_data()
{
    QTest::addColumn<CategoryId>("category");
    lookupColumns();

    const CategoryId voltage = VoltageCategory;
    const CategoryId current = ElectricalCurrentCategory;
    const CategoryId resistance = ElectricalResistanceCategory;
    QTest::newRow("EV") << voltage << "EV" << Exavolt;
    // The electronvolt belongs to energy. Ignoring case here would turn eV into the exavolt, a
    // unit 1e18 times the volt.
    QTest::newRow("no eV") << voltage << "eV" << InvalidUnit;
    QTest::newRow("micro volt") << voltage << "\u00b5V" << Microvolt;
    // The micro prefix may be typed as the micro sign U+00B5 or as a plain u, and both find the
    // same unit.
    QTest::newRow("ascii micro volt") << voltage << "uV" << Microvolt;
    QTest::newRow("statvolts") << voltage << "statvolts" << Statvolt;
    QTest::newRow("PA") << current << "PA" << Petaampere;
    QTest::newRow("no Pa") << current << "Pa" << InvalidUnit;
    // Case alone separates mega from milli, a factor of 1e9 between MA and mA.
    QTest::newRow("MA") << current << "MA" << Megaampere;
    QTest::newRow("mA") << current << "mA" << Milliampere;
    QTest::newRow("amp") << current << "amp" << Ampere;
    QTest::newRow("amps") << current << "amps" << Ampere;
    QTest::newRow("milliamp") << current << "milliamp" << Milliampere;
    QTest::newRow("picoamps") << current << "picoamps" << Picoampere;
    // The short "amp" forms exist for the bare unit and for milli, micro, nano and pico. Kilo and
    // femto lie outside that group and answer only to the full "ampere" spelling.
    QTest::newRow("no kiloamp") << current << "kiloamp" << InvalidUnit;
    QTest::newRow("no femtoamp") << current << "femtoamp" << InvalidUnit;
    QTest::newRow("yottaampere") << current << "yottaampere" << Yottaampere;
    QTest::newRow("micro sign") << current << "\u00b5A" << Microampere;
    // The Greek letter mu, U+03BC, is not folded into the micro sign, so text that looks right can
    // still find nothing.
    QTest::newRow("greek mu") << current << "\u03bcA" << InvalidUnit;
    QTest::newRow("k omega") << resistance << "k\u03a9" << Kiloohm;
    QTest::newRow("k ohm sign") << resistance << "k\u2126" << InvalidUnit;
    QTest::newRow("ohm sign") << resistance << "\u2126" << InvalidUnit;
    QTest::newRow("kiloohm") << resistance << "kiloohm" << Kiloohm;
    // The contracted spelling with a single o is not a name; the prefix is joined to "ohm"
    // unchanged.
    QTest::newRow("no kilohm") << resistance << "kilohm" << InvalidUnit;
    QTest::newRow("u omega") << resistance << "u\u03a9" << Microohm;
    QTest::newRow("ohms") << resistance << "ohms" << Ohm;
}

void TestElectrical::lookup()
{
    QFETCH(CategoryId, category);
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(Converter().category(category), name, id);
}

// Names that differ from other categories' names only in case: the
// converter's scan over all categories answers these units.
void TestElectrical::converterLookup_data()
{
    // No category column is added, since these names go to the converter as a whole.
    lookupColumns();

    QTest::newRow("PA") << "PA" << Petaampere;
    QTest::newRow("MA") << "MA" << Megaampere;
    QTest::newRow("mA") << "mA" << Milliampere;
    QTest::newRow("EV") << "EV" << Exavolt;
    // Shows that the name is missing everywhere, not just in the current category.
    QTest::newRow("kiloamp") << "kiloamp" << InvalidUnit;
    QTest::newRow("k ohm sign") << "k\u2126" << InvalidUnit;
}

void TestElectrical::converterLookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_CONVERTER_ANSWERS(name, id);
}

void TestElectrical::unitTexts_data()
{
    unitColumns();

    QTest::newRow("yottavolt") << Yottavolt << "YV" << "yottavolts" << 1e24 << "yottavolt;yottavolts;YV";
    QTest::newRow("volt") << Volt << "V" << "volts" << 1.0 << "volt;volts;V";
    // The one multiplier in this table that is not a power of ten: 1 stV is 299.792458 V.
    QTest::newRow("statvolt") << Statvolt << "stV" << "statvolts" << 299.792458 << "statvolt;statvolts;stV";
    QTest::newRow("exaampere") << Exaampere << "EA" << "exaamperes" << 1e18 << "exaampere;exaamperes;EA";
    QTest::newRow("decaampere") << Decaampere << "daA" << "decaamperes" << 1e1 << "decaampere;decaamperes;daA";
    // The short names come before the full ones in the expected list, and the symbol comes last.
    QTest::newRow("ampere") << Ampere << "A" << "amperes" << 1.0 << "amp;amps;ampere;amperes;A";
    QTest::newRow("milliampere") << Milliampere << "mA" << "milliamperes" << 1e-3
                                 << "milliamp;milliamps;milliampere;milliamperes;mA";
    // The longest list, with six names: two short, two full, and the symbol in both its micro sign
    // and plain u spellings.
    QTest::newRow("microampere") << Microampere << "\u00b5A" << "microamperes" << 1e-6
                                 << "microamp;microamps;microampere;microamperes;\u00b5A;uA";
    QTest::newRow("nanoampere") << Nanoampere << "nA" << "nanoamperes" << 1e-9
                                << "nanoamp;nanoamps;nanoampere;nanoamperes;nA";
    QTest::newRow("picoampere") << Picoampere << "pA" << "picoamperes" << 1e-12
                                << "picoamp;picoamps;picoampere;picoamperes;pA";
    QTest::newRow("femtoampere") << Femtoampere << "fA" << "femtoamperes" << 1e-15 << "femtoampere;femtoamperes;fA";
    QTest::newRow("kiloohm") << Kiloohm << "k\u03a9" << "kiloohms" << 1e3 << "kiloohm;kiloohms;k\u03a9";
    QTest::newRow("microohm") << Microohm << "\u00b5\u03a9" << "microohms" << 1e-6
                              << "microohm;microohms;\u00b5\u03a9;u\u03a9";
    QTest::newRow("yoctoohm") << Yoctoohm << "y\u03a9" << "yoctoohms" << 1e-24 << "yoctoohm;yoctoohms;y\u03a9";
}

void TestElectrical::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    // Taking the category from the unit lets one table cover voltage, current and resistance
    // together.
    CHECK_UNIT(Converter().unit(id).category(), id, symbol, description, multiplier, names);
}

void TestElectrical::conversion_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<UnitId>("from");
    // Giving the target as a name makes each row exercise lookup and conversion together, while
    // the source stays an identifier.
    QTest::addColumn<QString>("to"); // a name in the category; empty for the default unit
    QTest::addColumn<double>("expected");

    QTest::newRow("stV to V") << 1.0 << Statvolt << "V" << 299.792458;
    // The expected value is not a round 1000 because 1e-3 and 1e-6 have no exact binary form; the
    // last digit is rounding in double arithmetic.
    QTest::newRow("mA to \u00b5A") << 1.0 << Milliampere << "microamperes" << 1000.0000000000001;
    QTest::newRow("GV to MV") << 1.0 << Gigavolt << "MV" << 1000.0;
    QTest::newRow("k\u03a9 to \u03a9") << 4.7 << Kiloohm << "ohm" << 4700.0;
    QTest::newRow("amps to default") << 2.0 << Kiloampere << "" << 2000.0;
}

void TestElectrical::conversion()
{
    QFETCH(double, number);
    QFETCH(UnitId, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERTED_BY_NAME(Value(number, from), to, expected);
}

void TestElectrical::rendering_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<UnitId>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");

    QTest::newRow("one kiloohm") << 1.0 << Kiloohm << "1 kiloohm" << "1 k\u03a9";
    // Any amount shown other than 1 takes the plural, fractions included, while the symbol never
    // changes with the amount.
    QTest::newRow("kiloohms") << 4.7 << Kiloohm << "4.7 kiloohms" << "4.7 k\u03a9";
    QTest::newRow("one yottaampere") << 1.0 << Yottaampere << "1 yottaampere" << "1 YA";
    QTest::newRow("amperes") << 2.0 << Ampere << "2 amperes" << "2 A";
    QTest::newRow("statvolts") << 2.5 << Statvolt << "2.5 statvolts" << "2.5 stV";
}

void TestElectrical::rendering()
{
    QFETCH(double, number);
    QFETCH(UnitId, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    CHECK_RENDERS(Value(number, unit), text, symbolText);
}

// The macro supplies main, so this source builds into a test program of its own and cannot be
// linked with another that does the same.
QTEST_GUILESS_MAIN(TestElectrical)
#include "test_electrical.moc"
