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

static const QString omega = QStringLiteral("\u03a9");

void TestElectrical::categories_data()
{
    categoryColumns();

    // The giga, mega and kilo members are registered before the default unit.
    QTest::newRow("voltage") << int(VoltageCategory) << "Voltage"
                             << seriesSymbols(QStringLiteral("V")) + QStringList{"stV"} << idRange(30000, 30021)
                             << QStringList{"GV", "MV", "kV", "V"} << int(Volt);
    QTest::newRow("current") << int(ElectricalCurrentCategory) << "ElectricalCurrent"
                             << seriesSymbols(QStringLiteral("A")) << idRange(31000, 31020)
                             << QStringList{"GA", "MA", "kA", "A"} << int(Ampere);
    QTest::newRow("resistance") << int(ElectricalResistanceCategory) << "Resistance" << seriesSymbols(omega)
                                << idRange(32000, 32020) << QStringList{"G" + omega, "M" + omega, "k" + omega, omega}
                                << int(Ohm);
}

void TestElectrical::categories()
{
    checkCategory();
}

void TestElectrical::categoryByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("category");

    QTest::newRow("one word") << "ElectricalCurrent" << int(ElectricalCurrentCategory);
    QTest::newRow("two words") << "Electrical Current" << int(InvalidCategory);
    QTest::newRow("Resistance") << "Resistance" << int(ElectricalResistanceCategory);
    QTest::newRow("Voltage") << "Voltage" << int(VoltageCategory);
}

void TestElectrical::categoryByName()
{
    QFETCH(QString, name);
    QFETCH(int, category);
    QCOMPARE(int(Converter().category(name).id()), category);
}

void TestElectrical::lookup_data()
{
    categoryColumn();
    lookupColumns();

    const int voltage = VoltageCategory;
    const int current = ElectricalCurrentCategory;
    const int resistance = ElectricalResistanceCategory;
    QTest::newRow("EV") << voltage << "EV" << int(Exavolt);
    QTest::newRow("no eV") << voltage << "eV" << int(InvalidUnit);
    QTest::newRow("micro volt") << voltage << "\u00b5V" << int(Microvolt);
    QTest::newRow("ascii micro volt") << voltage << "uV" << int(Microvolt);
    QTest::newRow("statvolts") << voltage << "statvolts" << int(Statvolt);
    QTest::newRow("PA") << current << "PA" << int(Petaampere);
    QTest::newRow("no Pa") << current << "Pa" << int(InvalidUnit);
    QTest::newRow("MA") << current << "MA" << int(Megaampere);
    QTest::newRow("mA") << current << "mA" << int(Milliampere);
    QTest::newRow("amp") << current << "amp" << int(Ampere);
    QTest::newRow("amps") << current << "amps" << int(Ampere);
    QTest::newRow("milliamp") << current << "milliamp" << int(Milliampere);
    QTest::newRow("picoamps") << current << "picoamps" << int(Picoampere);
    QTest::newRow("no kiloamp") << current << "kiloamp" << int(InvalidUnit);
    QTest::newRow("no femtoamp") << current << "femtoamp" << int(InvalidUnit);
    QTest::newRow("yottaampere") << current << "yottaampere" << int(Yottaampere);
    QTest::newRow("micro sign") << current << "\u00b5A" << int(Microampere);
    QTest::newRow("greek mu") << current << "\u03bcA" << int(InvalidUnit);
    QTest::newRow("k omega") << resistance << "k\u03a9" << int(Kiloohm);
    QTest::newRow("k ohm sign") << resistance << "k\u2126" << int(InvalidUnit);
    QTest::newRow("ohm sign") << resistance << "\u2126" << int(InvalidUnit);
    QTest::newRow("kiloohm") << resistance << "kiloohm" << int(Kiloohm);
    QTest::newRow("no kilohm") << resistance << "kilohm" << int(InvalidUnit);
    QTest::newRow("u omega") << resistance << "u\u03a9" << int(Microohm);
    QTest::newRow("ohms") << resistance << "ohms" << int(Ohm);
}

void TestElectrical::lookup()
{
    checkLookup(rowCategory());
}

