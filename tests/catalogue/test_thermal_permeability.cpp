/*
 * Checks four small categories together: thermal conductivity, thermal flux density, thermal
 * generation and permeability. Since one test class covers them all, rows carry a category id or a
 * unit id, and the test slots fetch the matching object from a temporary Converter. Most symbols
 * here are not lookup names, so conversions and renderings address units by id, not by text. The
 * tables cover the header and unit lists, accepted and refused spellings, unit texts with
 * multipliers, conversions and the wording of amounts.
 */
#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

class TestThermalPermeability : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categories_data();
    void categories();
    void lookup_data();
    void lookup();
    void unitTexts_data();
    void unitTexts();
    void conversion_data();
    void conversion();
    void rendering_data();
    void rendering();
};

void TestThermalPermeability::categories_data()
{
    categoryColumns();

    // Every unit is offered as a common unit; the default one comes first.
    const QStringList conductivity{"W/m\u00b7K", "Btu/ft\u00b7hr\u00b7\u00b0F", "Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in"};
    // One list serves as both the full and the common symbols, so a unit that is not common would
    // need a second list. The ids are written out in the same order as the symbols.
    QTest::newRow("conductivity") << ThermalConductivityCategory << "Thermal Conductivity" << conductivity
                                  << QList<UnitId>{WattPerMeterKelvin, BtuPerFootHourFahrenheit,
                                                   BtuPerSquareFootHourFahrenheitPerInch}
                                  << conductivity << WattPerMeterKelvin;
    const QStringList flux{"W/m\u00b2", "Btu/hr/ft\u00b2"};
    QTest::newRow("flux density") << ThermalFluxDensityCategory << "Thermal Flux Density" << flux
                                  << QList<UnitId>{WattPerSquareMeter, BtuPerHourPerSquareFoot} << flux
                                  << WattPerSquareMeter;
    const QStringList generation{"W/m\u00b3", "Btu/hr/ft\u00b3"};
    QTest::newRow("generation") << ThermalGenerationCategory << "Thermal Generation" << generation
                                << QList<UnitId>{WattPerCubicMeter, BtuPerHourPerCubicFoot} << generation
                                << WattPerCubicMeter;
    // The darcy is the default although the square micrometer is also in the category, so
    // multipliers here count darcys.
    const QStringList permeability{"Darcy", "mDarcy", "\u00b5m\u00b2"};
    QTest::newRow("permeability") << PermeabilityCategory << "Permeability" << permeability
                                  << QList<UnitId>{Darcy, MilliDarcy, PermeabilitySquareMicrometer}
                                  << permeability << Darcy;
}

void TestThermalPermeability::categories()
{
    // The local variables take the names of the columns, since QFETCH looks a column up by the
    // variable's name. The category name is passed twice to the check below because both header
    // texts are the same.
    QFETCH(CategoryId, category);
    QFETCH(QString, name);
    QFETCH(QStringList, units);
    QFETCH(QList<UnitId>, ids);
    QFETCH(QStringList, common);
    QFETCH(UnitId, defaultUnit);
    CHECK_CATEGORY(category, name, name, units, ids, common, defaultUnit);
}

