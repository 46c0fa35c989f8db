/*
 * Checks the mass units of the converter, from their order and names to conversions and rendered
 * texts. The category has two features that many rows depend on: multipliers count grams while the
 * default unit is the kilogram, and the newton and kilonewton are listed as masses. Most tests
 * work on the category returned by mass(), whereas registryLookup() passes no category and so also
 * depends on the order in which the converter searches them.
 */
#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

class TestMass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitsInRegistrationOrder();
    void defaultUnitIsNotTheReferenceUnit();
    void lookup_data();
    void lookup();
    void registryLookup_data();
    void registryLookup();
    void conversion_data();
    void conversion();
    void rendering_data();
    void rendering();
    void unitTexts_data();
    void unitTexts();
};

static UnitCategory mass()
{
    return Converter().category(MassCategory);
}

void TestMass::unitsInRegistrationOrder()
{
    CHECK_HEADER(MassCategory, QStringLiteral("Mass"), QStringLiteral("Mass"));
    // The separator is a bar because symbols such as "t oz" and "long cwt" contain spaces. The 35
    // symbols follow the ids without a gap, so a single range from Yottagram to Dalton covers
    // them.
    const QStringList expected = QStringLiteral("Yg|Zg|Eg|Pg|Tg|Gg|Mg|kg|hg|dag|g|dg|cg|mg|\u00b5g|ng|pg|fg|ag|zg|yg|"
                                                "t|CD|lb|oz|t oz|N|kN|st|sh tn|long tn|gr|sh cwt|long cwt|Da")
                                     .split(QLatin1Char('|'));
    CHECK_UNIT_ORDER(mass(), expected, idRange(Yottagram, Dalton));
}

void TestMass::defaultUnitIsNotTheReferenceUnit()
{
    // Multipliers are in grams; the default unit is the kilogram, registered
    // before the gram, so it also leads the common units.
    CHECK_COMMON_UNITS(mass(), QStringLiteral("kg g mg t lb oz").split(QLatin1Char(' ')), Kilogram, 1000.0);
    // The argument counts grams, the base of the multipliers, and not the default unit: 1000 g /
    // 1000 = 1 kg.
    COMPARE_NUMBER(mass().defaultUnit().fromDefault(1000.0), 1.0);
    // The gram keeps the multiplier 1 although it is not the default, so code must not take the
    // default unit for the one with multiplier 1.
    CHECK_SIZE(mass().unit(Gram), 1.0, 1.0);
}

void TestMass::lookup_data()
{
    lookupColumns();

    QTest::newRow("kg") << "kg" << Kilogram;
    QTest::newRow("KG") << "KG" << InvalidUnit;
    QTest::newRow("g") << "g" << Gram;
    QTest::newRow("micro sign") << "\u00b5g" << Microgram;
    QTest::newRow("ascii micro") << "ug" << Microgram;
    QTest::newRow("greek mu") << "\u03bcg" << InvalidUnit;
    // These two names differ only in case yet stand for 1e6 g and 1e-3 g, so a lookup that ignored
    // case would be wrong by a factor of 1e9.
    QTest::newRow("Mg") << "Mg" << Megagram;
    QTest::newRow("mg") << "mg" << Milligram;
    QTest::newRow("tonne") << "tonne" << Ton;
    QTest::newRow("tonnes") << "tonnes" << Ton;
    QTest::newRow("t") << "t" << Ton;
    // Both names find the carat, but output uses "CD" alone: the rendering row that asks for "ct"
    // expects "1 CD".
    QTest::newRow("ct") << "ct" << Carat;
    QTest::newRow("CD") << "CD" << Carat;
    QTest::newRow("lbs") << "lbs" << Pound;
    QTest::newRow("t oz") << "t oz" << TroyOunce;
    QTest::newRow("N") << "N" << MassNewton;
    QTest::newRow("kN") << "kN" << MassKilonewton;
    QTest::newRow("kilonewton") << "kilonewton" << MassKilonewton;
    // The plural can be written but not looked up: the kilonewton's list of names in
    // unitTexts_data() holds the singular twice and no plural, while rendering_data() expects "2
    // kilonewtons".
    QTest::newRow("kilonewtons") << "kilonewtons" << InvalidUnit;
    QTest::newRow("stone") << "stone" << Stone;
    QTest::newRow("stones") << "stones" << InvalidUnit;
    QTest::newRow("st") << "st" << Stone;
}

void TestMass::lookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(mass(), name, id);
}

void TestMass::registryLookup_data()
{
    lookupColumns();

    // Names that later categories share: mass is consulted first.
    QTest::newRow("newton") << "newton" << MassNewton;
    QTest::newRow("newtons") << "newtons" << MassNewton;
    QTest::newRow("kN") << "kN" << MassKilonewton;
    QTest::newRow("kilonewton") << "kilonewton" << MassKilonewton;
    QTest::newRow("g") << "g" << Gram;
    QTest::newRow("pound") << "pound" << Pound;
    QTest::newRow("pounds") << "pounds" << Pound;
}

void TestMass::registryLookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    // If another category holding these names were searched before mass, "newton" would resolve to
    // a different id and this check would fail, even though the lookups within mass still passed.
    CHECK_CONVERTER_ANSWERS(name, id);
}

