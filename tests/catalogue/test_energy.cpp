/*
 * Checks the energy category against fixed expectations: the units it contains, their texts and
 * sizes in joules, which names find them, and how amounts convert. Each *_data slot fills a table
 * and Qt Test runs the slot of the same name once per row, so the column names and types in one
 * must match the QFETCH lines in the other. Photon wavelength gets separate attention because its
 * energy is the reciprocal of the amount, which turns zero into an infinity. No state is shared
 * between the tests; each takes a fresh category from energy().
 */
#include "support/catalogue_checks.h"

#include <limits>

using namespace Tallimo;
using namespace CatalogueChecks;

class TestEnergy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void units();
    void unitTexts_data();
    void unitTexts();
    void lookup_data();
    void lookup();
    void conversion_data();
    void conversion();
    void photonOutOfDomain();
};

// The category is returned by value from a temporary Converter, so the tests rely on it, and on
// units taken from it, staying usable after that converter is gone.
static UnitCategory energy()
{
    return Converter().category(EnergyCategory);
}

void TestEnergy::units()
{
    // Symbols and ids are parallel lists and must keep the same order: 21 joule multiples from
    // yotta to yocto, then 18 further units. The 18 symbols are split at '|' and not at spaces
    // because "EC thm" contains one. Inserting a unit means adding to both lists at the same
    // position.
    CHECK_CATEGORY(
        EnergyCategory, QStringLiteral("Energy"), QStringLiteral("Energy"),
        seriesSymbols(QStringLiteral("J"))
            + QStringLiteral("GDA|eV|J/mol|kJ/mol|Ry|kcal|BTU|Erg|nm|Wh|kWh|MWh|GWh|cal|thm|EC thm|toe|Cal").split(QLatin1Char('|')),
        idRange(Yottajoule, Yoctojoule)
            + QList<UnitId>{GuidelineDailyAmount, Electronvolt, JoulePerMole, KilojoulePerMole, Rydberg, Kilocalorie,
                            BritishThermalUnit, Erg, PhotonWavelength}
            + idRange(WattHour, FoodCalorie),
        QStringLiteral("kJ J GDA kcal BTU Erg kWh").split(QLatin1Char(' ')), Joule);
}

void TestEnergy::unitTexts_data()
{
    QTest::addColumn<UnitId>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("one"); // 1 with the integer template
    QTest::addColumn<QString>("two"); // 2 with the integer template
    QTest::addColumn<QString>("fraction"); // 1.5 with the real template
    // Joules in one of the unit; the joule row therefore has exactly 1.0.
    QTest::addColumn<double>("inDefault");

    QTest::newRow("YJ") << Yottajoule << "YJ" << "yottajoules" << "yottajoule;yottajoules;YJ"
                        << "1 yottajoule" << "2 yottajoules" << "1.5 yottajoules" << 1e24;
    QTest::newRow("kJ") << Kilojoule << "kJ" << "kilojoules" << "kilojoule;kilojoules;kJ" << "1 kilojoule"
                        << "2 kilojoules" << "1.5 kilojoules" << 1e3;
    QTest::newRow("J") << Joule << "J" << "joules" << "joule;joules;J" << "1 joule" << "2 joules"
                       << "1.5 joules" << 1.0;
    // Only this prefix has an extra name: "uJ" lets the micro sign be typed as a plain letter.
    QTest::newRow("\u00b5J") << Microjoule << "\u00b5J" << "microjoules" << "microjoule;microjoules;\u00b5J;uJ"
                             << "1 microjoule" << "2 microjoules" << "1.5 microjoules" << 1e-6;
    QTest::newRow("yJ") << Yoctojoule << "yJ" << "yoctojoules" << "yoctojoule;yoctojoules;yJ"
                        << "1 yoctojoule" << "2 yoctojoules" << "1.5 yoctojoules" << 1e-24;
    // 2000 kcal of 4186.8 J each give 8373600 J. The description has no separate plural, so 1, 2
    // and 1.5 read alike.
    QTest::newRow("GDA") << GuidelineDailyAmount << "GDA" << "guideline daily amount"
                         << "guideline daily amount;GDA" << "1 guideline daily amount" << "2 guideline daily amount"
                         << "1.5 guideline daily amount" << 8373600.0;
    QTest::newRow("eV") << Electronvolt << "eV" << "electronvolts" << "electronvolt;electronvolts;eV"
                        << "1 electronvolt" << "2 electronvolts" << "1.5 electronvolts" << 1.602176634e-19;
    // The size is that of a single particle: one joule divided by Avogadro's number, 1 /
    // 6.02214076e23 = 1.66e-24 J.
    QTest::newRow("J/mol") << JoulePerMole << "J/mol" << "joule per mole"
                           << "joule per mole;joulepermole;joulemol;jmol;j/mol" << "1 joule per mole"
                           << "2 joules per mole" << "1.5 joules per mole" << 1.6605390671738466e-24;
    QTest::newRow("kJ/mol") << KilojoulePerMole << "kJ/mol" << "kilojoule per mole"
                            << "kilojoule per mole;kilojoulepermole;kilojoulemol;kjmol;kj/mol"
                            << "1 kilojoule per mole" << "2 kilojoules per mole" << "1.5 kilojoules per mole"
                            << 1.6605390671738467e-21;
    QTest::newRow("Ry") << Rydberg << "Ry" << "rydbergs" << "rydberg;rydbergs;Ry" << "1 rydberg"
                        << "2 rydbergs" << "1.5 rydbergs" << 2.1798723611035e-18;
    QTest::newRow("kcal") << Kilocalorie << "kcal" << "kilocalories" << "kilocalorie;kilocalories;kcal"
                          << "1 kilocalorie" << "2 kilocalories" << "1.5 kilocalories" << 4186.8;
    QTest::newRow("BTU") << BritishThermalUnit << "BTU" << "British Thermal Unit" << "Btu;BTU;Btus;BTUs"
                         << "1 BTU" << "2 BTU" << "1.5 BTU" << 1055.05585262;
    QTest::newRow("Erg") << Erg << "Erg" << "ergs" << "Erg;erg;Ergs;ergs" << "1 erg" << "2 ergs"
                         << "1.5 ergs" << 1e-07;
    // The size is the energy of a photon of 1 nm, h·c / 1e-9 m. It is no factor to multiply by: 2
    // nm is half this energy, not twice.
    QTest::newRow("nm") << PhotonWavelength << "nm" << "photon wavelength in nanometers"
                        << "nm;photon wavelength" << "1 nanometer" << "2 nanometers" << "1.5 nanometers"
                        << 1.9864458571489284e-16;
}