// Names that differ from other categories' names only in case: the
// converter's scan over all categories answers these units.
void TestElectrical::converterLookup_data()
{
    lookupColumns();

    QTest::newRow("PA") << "PA" << int(Petaampere);
    QTest::newRow("MA") << "MA" << int(Megaampere);
    QTest::newRow("mA") << "mA" << int(Milliampere);
    QTest::newRow("EV") << "EV" << int(Exavolt);
    QTest::newRow("kiloamp") << "kiloamp" << int(InvalidUnit);
    QTest::newRow("k ohm sign") << "k\u2126" << int(InvalidUnit);
}

void TestElectrical::converterLookup()
{
    checkConverterLookup();
}

void TestElectrical::unitTexts_data()
{
    unitColumns();

    QTest::newRow("yottavolt") << 30000 << "YV" << "yottavolts" << 1e24 << "yottavolt;yottavolts;YV";
    QTest::newRow("volt") << 30010 << "V" << "volts" << 1.0 << "volt;volts;V";
    QTest::newRow("statvolt") << 30021 << "stV" << "statvolts" << 299.792458 << "statvolt;statvolts;stV";
    QTest::newRow("exaampere") << 31002 << "EA" << "exaamperes" << 1e18 << "exaampere;exaamperes;EA";
    QTest::newRow("decaampere") << 31009 << "daA" << "decaamperes" << 1e1 << "decaampere;decaamperes;daA";
    QTest::newRow("ampere") << 31010 << "A" << "amperes" << 1.0 << "amp;amps;ampere;amperes;A";
    QTest::newRow("milliampere") << 31013 << "mA" << "milliamperes" << 1e-3
                                 << "milliamp;milliamps;milliampere;milliamperes;mA";
    QTest::newRow("microampere") << 31014 << "\u00b5A" << "microamperes" << 1e-6
                                 << "microamp;microamps;microampere;microamperes;\u00b5A;uA";
    QTest::newRow("nanoampere") << 31015 << "nA" << "nanoamperes" << 1e-9
                                << "nanoamp;nanoamps;nanoampere;nanoamperes;nA";
    QTest::newRow("picoampere") << 31016 << "pA" << "picoamperes" << 1e-12
                                << "picoamp;picoamps;picoampere;picoamperes;pA";
    QTest::newRow("femtoampere") << 31017 << "fA" << "femtoamperes" << 1e-15 << "femtoampere;femtoamperes;fA";
    QTest::newRow("kiloohm") << 32007 << "k\u03a9" << "kiloohms" << 1e3 << "kiloohm;kiloohms;k\u03a9";
    QTest::newRow("microohm") << 32014 << "\u00b5\u03a9" << "microohms" << 1e-6
                              << "microohm;microohms;\u00b5\u03a9;u\u03a9";
    QTest::newRow("yoctoohm") << 32020 << "y\u03a9" << "yoctoohms" << 1e-24 << "yoctoohm;yoctoohms;y\u03a9";
}

void TestElectrical::unitTexts()
{
    checkUnit(rowUnitCategory());
}

void TestElectrical::conversion_data()
{
    conversionFromIdColumns();

    QTest::newRow("stV to V") << 1.0 << int(Statvolt) << "V" << 299.792458;
    QTest::newRow("mA to \u00b5A") << 1.0 << int(Milliampere) << "microamperes" << 1000.0000000000001;
    QTest::newRow("GV to MV") << 1.0 << int(Gigavolt) << "MV" << 1000.0;
    QTest::newRow("k\u03a9 to \u03a9") << 4.7 << int(Kiloohm) << "ohm" << 4700.0;
    QTest::newRow("amps to default") << 2.0 << int(Kiloampere) << "" << 2000.0;
}

void TestElectrical::conversion()
{
    checkConversionFromId();
}

void TestElectrical::rendering_data()
{
    renderingByIdColumns();

    QTest::newRow("one kiloohm") << 1.0 << int(Kiloohm) << "1 kiloohm" << "1 k\u03a9";
    QTest::newRow("kiloohms") << 4.7 << int(Kiloohm) << "4.7 kiloohms" << "4.7 k\u03a9";
    QTest::newRow("one yottaampere") << 1.0 << int(Yottaampere) << "1 yottaampere" << "1 YA";
    QTest::newRow("amperes") << 2.0 << int(Ampere) << "2 amperes" << "2 A";
    QTest::newRow("statvolts") << 2.5 << int(Statvolt) << "2.5 statvolts" << "2.5 stV";
}

void TestElectrical::rendering()
{
    checkRenderingById();
}

QTEST_GUILESS_MAIN(TestElectrical)
#include "test_electrical.moc"
