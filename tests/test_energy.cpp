/*
 * Checks the energy category of the unit catalogue: the order of its units, their texts and names,
 * name lookup and conversion, including a unit that measures a photon by its wavelength and so
 * converts by division. The _data slots fill tables, and Qt Test runs the matching slot once per
 * row, which reads the row back by column name. Source units are taken from the energy category
 * and not from a catalogue-wide search, because "nm" means a length there. Energies are checked
 * against joules, the default unit.
 */
#include "catalogue_checks.h"

#include <limits>

using namespace Tallimo;
using namespace CatalogueChecks;

// Qt Test finds the tests through the meta-object: a private slot runs as a test, while a slot
// ending in _data supplies the rows for the slot named like it without that ending.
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

// The category is returned by value and used after the temporary Converter is gone, so the tests
// rely on it staying usable on its own.
static UnitCategory energy()
{
    return Converter().category(EnergyCategory);
}

void TestEnergy::units()
{
    const UnitCategory category = energy();
    QCOMPARE(category.name(), QStringLiteral("Energy"));
    QCOMPARE(category.description(), QStringLiteral("Energy"));
    QList<int> expected;
    for (int id = 7000; id <= 7020; ++id)
        expected.append(id);
    // The ids up to 7020 come in numeric order. The rest are spelled out because their listing
    // order departs from it: 7027 and 7026 stand before 7023, and 7025 closes the list.
    expected += QList<int>{7021, 7022, 7027, 7026, 7023, 7024, 7028, 7029, 7025};
    QCOMPARE(ids(category.units()), expected);
    QCOMPARE(symbols(category.mostCommonUnits()), QStringLiteral("kJ J GDA kcal BTU Erg").split(QLatin1Char(' ')));
    QCOMPARE(category.defaultUnit().id(), Joule);
}

void TestEnergy::unitTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("one");      // 1 with the integer template
    QTest::addColumn<QString>("two");      // 2 with the integer template
    QTest::addColumn<QString>("fraction"); // 1.5 with the real template
    QTest::addColumn<double>("joules");    // 1 of the unit, in joules

    // Enumerators are cast to int because a streamed value must have the type of its column.
    // String literals fit the QString columns, since Qt Test converts them from UTF-8.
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
    // One GDA is 2000 kcal: 2000 * 4186.8 J = 8373600 J. Its text takes no plural, so the
    // renderings of 1 and 2 differ in the number only.
    QTest::newRow("GDA") << int(GuidelineDailyAmount) << "GDA" << "guideline daily amount"
                         << "guideline daily amount;GDA" << "1 guideline daily amount" << "2 guideline daily amount"
                         << "1.5 guideline daily amount" << 8373600.0;
    QTest::newRow("eV") << int(Electronvolt) << "eV" << "electronvolts" << "electronvolt;electronvolts;eV"
                        << "1 electronvolt" << "2 electronvolts" << "1.5 electronvolts" << 1.60218e-19;
    QTest::newRow("J/mol") << int(JoulePerMole) << "J/mol" << "joule per mole"
                           << "joule per mole;joulepermole;joulemol;jmol;j/mol" << "1 joule per mole"
                           << "2 joules per mole" << "1.5 joules per mole" << 1.66054238581e-24;
    QTest::newRow("kJ/mol") << int(KilojoulePerMole) << "kJ/mol" << "kilojoule per mole"
                            << "kilojoule per mole;kilojoulepermole;kilojoulemol;kjmol;kj/mol"
                            << "1 kilojoule per mole" << "2 kilojoules per mole" << "1.5 kilojoules per mole"
                            << 1.66054238581e-21;
    QTest::newRow("Ry") << int(Rydberg) << "Ry" << "rydbergs" << "rydberg;rydbergs;Ry" << "1 rydberg"
                        << "2 rydbergs" << "1.5 rydbergs" << 2.17987e-18;
    QTest::newRow("kcal") << int(Kilocalorie) << "kcal" << "kilocalories" << "kilocalorie;kilocalories;kcal"
                          << "1 kilocalorie" << "2 kilocalories" << "1.5 kilocalories" << 4186.8;
    QTest::newRow("BTU") << int(BritishThermalUnit) << "BTU" << "British Thermal Unit" << "Btu;BTU;Btus;BTUs"
                         << "1 BTU" << "2 BTU" << "1.5 BTU" << 1055.05585;
    QTest::newRow("Erg") << int(Erg) << "Erg" << "ergs" << "Erg;erg;Ergs;ergs" << "1 erg" << "2 ergs"
                         << "1.5 ergs" << 1e-07;
    QTest::newRow("nm") << int(PhotonWavelength) << "nm" << "photon wavelength in nanometers"
                        << "nm;photon wavelength" << "1 nanometer" << "2 nanometers" << "1.5 nanometers"
                        << 1.9864455003959034e-16;
}

