/*
 * Checks the frequency units of the catalogue: the hertz series with its SI prefixes, and RPM, the
 * one unit outside it. Tables filled by the _data slots feed the slot of the same name, one run
 * per row, and the CHECK_ macros compare the category from frequency() with literal expectations.
 * Two things set this category apart: hertz keeps its form in the plural, and RPM is sized by a
 * fraction that has no exact double.
 */
#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

class TestFrequency : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitsInRegistrationOrder();
    void mostCommonUnits();
    void lookup_data();
    void lookup();
    void unitTexts_data();
    void unitTexts();
    void conversion_data();
    void conversion();
    void rendering_data();
    void rendering();
};

static UnitCategory frequency()
{
    return Converter().category(FrequencyCategory);
}

void TestFrequency::unitsInRegistrationOrder()
{
    CHECK_HEADER(FrequencyCategory, QStringLiteral("Frequency"), QStringLiteral("Frequency"));
    // The 21 prefixed symbols run from the largest unit to the smallest, with the bare Hz in
    // eleventh place, and RPM follows as number 22. The order is part of the check, so sorting
    // this list or moving a symbol makes the test fail.
    const QStringList expected = QStringLiteral("YHz ZHz EHz PHz THz GHz MHz kHz hHz daHz Hz dHz cHz mHz \u00b5Hz nHz "
                                                "pHz fHz aHz zHz yHz RPM")
                                     .split(QLatin1Char(' '));
    CHECK_UNIT_ORDER(frequency(), expected, idRange(Yottahertz, RevolutionPerMinute));
}

void TestFrequency::mostCommonUnits()
{
    // RPM counts as common although it is outside the series, and the default Hz stands fourth:
    // the common units keep the registration order instead of putting the default first.
    CHECK_COMMON_UNITS(frequency(), QStringLiteral("GHz MHz kHz Hz RPM").split(QLatin1Char(' ')), Hertz);
}

void TestFrequency::lookup_data()
{
    lookupColumns();

    QTest::newRow("Hz") << "Hz" << Hertz;
    QTest::newRow("hertz") << "hertz" << Hertz;
    // Accepted as input only: the rendering rows below expect "2 hertz", so this spelling is a
    // name for lookup and not a text that is shown.
    QTest::newRow("hertzs") << "hertzs" << Hertz;
    QTest::newRow("lower-case hz") << "hz" << InvalidUnit;
    QTest::newRow("upper-case MHZ") << "MHZ" << InvalidUnit;
    QTest::newRow("megahertzs") << "megahertzs" << Megahertz;
    QTest::newRow("kHz") << "kHz" << Kilohertz;
    QTest::newRow("micro sign") << "\u00b5Hz" << Microhertz;
    QTest::newRow("ascii micro") << "uHz" << Microhertz;
    QTest::newRow("greek mu") << "\u03bcHz" << InvalidUnit;
    QTest::newRow("RPM") << "RPM" << RevolutionPerMinute;
    // The abbreviation is found in capitals alone, while the spelled-out name in the next row is
    // lower case.
    QTest::newRow("lower-case rpm") << "rpm" << InvalidUnit;
    QTest::newRow("revolution per minute") << "revolution per minute" << RevolutionPerMinute;
}

void TestFrequency::lookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(frequency(), name, id);
}

void TestFrequency::unitTexts_data()
{
    unitColumns();

    QTest::newRow("yotta") << Yottahertz << "YHz" << "yottahertz" << 1e24 << "yottahertz;yottahertzs;YHz";
    QTest::newRow("mega") << Megahertz << "MHz" << "megahertz" << 1e6 << "megahertz;megahertzs;MHz";
    QTest::newRow("deca") << Decahertz << "daHz" << "decahertz" << 1e1 << "decahertz;decahertzs;daHz";
    QTest::newRow("unprefixed") << Hertz << "Hz" << "hertz" << 1.0 << "hertz;hertzs;Hz";
    QTest::newRow("micro") << Microhertz << "\u00b5Hz" << "microhertz" << 1e-6 << "microhertz;microhertzs;\u00b5Hz;uHz";
    QTest::newRow("yocto") << Yoctohertz << "yHz" << "yoctohertz" << 1e-24 << "yoctohertz;yoctohertzs;yHz";
    // One revolution per minute is 1/60 Hz, here the double nearest to it. The names start with
    // the plural, unlike the hertz rows, so their order matters when this row is edited.
    QTest::newRow("RPM") << RevolutionPerMinute << "RPM" << "revolutions per minute" << 0.016666666666666666
                         << "revolutions per minute;revolution per minute;RPM";
}

void TestFrequency::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    CHECK_UNIT(frequency(), id, symbol, description, multiplier, names);
}

void TestFrequency::conversion_data()
{
    conversionColumns();

    // 60 * (1/60) has to come back as 1, and the next row takes the opposite way, 1 / (1/60) = 60,
    // so both directions through the rounded multiplier are covered.
    QTest::newRow("RPM to Hz") << 60.0 << "RPM" << "Hz" << 1.0;
    QTest::newRow("Hz to RPM") << 1.0 << "Hz" << "RPM" << 60.0;
    // Both units differ from the default: 1 GHz is 1e9 Hz, and 1e9 * 60 gives 6e10 RPM.
    QTest::newRow("GHz to RPM") << 1.0 << "GHz" << "RPM" << 60000000000.0;
    QTest::newRow("MHz to kHz") << 2.5 << "MHz" << "kHz" << 2500.0;
    QTest::newRow("to default") << 3.0 << "kHz" << "" << 3000.0;
}

void TestFrequency::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(frequency(), number, from, to, expected);
}

void TestFrequency::rendering_data()
{
    renderingColumns();

    // The plural of hertz is "hertz" in every template.
    QTest::newRow("one hertz") << 1.0 << "Hz" << "1 hertz" << "1 Hz";
    QTest::newRow("two hertzs") << 2.0 << "Hz" << "2 hertz" << "2 Hz";
    QTest::newRow("real hertzs") << 2.5 << "Hz" << "2.5 hertz" << "2.5 Hz";
    QTest::newRow("one megahertz") << 1.0 << "MHz" << "1 megahertz" << "1 MHz";
    QTest::newRow("real megahertzs") << 2.5 << "MHz" << "2.5 megahertz" << "2.5 MHz";
    // Only the first word changes with the count, "revolution" against "revolutions", so the
    // plural cannot be formed by adding an s to the end of the text.
    QTest::newRow("one RPM") << 1.0 << "RPM" << "1 revolution per minute" << "1 RPM";
    QTest::newRow("RPMs") << 33.5 << "RPM" << "33.5 revolutions per minute" << "33.5 RPM";
}

void TestFrequency::rendering()
{
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    // The value is built from the unit's symbol, and the same amount is then checked in its long
    // and its short form.
    CHECK_RENDERS(Value(number, frequency().unit(unit)), text, symbolText);
}

QTEST_GUILESS_MAIN(TestFrequency)
#include "test_frequency.moc"
