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

static UnitCategory force()
{
    return Converter().category(ForceCategory);
}

void TestForce::unitsInRegistrationOrder()
{
    checkHeader(ForceCategory, QStringLiteral("Force"), QStringLiteral("Force"));
    const QStringList expected = QStringLiteral("YN ZN EN PN TN GN MN kN hN daN N dN cN mN \u00b5N nN pN fN aN zN yN "
                                                "dyn kp lbf pdl")
                                     .split(QLatin1Char(' '));
    checkUnitOrder(force(), expected, idRange(15000, 15024));
}

void TestForce::mostCommonUnits()
{
    // The kilonewton is registered before the default unit and so comes first.
    checkCommonUnits(force(), QStringList({QStringLiteral("kN"), QStringLiteral("N")}), Newton);
}

void TestForce::lookup_data()
{
    lookupColumns();

    QTest::newRow("N") << "N" << int(Newton);
    QTest::newRow("newton") << "newton" << int(Newton);
    QTest::newRow("kN") << "kN" << int(Kilonewton);
    QTest::newRow("kilonewtons") << "kilonewtons" << int(Kilonewton);
    QTest::newRow("lower-case n") << "n" << int(InvalidUnit);
    QTest::newRow("upper-case KN") << "KN" << int(InvalidUnit);
    QTest::newRow("daN") << "daN" << int(Decanewton);
    QTest::newRow("micro sign") << "\u00b5N" << int(Micronewton);
    QTest::newRow("ascii micro") << "uN" << int(Micronewton);
    QTest::newRow("greek mu") << "\u03bcN" << int(InvalidUnit);
    QTest::newRow("kilogram-force") << "kilogram-force" << int(Kilopond);
    QTest::newRow("kiloponds") << "kiloponds" << int(Kilopond);
    QTest::newRow("pound-force") << "pound-force" << int(PoundForce);
    QTest::newRow("lbf") << "lbf" << int(PoundForce);
    QTest::newRow("no plural pound-forces") << "pound-forces" << int(InvalidUnit);
    QTest::newRow("dynes") << "dynes" << int(Dyne);
    QTest::newRow("pdl") << "pdl" << int(Poundal);
}

void TestForce::lookup()
{
    checkLookup(force());
}

// Names that only force holds, so the converter's scan over all categories
// answers the force unit.
void TestForce::converterLookup_data()
{
    lookupColumns();

    QTest::newRow("kilonewtons") << "kilonewtons" << int(Kilonewton);
    QTest::newRow("meganewton") << "meganewton" << int(Meganewton);
    QTest::newRow("dyn") << "dyn" << int(Dyne);
    QTest::newRow("kilogram-force") << "kilogram-force" << int(Kilopond);
}

void TestForce::converterLookup()
{
    checkConverterLookup();
}

void TestForce::unitTexts_data()
{
    unitColumns();

    QTest::newRow("yotta") << 15000 << "YN" << "yottanewtons" << 1e24 << "yottanewton;yottanewtons;YN";
    QTest::newRow("kilo") << 15007 << "kN" << "kilonewtons" << 1e3 << "kilonewton;kilonewtons;kN";
    QTest::newRow("unprefixed") << 15010 << "N" << "newtons" << 1.0 << "newton;newtons;N";
    QTest::newRow("micro") << 15014 << "\u00b5N" << "micronewtons" << 1e-6 << "micronewton;micronewtons;\u00b5N;uN";
    QTest::newRow("yocto") << 15020 << "yN" << "yoctonewtons" << 1e-24 << "yoctonewton;yoctonewtons;yN";
    QTest::newRow("dyne") << 15021 << "dyn" << "dynes" << 1e-05 << "dyne;dynes;dyn";
    QTest::newRow("kilopond") << 15022 << "kp" << "kiloponds" << 9.80665 << "kilogram-force;kilopond;kiloponds;kp";
    QTest::newRow("pound-force") << 15023 << "lbf" << "pound-force" << 4.4482216152605 << "pound-force;lbf";
    QTest::newRow("poundal") << 15024 << "pdl" << "poundals" << 0.138254954376 << "poundal;poundals;pdl";
}

void TestForce::unitTexts()
{
    checkUnit(force());
}

void TestForce::conversion_data()
{
    conversionColumns();

    QTest::newRow("N to dyn") << 1.0 << "N" << "dyn" << 99999.99999999999;
    QTest::newRow("lbf to pdl") << 1.0 << "lbf" << "pdl" << 32.17404855643044;
    QTest::newRow("kp to N") << 1.0 << "kilogram-force" << "N" << 9.80665;
    QTest::newRow("kN to N") << 2.0 << "kN" << "newtons" << 2000.0;
    QTest::newRow("YN to yN") << 1.0 << "YN" << "yN" << 1e48;
    QTest::newRow("to default") << 3.0 << "kp" << "" << 29.41995;
}

void TestForce::conversion()
{
    // The source unit comes from this category: across the catalogue several
    // force names ("N", "kN") answer units of earlier categories.
    checkConversion(force());
}

void TestForce::rendering_data()
{
    renderingColumns();

    QTest::newRow("one newton") << 1.0 << "N" << "1 newton" << "1 N";
    QTest::newRow("newtons") << 2.5 << "N" << "2.5 newtons" << "2.5 N";
    QTest::newRow("one kilonewton") << 1.0 << "kN" << "1 kilonewton" << "1 kN";
    QTest::newRow("one pound-force") << 1.0 << "lbf" << "1 pound-force" << "1 lbf";
    QTest::newRow("two pound-force") << 2.0 << "lbf" << "2 pound-force" << "2 lbf";
    QTest::newRow("real pound-force") << 2.5 << "lbf" << "2.5 pound-force" << "2.5 lbf";
    QTest::newRow("kiloponds") << 3.0 << "kp" << "3 kiloponds" << "3 kp";
}

void TestForce::rendering()
{
    checkRendering(force());
}

QTEST_GUILESS_MAIN(TestForce)
#include "test_force.moc"
