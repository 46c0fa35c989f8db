/*
 * Checks the force units of the catalogue through the public converter: their order, names, sizes,
 * conversions and rendered texts. Qt Test runs each private slot as a test, and a slot with a twin
 * ending in _data runs once for each row the twin adds, fetching the row's columns by name. No
 * state passes between tests, because force() builds a new converter on each call. The expected
 * figures are written as literals, so they do not depend on the code they check.
 */
#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

class TestForce : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitsInRegistrationOrder();
    void mostCommonUnits();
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

// Returned by value from a converter that is gone when the call ends, so the tests also rely on a
// category staying usable without its converter.
static UnitCategory force()
{
    return Converter().category(ForceCategory);
}

void TestForce::unitsInRegistrationOrder()
{
    CHECK_HEADER(ForceCategory, QStringLiteral("Force"), QStringLiteral("Force"));
    // Splitting at single spaces works because no force symbol contains one. The list has 25
    // entries, 21 from yotta to yocto and then four units outside the series, and it is checked
    // against the ids from Yottanewton to Poundal, so a unit added to the category means changing
    // the list too.
    const QStringList expected = QStringLiteral("YN ZN EN PN TN GN MN kN hN daN N dN cN mN \u00b5N nN pN fN aN zN yN "
                                                "dyn kp lbf pdl")
                                     .split(QLatin1Char(' '));
    CHECK_UNIT_ORDER(force(), expected, idRange(Yottanewton, Poundal));
}

void TestForce::mostCommonUnits()
{
    // The kilonewton is registered before the default unit and so comes first.
    CHECK_COMMON_UNITS(force(), QStringList({QStringLiteral("kN"), QStringLiteral("N")}), Newton);
}

void TestForce::lookup_data()
{
    lookupColumns();

    QTest::newRow("N") << "N" << Newton;
    QTest::newRow("newton") << "newton" << Newton;
    QTest::newRow("kN") << "kN" << Kilonewton;
    QTest::newRow("kilonewtons") << "kilonewtons" << Kilonewton;
    // Case carries meaning in this category, where MN and mN are different units, so a name in the
    // wrong case has to find nothing rather than a near match.
    QTest::newRow("lower-case n") << "n" << InvalidUnit;
    QTest::newRow("upper-case KN") << "KN" << InvalidUnit;
    QTest::newRow("daN") << "daN" << Decanewton;
    QTest::newRow("micro sign") << "\u00b5N" << Micronewton;
    QTest::newRow("ascii micro") << "uN" << Micronewton;
    // U+03BC looks like the micro sign U+00B5 but is another character; the micro sign and the
    // ASCII u are the accepted spellings.
    QTest::newRow("greek mu") << "\u03bcN" << InvalidUnit;
    QTest::newRow("kilogram-force") << "kilogram-force" << Kilopond;
    QTest::newRow("kiloponds") << "kiloponds" << Kilopond;
    QTest::newRow("pound-force") << "pound-force" << PoundForce;
    QTest::newRow("lbf") << "lbf" << PoundForce;
    QTest::newRow("no plural pound-forces") << "pound-forces" << InvalidUnit;
    QTest::newRow("dynes") << "dynes" << Dyne;
    QTest::newRow("pdl") << "pdl" << Poundal;
}

void TestForce::lookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(force(), name, id);
}

// Names that only force holds, so the converter's scan over all categories
// answers the force unit.
void TestForce::converterLookup_data()
{
    lookupColumns();

    QTest::newRow("kilonewtons") << "kilonewtons" << Kilonewton;
    QTest::newRow("meganewton") << "meganewton" << Meganewton;
    QTest::newRow("dyn") << "dyn" << Dyne;
    QTest::newRow("kilogram-force") << "kilogram-force" << Kilopond;
}

void TestForce::converterLookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_CONVERTER_ANSWERS(name, id);
}

