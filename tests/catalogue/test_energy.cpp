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

static UnitCategory energy()
{
    return Converter().category(EnergyCategory);
}

void TestEnergy::units()
{
    checkCategory(EnergyCategory, QStringLiteral("Energy"), QStringLiteral("Energy"),
                  seriesSymbols(QStringLiteral("J"))
                      + QStringLiteral("GDA eV J/mol kJ/mol Ry kcal BTU Erg nm Wh kWh MWh GWh cal").split(QLatin1Char(' ')),
                  idRange(7000, 7020) + QList<int>{7021, 7022, 7027, 7026, 7023, 7024, 7028, 7029, 7025}
                      + idRange(7030, 7034),
                  QStringLiteral("kJ J GDA kcal BTU Erg kWh").split(QLatin1Char(' ')), Joule);
}

void TestEnergy::unitTexts_data()
{
    unitTextAndSizeColumns(); // inDefault: 1 of the unit, in joules

    QTest::newRow("YJ") << int(Yottajoule) << "YJ" << "yottajoules" << "yottajoule;yottajoules;YJ"
                        << "1 yottajoule" << "2 yottajoules" << "1.5 yottajoules" << 1e24;
    QTest::newRow("kJ") << int(Kilojoule) << "kJ" << "kilojoules" << "kilojoule;kilojoules;kJ" << "1 kilojoule"
                        << "2 kilojoules" << "1.5 kilojoules" << 1e3;
    QTest::newRow("J") << int(Joule) << "J" << "joules" << "joule;joules;J" << "1 joule" << "2 joules"
                       << "1.5 joules" << 1.0;
    QTest::newRow("\u00b5J") << int(Microjoule) << "\u00b5J" << "microjoules" << "microjoule;microjoules;\u00b5J;uJ"
                             << "1 microjoule" << "2 microjoules" << "1.5 microjoules" << 1e-6;
    QTest::newRow("yJ") << int(Yoctojoule) << "yJ" << "yoctojoules" << "yoctojoule;yoctojoules;yJ"
                        << "1 yoctojoule" << "2 yoctojoules" << "1.5 yoctojoules" << 1e-24;
    QTest::newRow("GDA") << int(GuidelineDailyAmount) << "GDA" << "guideline daily amount"
                         << "guideline daily amount;GDA" << "1 guideline daily amount" << "2 guideline daily amount"
                         << "1.5 guideline daily amount" << 8373600.0;
    QTest::newRow("eV") << int(Electronvolt) << "eV" << "electronvolts" << "electronvolt;electronvolts;eV"
                        << "1 electronvolt" << "2 electronvolts" << "1.5 electronvolts" << 1.602176634e-19;
    QTest::newRow("J/mol") << int(JoulePerMole) << "J/mol" << "joule per mole"
                           << "joule per mole;joulepermole;joulemol;jmol;j/mol" << "1 joule per mole"
                           << "2 joules per mole" << "1.5 joules per mole" << 1.6605390671738466e-24;
    QTest::newRow("kJ/mol") << int(KilojoulePerMole) << "kJ/mol" << "kilojoule per mole"
                            << "kilojoule per mole;kilojoulepermole;kilojoulemol;kjmol;kj/mol"
                            << "1 kilojoule per mole" << "2 kilojoules per mole" << "1.5 kilojoules per mole"
                            << 1.6605390671738467e-21;
    QTest::newRow("Ry") << int(Rydberg) << "Ry" << "rydbergs" << "rydberg;rydbergs;Ry" << "1 rydberg"
                        << "2 rydbergs" << "1.5 rydbergs" << 2.1798723611035e-18;
    QTest::newRow("kcal") << int(Kilocalorie) << "kcal" << "kilocalories" << "kilocalorie;kilocalories;kcal"
                          << "1 kilocalorie" << "2 kilocalories" << "1.5 kilocalories" << 4186.8;
    QTest::newRow("BTU") << int(BritishThermalUnit) << "BTU" << "British Thermal Unit" << "Btu;BTU;Btus;BTUs"
                         << "1 BTU" << "2 BTU" << "1.5 BTU" << 1055.05585262;
    QTest::newRow("Erg") << int(Erg) << "Erg" << "ergs" << "Erg;erg;Ergs;ergs" << "1 erg" << "2 ergs"
                         << "1.5 ergs" << 1e-07;
    QTest::newRow("nm") << int(PhotonWavelength) << "nm" << "photon wavelength in nanometers"
                        << "nm;photon wavelength" << "1 nanometer" << "2 nanometers" << "1.5 nanometers"
                        << 1.9864458571489284e-16;
}

void TestEnergy::unitTexts()
{
    checkUnitTextsAndSize(energy());
}

void TestEnergy::lookup_data()
{
    lookupAnywhereColumns();

    QTest::newRow("Btu") << "Btu" << int(BritishThermalUnit) << int(BritishThermalUnit);
    QTest::newRow("BTUs") << "BTUs" << int(BritishThermalUnit) << int(BritishThermalUnit);
    QTest::newRow("ergs") << "ergs" << int(Erg) << int(Erg);
    QTest::newRow("j/mol") << "j/mol" << int(JoulePerMole) << int(JoulePerMole);
    QTest::newRow("kj/mol") << "kj/mol" << int(KilojoulePerMole) << int(KilojoulePerMole);
    // The molar symbols are no names.
    QTest::newRow("J/mol") << "J/mol" << int(InvalidUnit) << int(InvalidUnit);
    QTest::newRow("kJ/mol") << "kJ/mol" << int(InvalidUnit) << int(InvalidUnit);
    QTest::newRow("uJ") << "uJ" << int(Microjoule) << int(Microjoule);
    QTest::newRow("photon wavelength") << "photon wavelength" << int(PhotonWavelength) << int(PhotonWavelength);
    // Length is searched first.
    QTest::newRow("nm") << "nm" << int(PhotonWavelength) << int(Nanometer);
}

void TestEnergy::lookup()
{
    checkLookupAnywhere(energy());
}

void TestEnergy::conversion_data()
{
    conversionColumns();

    QTest::newRow("1 GDA in kcal") << 1.0 << "GDA" << "kcal" << 2000.0;
    QTest::newRow("1 kcal in kJ") << 1.0 << "kcal" << "kJ" << 4.1868;
    QTest::newRow("1 kJ/mol in J/mol") << 1.0 << "kj/mol" << "j/mol" << 1000.0;
    QTest::newRow("1 eV in nm") << 1.0 << "eV" << "nm" << 1239.8419843320025;
    QTest::newRow("500 nm in eV") << 500.0 << "nm" << "eV" << 2.479683968664005;
    QTest::newRow("500 nm in J") << 500.0 << "nm" << "J" << 3.9728917142978567e-19;
    QTest::newRow("-500 nm in J") << -500.0 << "nm" << "J" << -3.9728917142978567e-19;
}

void TestEnergy::conversion()
{
    checkConversion(energy());
}

void TestEnergy::photonOutOfDomain()
{
    const double inf = std::numeric_limits<double>::infinity();
    const Converter converter;
    const Unit photon = energy().unit(PhotonWavelength);
    const Value zero = converter.convert(Value(0.0, photon), Joule);
    QVERIFY(zero.isValid());
    CHECK_NUMBER(zero.number(), inf);
    CHECK_NUMBER(converter.convert(Value(-0.0, photon), Joule).number(), -inf);
    CHECK_NUMBER(converter.convert(Value(0.0, energy().unit(Joule)), PhotonWavelength).number(), inf);
}

QTEST_GUILESS_MAIN(TestEnergy)
#include "test_energy.moc"