void TestMass::conversion_data()
{
    conversionColumns();

    // An amount is multiplied by the source multiplier and divided by the target's: 1 lb to oz is
    // 453.59237 / 28.349523125 = 16.
    QTest::newRow("kg to g") << 1.0 << "kg" << "g" << 1000.0;
    QTest::newRow("t to kg") << 1.0 << "t" << "kg" << 1000.0;
    // The result is in kilograms, the default unit: 500 * 1 / 1000 = 0.5. Counting in grams would
    // leave 500.
    QTest::newRow("g to default") << 500.0 << "g" << "" << 0.5;
    QTest::newRow("lb to oz") << 1.0 << "lb" << "oz" << 16.0;
    QTest::newRow("kg to lb") << 1.0 << "kg" << "lb" << 2.2046226218487757;
    // The expected value differs from 6.35029318 in the last digit because it records the result
    // of double arithmetic, not the exact decimal.
    QTest::newRow("st to kg") << 1.0 << "st" << "kg" << 6.3502931799999995;
    // The newton stands for the mass that weighs 1 N under standard gravity, so 1 kg gives 1000 /
    // 101.97162129779282 = 9.80665.
    QTest::newRow("kg to N") << 1.0 << "kg" << "N" << 9.80665;
    QTest::newRow("kN to N") << 1.0 << "kN" << "N" << 1000.0;
    QTest::newRow("ct to g") << 5.0 << "ct" << "g" << 1.0;
    QTest::newRow("Yg to yg") << 1.0 << "Yg" << "yg" << 1e48;
}

void TestMass::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(mass(), number, from, to, expected);
}

void TestMass::rendering_data()
{
    renderingColumns();

    QTest::newRow("one kilogram") << 1.0 << "kg" << "1 kilogram" << "1 kg";
    QTest::newRow("kilograms") << 2.5 << "kg" << "2.5 kilograms" << "2.5 kg";
    // The stone uses one text for every amount; the kilonewton has its plural.
    QTest::newRow("kilonewtons") << 2.0 << "kN" << "2 kilonewtons" << "2 kN";
    QTest::newRow("fraction of a kilonewton") << 0.5 << "kN" << "0.5 kilonewtons" << "0.5 kN";
    QTest::newRow("one stone") << 1.0 << "st" << "1 stone" << "1 st";
    QTest::newRow("stones") << 12.0 << "st" << "12 stone" << "12 st";
    QTest::newRow("troy ounces") << 3.0 << "t oz" << "3 troy ounces" << "3 t oz";
    QTest::newRow("carat") << 1.0 << "ct" << "1 carat" << "1 CD";
}

void TestMass::rendering()
{
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    CHECK_RENDERS(Value(number, mass().unit(unit)), text, symbolText);
}

void TestMass::unitTexts_data()
{
    unitColumns();

    QTest::newRow("yottagram") << Yottagram << "Yg" << "yottagrams" << 1e24 << "yottagram;yottagrams;Yg";
    QTest::newRow("kilogram") << Kilogram << "kg" << "kilograms" << 1e3 << "kilogram;kilograms;kg";
    QTest::newRow("decagram") << Decagram << "dag" << "decagrams" << 1e1 << "decagram;decagrams;dag";
    QTest::newRow("gram") << Gram << "g" << "grams" << 1.0 << "gram;grams;g";
    QTest::newRow("microgram") << Microgram << "\u00b5g" << "micrograms" << 1e-6 << "microgram;micrograms;\u00b5g;ug";
    QTest::newRow("yoctogram") << Yoctogram << "yg" << "yoctograms" << 1e-24 << "yoctogram;yoctograms;yg";
    // Extra names such as "tonne" and "tonnes" come after the symbol. They help lookup only; the
    // description stays "tons".
    QTest::newRow("ton") << Ton << "t" << "tons" << 1000000.0 << "ton;tons;t;tonne;tonnes";
    QTest::newRow("carat") << Carat << "CD" << "carats" << 0.2 << "carat;carats;CD;ct";
    QTest::newRow("pound") << Pound << "lb" << "pounds" << 453.59237 << "pound;pounds;lb;lbs";
    QTest::newRow("ounce") << Ounce << "oz" << "ounces" << 28.349523125 << "ounce;ounces;oz";
    QTest::newRow("troy ounce") << TroyOunce << "t oz" << "troy ounces" << 31.1034768 << "troy ounce;troy ounces;t oz";
    // In grams this is 1000 / 9.80665; the kilonewton below has 1000 times as much.
    QTest::newRow("newton") << MassNewton << "N" << "newtons" << 101.97162129779282 << "newton;newtons;N";
    QTest::newRow("kilonewton") << MassKilonewton << "kN" << "kilonewtons" << 101971.62129779282
                                << "kilonewton;kilonewton;kN";
    // Singular and plural are the same word, and the list holds it once. That fits the lookup
    // table, where "stones" finds nothing.
    QTest::newRow("stone") << Stone << "st" << "stone" << 6350.29318 << "stone;st";
}

void TestMass::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    // The id selects the unit, so these rows do not depend on name lookup and a failure here
    // points to the unit's own data.
    CHECK_UNIT(mass(), id, symbol, description, multiplier, names);
}

QTEST_GUILESS_MAIN(TestMass)
#include "test_mass.moc"