void TestForce::unitTexts_data()
{
    unitColumns();

    QTest::newRow("yotta") << Yottanewton << "YN" << "yottanewtons" << 1e24 << "yottanewton;yottanewtons;YN";
    QTest::newRow("kilo") << Kilonewton << "kN" << "kilonewtons" << 1e3 << "kilonewton;kilonewtons;kN";
    QTest::newRow("unprefixed") << Newton << "N" << "newtons" << 1.0 << "newton;newtons;N";
    QTest::newRow("micro") << Micronewton << "\u00b5N" << "micronewtons" << 1e-6
                           << "micronewton;micronewtons;\u00b5N;uN";
    QTest::newRow("yocto") << Yoctonewton << "yN" << "yoctonewtons" << 1e-24 << "yoctonewton;yoctonewtons;yN";
    QTest::newRow("dyne") << Dyne << "dyn" << "dynes" << 1e-05 << "dyne;dynes;dyn";
    QTest::newRow("kilopond") << Kilopond << "kp" << "kiloponds" << 9.80665 << "kilogram-force;kilopond;kiloponds;kp";
    QTest::newRow("pound-force") << PoundForce << "lbf" << "pound-force" << 4.4482216152605 << "pound-force;lbf";
    // One pound accelerated by one foot per second squared: 0.45359237 * 0.3048 = 0.138254954376
    // newtons.
    QTest::newRow("poundal") << Poundal << "pdl" << "poundals" << 0.138254954376 << "poundal;poundals;pdl";
}

void TestForce::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    CHECK_UNIT(force(), id, symbol, description, multiplier, names);
}

void TestForce::conversion_data()
{
    conversionColumns();

    // The double nearest to 1e-05 lies slightly above it, so 1 / 1e-05 comes out just short of
    // 100000. The literal holds that quotient.
    QTest::newRow("N to dyn") << 1.0 << "N" << "dyn" << 99999.99999999999;
    QTest::newRow("lbf to pdl") << 1.0 << "lbf" << "pdl" << 32.17404855643044;
    QTest::newRow("kp to N") << 1.0 << "kilogram-force" << "N" << 9.80665;
    QTest::newRow("kN to N") << 2.0 << "kN" << "newtons" << 2000.0;
    QTest::newRow("YN to yN") << 1.0 << "YN" << "yN" << 1e48;
    // 3 * 9.80665 = 29.41995, so without a named target the result is in newtons.
    QTest::newRow("to default") << 3.0 << "kp" << "" << 29.41995;
}

void TestForce::conversion()
{
    // The source unit comes from this category: across the catalogue several
    // force names ("N", "kN") answer units of earlier categories.
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(force(), number, from, to, expected);
}

void TestForce::rendering_data()
{
    renderingColumns();

    QTest::newRow("one newton") << 1.0 << "N" << "1 newton" << "1 N";
    QTest::newRow("newtons") << 2.5 << "N" << "2.5 newtons" << "2.5 N";
    QTest::newRow("one kilonewton") << 1.0 << "kN" << "1 kilonewton" << "1 kN";
    // This unit has one wording for every count: 1, 2 and 2.5 all read "pound-force", matching the
    // lookup row that rejects "pound-forces".
    QTest::newRow("one pound-force") << 1.0 << "lbf" << "1 pound-force" << "1 lbf";
    QTest::newRow("two pound-force") << 2.0 << "lbf" << "2 pound-force" << "2 lbf";
    QTest::newRow("real pound-force") << 2.5 << "lbf" << "2.5 pound-force" << "2.5 lbf";
    QTest::newRow("kiloponds") << 3.0 << "kp" << "3 kiloponds" << "3 kp";
}

void TestForce::rendering()
{
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    // The unit is found by its symbol first, so a broken lookup shows up here as a rendering
    // failure too.
    CHECK_RENDERS(Value(number, force().unit(unit)), text, symbolText);
}

QTEST_GUILESS_MAIN(TestForce)
#include "test_force.moc"