void TestThermalPermeability::lookup_data()
{
    // This column is added before the shared ones, so each row streams the category first, then
    // the name and the id.
    QTest::addColumn<CategoryId>("category");
    lookupColumns();

    // The typed constants keep the rows short and still match the CategoryId column, whose type Qt
    // Test compares with the streamed value.
    const CategoryId conductivity = ThermalConductivityCategory;
    const CategoryId flux = ThermalFluxDensityCategory;
    const CategoryId generation = ThermalGenerationCategory;
    const CategoryId permeability = PermeabilityCategory;
    // The symbols are not among the synonyms; ASCII spellings are.
    QTest::newRow("W/mK") << conductivity << "W/mK" << WattPerMeterKelvin;
    QTest::newRow("W/m.K") << conductivity << "W/m.K" << WattPerMeterKelvin;
    QTest::newRow("symbol W/m\u00b7K") << conductivity << "W/m\u00b7K" << InvalidUnit;
    QTest::newRow("lower-case w/mK") << conductivity << "w/mK" << InvalidUnit;
    QTest::newRow("watt per meter-kelvin") << conductivity << "watt per meter-kelvin" << WattPerMeterKelvin;
    // Amounts are written with watts, as in 2.5 watts per meter kelvin, but that plural is not a
    // name. The text of an amount can therefore not always be parsed back into its unit.
    QTest::newRow("no plural watts") << conductivity << "watts per meter kelvin" << InvalidUnit;
    QTest::newRow("Btu/ft-hr-F") << conductivity << "Btu/ft-hr-F" << BtuPerFootHourFahrenheit;
    // The caret replaces the superscript and hyphens replace the middle dots, which gives a
    // spelling that can be typed on a plain keyboard.
    QTest::newRow("Btu/ft^2-hr-F/in") << conductivity << "Btu/ft^2-hr-F/in"
                                      << BtuPerSquareFootHourFahrenheitPerInch;
    QTest::newRow("W/m2") << flux << "W/m2" << WattPerSquareMeter;
    QTest::newRow("W/m^2") << flux << "W/m^2" << WattPerSquareMeter;
    QTest::newRow("symbol W/m\u00b2") << flux << "W/m\u00b2" << InvalidUnit;
    QTest::newRow("Btu/hr/ft2") << flux << "Btu/hr/ft2" << BtuPerHourPerSquareFoot;
    // The divisors are accepted in either order, but each order is a separate name and not the
    // result of parsing the expression.
    QTest::newRow("Btu/ft2/hr") << flux << "Btu/ft2/hr" << BtuPerHourPerSquareFoot;
    QTest::newRow("W/m^3") << generation << "W/m^3" << WattPerCubicMeter;
    QTest::newRow("Btu/ft^3/hr") << generation << "Btu/ft^3/hr" << BtuPerHourPerCubicFoot;
    QTest::newRow("symbol Btu/hr/ft\u00b3") << generation << "Btu/hr/ft\u00b3" << InvalidUnit;
    QTest::newRow("Darcy") << permeability << "Darcy" << Darcy;
    QTest::newRow("Darcys") << permeability << "Darcys" << Darcy;
    QTest::newRow("lower-case darcy") << permeability << "darcy" << InvalidUnit;
    QTest::newRow("mDarcy") << permeability << "mDarcy" << MilliDarcy;
    QTest::newRow("Milli-Darcy") << permeability << "Milli-Darcy" << MilliDarcy;
    // The plural is accepted for Darcy but not here, although rendering() expects 2 Milli-Darcys
    // as output.
    QTest::newRow("no Milli-Darcys") << permeability << "Milli-Darcys" << InvalidUnit;
    // The bare word names the square micrometer, not the darcy, even though the darcy is the
    // default of the category of the same name.
    QTest::newRow("Permeability") << permeability << "Permeability" << PermeabilitySquareMicrometer;
    QTest::newRow("P\u00b5m\u00b2") << permeability << "P\u00b5m\u00b2" << PermeabilitySquareMicrometer;
    QTest::newRow("greek mu P\u03bcm\u00b2") << permeability << "P\u03bcm\u00b2" << InvalidUnit;
    QTest::newRow("symbol \u00b5m\u00b2") << permeability << "\u00b5m\u00b2" << InvalidUnit;
}

void TestThermalPermeability::lookup()
{
    QFETCH(CategoryId, category);
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(Converter().category(category), name, id);
}

