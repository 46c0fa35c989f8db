// What German speakers type reads with the German catalogue active: the
// CLDR's names and the spellings the catalogue adds to them (Std, qm, cbm,
// Fuss), and none of them takes a name that another unit answers to.

#include "support/identifiers.h"

#include <tallimo/converter.h>

#include "core/localizedstring_p.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <libintl.h>

using namespace Tallimo;

class TestGermanInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void reads_data();
    void reads();
    void thousandsReadTwoWays();
};

void TestGermanInput::initTestCase()
{
    // gettext ignores LANGUAGE in the plain C locale.
    QVERIFY(std::setlocale(LC_MESSAGES, "C.UTF-8"));
    I18n::setLocaleDirectory(TALLIMO_BUILD_LOCALE_DIR);
    qputenv("LANGUAGE", "de");
    textdomain(textdomain(nullptr));
    // And German numbers: a decimal comma, a point between thousands.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The catalogue's names are those of the language current when it is built.
    QCOMPARE(Converter().unit(Hour).description(), QStringLiteral("Stunden"));
}

void TestGermanInput::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("amount");
    QTest::addColumn<UnitId>("unit");
    // The CLDR's names.
    QTest::newRow("Stunden") << "2 Stunden" << 2.0 << Hour;
    QTest::newRow("Std.") << "2 Std." << 2.0 << Hour;
    QTest::newRow("Fuß") << "6 Fuß" << 6.0 << Foot;
    QTest::newRow("Quadratmeter") << "80 Quadratmeter" << 80.0 << SquareMeter;
    // The spellings the catalogue adds.
    QTest::newRow("Std") << "2 Std" << 2.0 << Hour;
    QTest::newRow("Min") << "90 Min" << 90.0 << Minute;
    QTest::newRow("Sek") << "30 Sek" << 30.0 << Second;
    QTest::newRow("qm") << "80 qm" << 80.0 << SquareMeter;
    QTest::newRow("cbm") << "2 cbm" << 2.0 << CubicMeter;
    QTest::newRow("Fuss") << "6 Fuss" << 6.0 << Foot;
    QTest::newRow("Stundenkilometer") << "100 Stundenkilometer" << 100.0 << KilometerPerHour;
    // The Swedish krona keeps its code.
    QTest::newRow("SEK") << "30 SEK" << 30.0 << Sek;
    // German numbers, with a name and as the catalogue renders amounts.
    QTest::newRow("decimal comma") << "2,5 Stunden" << 2.5 << Hour;
    QTest::newRow("thousands") << "1.000,5 km" << 1000.5 << Kilometer;
    QTest::newRow("thousands, rendered") << "1.000.000 Meter" << 1e6 << Meter;
}

void TestGermanInput::reads()
{
    QFETCH(QString, text);
    QFETCH(double, amount);
    QFETCH(UnitId, unit);
    const ParsedValue parsed = Converter().parseValue(text);
    QCOMPARE(parsed.error, ParsedValue::NoError);
    QCOMPARE(parsed.value.unit().id(), unit);
    QVERIFY(parsed.value.number() == amount);
    QCOMPARE(parsed.candidates.size(), 1);
}

// "1.000" is a thousand to a German reader and one with a decimal point:
// refused, whether it reads as a rendered amount or with a unit's name.
void TestGermanInput::thousandsReadTwoWays()
{
    for (const char *text : {"1.000 Kilometer", "1.000 km", "12.345 Std"}) {
        const ParsedValue parsed = Converter().parseValue(QString::fromUtf8(text));
        QCOMPARE(parsed.error, ParsedValue::AmbiguousNumber);
        QCOMPARE(parsed.position, 0);
        QCOMPARE(parsed.text, QString::fromUtf8(text).section(QLatin1Char(' '), 0, 0));
    }
}

QTEST_GUILESS_MAIN(TestGermanInput)
#include "test_german_input.moc"