void TestEnergy::unitTexts()
{
    QFETCH(int, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, names);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, fraction);
    QFETCH(double, joules);
    const UnitCategory category = energy();
    const Unit unit = category.unit(UnitId(id));
    QCOMPARE(unit.symbol(), symbol);
    QCOMPARE(unit.description(), description);
    QCOMPARE(namesOf(category, unit), nameSet(names));
    QCOMPARE(Value(1.0, unit).toString(), one);
    QCOMPARE(Value(2.0, unit).toString(), two);
    QCOMPARE(Value(1.5, unit).toString(), fraction);
    QCOMPARE(Value(1.5, unit).toSymbolString(), QLatin1String("1.5 ") + symbol);
    // For the photon wavelength the energy is a constant divided by the wavelength, so an amount
    // of 1 cannot tell division from multiplication. The 500 nm rows of conversion_data() can.
    CHECK_NUMBER(unit.toDefault(1.0), joules);
}

void TestEnergy::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");       // in this category
    QTest::addColumn<int>("anywhere"); // across all categories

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
    QFETCH(QString, name);
    QFETCH(int, id);
    QFETCH(int, anywhere);
    QCOMPARE(int(energy().unit(name).id()), id);
    QCOMPARE(int(Converter().unit(name).id()), anywhere);
}

void TestEnergy::conversion_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("expected");

    QTest::newRow("1 GDA in kcal") << 1.0 << "GDA" << "kcal" << 2000.0;
    QTest::newRow("1 kcal in kJ") << 1.0 << "kcal" << "kJ" << 4.1868;
    // The expected figure is the double next below 1000: 1.66054238581e-21 divided by
    // 1.66054238581e-24 does not round to a whole thousand.
    QTest::newRow("1 kJ/mol in J/mol") << 1.0 << "kj/mol" << "j/mol" << 999.9999999999999;
    QTest::newRow("1 eV in nm") << 1.0 << "eV" << "nm" << 1239.8391568961688;
    // The same division works in both directions: 1.9864455e-16 / 500 is about 3.9729e-19 J, and
    // dividing that by 1.60218e-19 gives about 2.4797 eV.
    QTest::newRow("500 nm in eV") << 500.0 << "nm" << "eV" << 2.4796783137923373;
    QTest::newRow("500 nm in J") << 500.0 << "nm" << "J" << 3.9728910007918066e-19;
    QTest::newRow("-500 nm in J") << -500.0 << "nm" << "J" << -3.9728910007918066e-19;
}

void TestEnergy::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    // The target is passed as a name. In the "1 eV in nm" row it has to come out as the photon
    // wavelength, although a catalogue-wide lookup of "nm" answers Nanometer.
    const Value result = Converter().convert(Value(number, energy().unit(from)), to);
    QVERIFY(result.isValid());
    CHECK_NUMBER(result.number(), expected);
}

// A wavelength of zero leads to a division by zero. The result is an infinity with the sign of the
// zero, so 0.0 and -0.0 differ, and the value still counts as valid.
void TestEnergy::photonOutOfDomain()
{
    const double inf = std::numeric_limits<double>::infinity();
    const Converter converter;
    const Unit photon = energy().unit(PhotonWavelength);
    const Value zero = converter.convert(Value(0.0, photon), Joule);
    QVERIFY(zero.isValid());
    CHECK_NUMBER(zero.number(), inf);
    CHECK_NUMBER(converter.convert(Value(-0.0, photon), Joule).number(), -inf);
    // The reverse direction meets the same division: 0 J corresponds to an infinitely long
    // wavelength.
    CHECK_NUMBER(converter.convert(Value(0.0, energy().unit(Joule)), PhotonWavelength).number(), inf);
}

// Supplies a main() that needs no GUI. The moc output is included below because the Q_OBJECT class
// is defined in this source file and its meta-object code needs that definition.
QTEST_GUILESS_MAIN(TestEnergy)
#include "test_energy.moc"