void TestEnergy::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, names);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, fraction);
    QFETCH(double, inDefault);
    const UnitCategory category = energy();
    const Unit unit = category.unit(id);
    CHECK_UNIT_TEXTS(category, unit, symbol, description, names);
    CHECK_AMOUNTS(unit, one, two, fraction);
    // Ties the unit to the joule by checking that 1.0 of it is inDefault joules.
    CHECK_SIZE(unit, 1.0, inDefault);
}

void TestEnergy::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<UnitId>("id"); // InvalidUnit where the name finds nothing
    QTest::addColumn<UnitId>("anywhere"); // what the converter finds across all categories

    QTest::newRow("Btu") << "Btu" << BritishThermalUnit << BritishThermalUnit;
    QTest::newRow("BTUs") << "BTUs" << BritishThermalUnit << BritishThermalUnit;
    QTest::newRow("ergs") << "ergs" << Erg << Erg;
    QTest::newRow("j/mol") << "j/mol" << JoulePerMole << JoulePerMole;
    QTest::newRow("kj/mol") << "kj/mol" << KilojoulePerMole << KilojoulePerMole;
    // The molar symbols are no names.
    QTest::newRow("J/mol") << "J/mol" << InvalidUnit << InvalidUnit;
    QTest::newRow("kJ/mol") << "kJ/mol" << InvalidUnit << InvalidUnit;
    // The ASCII spelling has to reach the same unit as the symbol with the micro sign.
    QTest::newRow("uJ") << "uJ" << Microjoule << Microjoule;
    QTest::newRow("photon wavelength") << "photon wavelength" << PhotonWavelength << PhotonWavelength;
    // Length is searched first.
    QTest::newRow("nm") << "nm" << PhotonWavelength << Nanometer;
}

void TestEnergy::lookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    QFETCH(UnitId, anywhere);
    // The same name is tried twice, within energy alone and across the whole converter, since
    // another category may claim it first.
    CHECK_FOUND_IN(energy(), name, id);
    CHECK_CONVERTER_ANSWERS(name, anywhere);
}

void TestEnergy::conversion_data()
{
    // Supplies the columns that conversion() fetches: number, from, to and expected.
    conversionColumns();

    QTest::newRow("1 GDA in kcal") << 1.0 << "GDA" << "kcal" << 2000.0;
    QTest::newRow("1 kcal in kJ") << 1.0 << "kcal" << "kJ" << 4.1868;
    // Written in lower case because "kJ/mol" and "J/mol" find nothing by name, as the lookup rows
    // show.
    QTest::newRow("1 kJ/mol in J/mol") << 1.0 << "kj/mol" << "j/mol" << 1000.0;
    // Reciprocal relation: 1.98645e-16 J for 1 nm over 1.60218e-19 J for 1 eV gives 1239.84 nm.
    // The next row divides the same constant by 500 and gets 2.47968 eV.
    QTest::newRow("1 eV in nm") << 1.0 << "eV" << "nm" << 1239.8419843320025;
    QTest::newRow("500 nm in eV") << 500.0 << "nm" << "eV" << 2.479683968664005;
    QTest::newRow("500 nm in J") << 500.0 << "nm" << "J" << 3.9728917142978567e-19;
    // The sign passes through the reciprocal, so a negative wavelength yields a negative energy
    // rather than an invalid value.
    QTest::newRow("-500 nm in J") << -500.0 << "nm" << "J" << -3.9728917142978567e-19;
}

void TestEnergy::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(energy(), number, from, to, expected);
}

void TestEnergy::photonOutOfDomain()
{
    const double inf = std::numeric_limits<double>::infinity();
    const Converter converter;
    const Unit photon = energy().unit(PhotonWavelength);
    // The reciprocal of zero is an infinite number in a value that still counts as valid; callers
    // get no invalid result to test for.
    const Value zero = converter.convert(Value(0.0, photon), Joule);
    QVERIFY(zero.isValid());
    COMPARE_NUMBER(zero.number(), inf);
    // Negative zero keeps its sign through the division, hence minus infinity.
    COMPARE_NUMBER(converter.convert(Value(-0.0, photon), Joule).number(), -inf);
    // The reverse direction has the same edge: no energy at all corresponds to an infinitely long
    // wave.
    COMPARE_NUMBER(converter.convert(Value(0.0, energy().unit(Joule)), PhotonWavelength).number(), inf);
}

// Runs the slots under a QCoreApplication, without a GUI. The moc include below is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEnergy)
#include "test_energy.moc"