void TestThermalPermeability::unitTexts_data()
{
    unitColumns();

    QTest::newRow("W/m\u00b7K") << WattPerMeterKelvin << "W/m\u00b7K" << "watt per meter kelvin" << 1.0
                                << "watt per meter kelvin;watt per meter-kelvin;W/mK;W/m.K";
    QTest::newRow("Btu/ft\u00b7hr\u00b7\u00b0F")
        << BtuPerFootHourFahrenheit << "Btu/ft\u00b7hr\u00b7\u00b0F" << "btu per foot hour degree Fahrenheit"
        << 1.7307346663713912
        << "btu per foot hour degree Fahrenheit;btu per foot hour Fahrenheit;btu per foot-hour-Fahrenheit;"
           "Btu/ft-hr-F";
    // The temperature gradient is taken per inch instead of per foot, so the multiplier is a
    // twelfth of the one above: 1.7307346663713912 / 12 = 0.1442278888642826.
    QTest::newRow("Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in")
        << BtuPerSquareFootHourFahrenheitPerInch << "Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in"
        << "btu per square foot hour degree Fahrenheit per inch"
        << 0.1442278888642826
        << "btu per square foot hour degree Fahrenheit per inch;btu per foot squared hour Fahrenheit per inch;"
           "btu per sq foot-hour-Fahrenheit per inch;Btu/ft^2-hr-F/in";
    QTest::newRow("W/m\u00b2") << WattPerSquareMeter << "W/m\u00b2" << "watt per square meter" << 1.0
                               << "watt per square meter;W/m2;W/m^2";
    QTest::newRow("Btu/hr/ft\u00b2") << BtuPerHourPerSquareFoot << "Btu/hr/ft\u00b2"
                                     << "btu per hour per square foot" << 3.154590745063049
                                     << "btu per hour per square foot;Btu/hr/ft2;Btu/hr/ft^2;Btu/ft^2/hr;Btu/ft2/hr";
    QTest::newRow("W/m\u00b3") << WattPerCubicMeter << "W/m\u00b3" << "watt per cubic meter" << 1.0
                               << "watt per cubic meter;W/m3;W/m^3";
    // The flux multiplier divided by one more foot in meters gives this one: 3.154590745063049 /
    // 0.3048 = 10.349707.
    QTest::newRow("Btu/hr/ft\u00b3") << BtuPerHourPerCubicFoot << "Btu/hr/ft\u00b3"
                                     << "btu per hour per cubic foot" << 10.349707168842023
                                     << "btu per hour per cubic foot;Btu/hr/ft3;Btu/hr/ft^3;Btu/ft^3/hr;Btu/ft3/hr";
    QTest::newRow("Darcy") << Darcy << "Darcy" << "Darcy" << 1.0 << "Darcy;Darcys;Dar;Darc";
    QTest::newRow("mDarcy") << MilliDarcy << "mDarcy" << "Milli-Darcy" << 0.001
                            << "Milli-Darcy;MilliDarcy;MilliDar;mDarcy;mDar;mDarc";
    // The description, squaremicrometers, is one word and also a name, but amounts use a different
    // wording, micrometer with a superscript two.
    QTest::newRow("\u00b5m\u00b2") << PermeabilitySquareMicrometer << "\u00b5m\u00b2" << "squaremicrometers" << 1.01325
                                   << "Permeability;P\u00b5m\u00b2;PSquare \u00b5m;squaremicrometers;P\u00b5m^2";
}

void TestThermalPermeability::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    // The category is reached through the unit itself, so the rows need no category column and the
    // link from a unit back to its category is exercised as well.
    CHECK_UNIT(Converter().unit(id).category(), id, symbol, description, multiplier, names);
}

void TestThermalPermeability::conversion_data()
{
    // Both ends are given as UnitId, unlike the text columns used for pressure, speed and
    // temperature, because most of these symbols would fail a lookup by name.
    QTest::addColumn<double>("number");
    QTest::addColumn<UnitId>("from");
    QTest::addColumn<UnitId>("to");
    QTest::addColumn<double>("expected");

    // When the target is the default unit, the result for an amount of one is simply the
    // multiplier from unitTexts_data().
    QTest::newRow("Btu/ft\u00b7hr\u00b7\u00b0F to W/m\u00b7K")
        << 1.0 << BtuPerFootHourFahrenheit << WattPerMeterKelvin << 1.7307346663713912;
    // The opposite direction divides: 1 / 1.7307346663713912 = 0.5777893165429981.
    QTest::newRow("W/m\u00b7K to Btu/ft\u00b7hr\u00b7\u00b0F")
        << 1.0 << WattPerMeterKelvin << BtuPerFootHourFahrenheit << 0.5777893165429981;
    QTest::newRow("Btu/ft\u00b2\u00b7hr\u00b7\u00b0F/in to W/m\u00b7K")
        << 1.0 << BtuPerSquareFootHourFahrenheitPerInch << WattPerMeterKelvin << 0.1442278888642826;
    QTest::newRow("Btu/hr/ft\u00b2 to W/m\u00b2")
        << 1.0 << BtuPerHourPerSquareFoot << WattPerSquareMeter << 3.154590745063049;
    QTest::newRow("Btu/hr/ft\u00b3 to W/m\u00b3")
        << 1.0 << BtuPerHourPerCubicFoot << WattPerCubicMeter << 10.349707168842023;
    QTest::newRow("\u00b5m\u00b2 to Darcy") << 1.0 << PermeabilitySquareMicrometer << Darcy
                                            << 1.01325;
    // The input is 1000 because one millidarcy is 0.001 darcy, which makes the expected result a
    // round 1.
    QTest::newRow("mDarcy to Darcy") << 1000.0 << MilliDarcy << Darcy << 1.0;
}

void TestThermalPermeability::conversion()
{
    // By identifier: the symbols of these units are no names.
    QFETCH(double, number);
    QFETCH(UnitId, from);
    QFETCH(UnitId, to);
    QFETCH(double, expected);
    const Value source(number, from);
    // The source value, the converted value and the target unit go into the check together, so it
    // can look at more than the number.
    CHECK_CONVERTED(source, Converter().convert(source, to), Converter().unit(to), expected);
}

void TestThermalPermeability::rendering_data()
{
    QTest::addColumn<double>("number");
    // The unit is an id here, so the row does not rely on a name being found, and Value is built
    // from the id directly.
    QTest::addColumn<UnitId>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");

    QTest::newRow("one watt per meter kelvin") << 1.0 << WattPerMeterKelvin << "1 watt per meter kelvin"
                                               << "1 W/m\u00b7K";
    QTest::newRow("watts per meter kelvin") << 2.5 << WattPerMeterKelvin << "2.5 watts per meter kelvin"
                                            << "2.5 W/m\u00b7K";
    QTest::newRow("Btu, one text for all counts") << 2.0 << BtuPerHourPerSquareFoot
                                                  << "2 btu per hour per square foot" << "2 Btu/hr/ft\u00b2";
    QTest::newRow("two watts per cubic meter") << 2.0 << WattPerCubicMeter << "2 watts per cubic meter"
                                               << "2 W/m\u00b3";
    QTest::newRow("one Darcy") << 1.0 << Darcy << "1 Darcy" << "1 Darcy";
    QTest::newRow("two Darcys") << 2.0 << Darcy << "2 Darcys" << "2 Darcy";
    // Whole and fractional amounts use different wording: 2 reads Darcys, but 2.5 stays Darcy.
    // Milli-Darcy below does the same, while the watts above take their plural for 2.5 too.
    QTest::newRow("real Darcy") << 2.5 << Darcy << "2.5 Darcy" << "2.5 Darcy";
    QTest::newRow("two Milli-Darcys") << 2.0 << MilliDarcy << "2 Milli-Darcys" << "2 mDarcy";
    QTest::newRow("real Milli-Darcy") << 2.5 << MilliDarcy << "2.5 Milli-Darcy" << "2.5 mDarcy";
    // The symbol text uses the symbol unchanged, while the long text has a singular for one and a
    // plural for 2.5.
    QTest::newRow("one micrometer\u00b2") << 1.0 << PermeabilitySquareMicrometer << "1 micrometer\u00b2"
                                          << "1 \u00b5m\u00b2";
    QTest::newRow("real micrometers\u00b2") << 2.5 << PermeabilitySquareMicrometer << "2.5 micrometers\u00b2"
                                            << "2.5 \u00b5m\u00b2";
}

void TestThermalPermeability::rendering()
{
    QFETCH(double, number);
    QFETCH(UnitId, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    CHECK_RENDERS(Value(number, unit), text, symbolText);
}

// A guiless main creates no GUI application object, so the test can run where there is no display.
QTEST_GUILESS_MAIN(TestThermalPermeability)
#include "test_thermal_permeability.moc"
