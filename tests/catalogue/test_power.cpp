/*
 * Checks the power category, which mixes units proportional to the watt with decibel levels that
 * are logarithmic. Proportional units and levels share one table of texts and sizes, and
 * sizedAmount() chooses the amount at which a row's size in watts holds. Ordinary conversions are
 * table-driven as well, while powers that have no finite level get a test of their own that looks
 * at the validity of the resulting value and not just its number.
 */
#include "support/catalogue_checks.h"

#include <limits>

using namespace Tallimo;
using namespace CatalogueChecks;

class TestPower : public QObject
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
    void levelsOutOfDomain_data();
    void levelsOutOfDomain();
};

// Returns a category taken from a temporary converter, so units obtained through it must also work
// with other converters, as levelsOutOfDomain() does.
static UnitCategory power()
{
    return Converter().category(PowerCategory);
}

// The amount of a unit whose size in watts its row holds: a level's multiplier
// is its reference power, so 0 of the level is that many watts.
static double sizedAmount(const Unit &unit)
{
    return unit.symbol().startsWith(QLatin1String("dB")) ? 0.0 : 1.0;
}

void TestPower::units()
{
    // The expected symbols are the prefixed watt series followed by the remaining units in order.
    // They have to line up one for one with the id range, which closes with the mechanical
    // horsepower, so a unit inserted in between changes this list too.
    CHECK_CATEGORY(PowerCategory, QStringLiteral("Power"), QStringLiteral("Power"),
                   seriesSymbols(QStringLiteral("W")) + QStringList{"hp", "dBk", "dBW", "dBm", "dB\u00b5W", "hp(I)"},
                   idRange(Yottawatt, MechanicalHorsepower), QStringLiteral("kW W hp dBm").split(QLatin1Char(' ')),
                   Watt);
}

void TestPower::unitTexts_data()
{
    // These columns differ from the shared unit columns because each row also holds three rendered
    // texts. String literals may be streamed into QString columns, since Qt converts them.
    QTest::addColumn<UnitId>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("one"); // 1 with the integer template
    QTest::addColumn<QString>("two"); // 2 with the integer template
    QTest::addColumn<QString>("fraction"); // 1.5 with the real template
    QTest::addColumn<double>("inDefault");

    QTest::newRow("YW") << Yottawatt << "YW" << "yottawatts" << "yottawatt;yottawatts;YW" << "1 yottawatt"
                        << "2 yottawatts" << "1.5 yottawatts" << 1e24;
    QTest::newRow("kW") << Kilowatt << "kW" << "kilowatts" << "kilowatt;kilowatts;kW" << "1 kilowatt"
                        << "2 kilowatts" << "1.5 kilowatts" << 1e3;
    QTest::newRow("W") << Watt << "W" << "watts" << "watt;watts;W" << "1 watt" << "2 watts" << "1.5 watts"
                       << 1.0;
    QTest::newRow("\u00b5W") << Microwatt << "\u00b5W" << "microwatts" << "microwatt;microwatts;\u00b5W;uW"
                             << "1 microwatt" << "2 microwatts" << "1.5 microwatts" << 1e-6;
    QTest::newRow("yW") << Yoctowatt << "yW" << "yoctowatts" << "yoctowatt;yoctowatts;yW" << "1 yoctowatt"
                        << "2 yoctowatts" << "1.5 yoctowatts" << 1e-24;
    // This is the metric horsepower: 75 kgf m/s * 9.80665 = 735.49875 W. The mechanical one has
    // the separate symbol "hp(I)".
    QTest::newRow("hp") << Horsepower << "hp" << "horsepowers" << "horsepower;horsepowers;hp"
                        << "1 horsepower" << "2 horsepowers" << "1.5 horsepowers" << 735.49875;
    // The size is the power at level 0, not at level 1: 0 dBk is 1000 W. The long text "decibel
    // kilowatt" is used for output and is not among the names.
    QTest::newRow("dBk") << DecibelKilowatt << "dBk" << "decibel kilowatts" << "dBk;dBkW;dB(kW)"
                         << "1 decibel kilowatt" << "2 decibel kilowatts" << "1.5 decibel kilowatts" << 1000.0;
    QTest::newRow("dBW") << DecibelWatt << "dBW" << "decibel watts" << "dBW;dB(W)" << "1 decibel watt"
                         << "2 decibel watts" << "1.5 decibel watts" << 1.0;
    QTest::newRow("dBm") << DecibelMilliwatt << "dBm" << "decibel milliwatts" << "dBm;dBmW;dB(mW)"
                         << "1 decibel milliwatt" << "2 decibel milliwatts" << "1.5 decibel milliwatts" << 0.001;
    // The symbol has the micro sign, while the names accept both that and the ASCII letter u, with
    // or without parentheses.
    QTest::newRow("dB\u00b5W") << DecibelMicrowatt << "dB\u00b5W" << "decibel microwatts"
                               << "dBuW;dB\u00b5W;dB(uW);dB(\u00b5W)" << "1 decibel microwatt"
                               << "2 decibel microwatts" << "1.5 decibel microwatts" << 1e-06;
}

void TestPower::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, names);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, fraction);
    QFETCH(double, inDefault);
    const UnitCategory category = power();
    const Unit unit = category.unit(id);
    CHECK_UNIT_TEXTS(category, unit, symbol, description, names);
    CHECK_AMOUNTS(unit, one, two, fraction);
    // A proportional unit is measured at 1 and a level at 0, so the same column serves both: 1 hp
    // is 735.49875 W and 0 dBm is 0.001 W.
    CHECK_SIZE(unit, sizedAmount(unit), inDefault);
}

void TestPower::lookup_data()
{
    lookupColumns();

    QTest::newRow("dBm") << "dBm" << DecibelMilliwatt;
    QTest::newRow("dBmW") << "dBmW" << DecibelMilliwatt;
    QTest::newRow("dB(mW)") << "dB(mW)" << DecibelMilliwatt;
    QTest::newRow("dBuW") << "dBuW" << DecibelMicrowatt;
    QTest::newRow("dB(\u00b5W)") << "dB(\u00b5W)" << DecibelMicrowatt;
    // Case matters in level names too, so "dbm" and "DBW" find nothing.
    QTest::newRow("dbm") << "dbm" << InvalidUnit;
    QTest::newRow("DBW") << "DBW" << InvalidUnit;
}

void TestPower::lookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(power(), name, id, ConverterLookup::WhenFound);
}

void TestPower::conversion_data()
{
    conversionColumns();

    QTest::newRow("0 dBm in W") << 0.0 << "dBm" << "W" << 0.001;
    QTest::newRow("30 dBm in W") << 30.0 << "dBm" << "W" << 1.0;
    // The conversion passes through the watt: 0.001 * 10^(30 / 10) = 1 W, and 1 W against a
    // reference of 1 W is level 0.
    QTest::newRow("30 dBm in dBW") << 30.0 << "dBm" << "dBW" << 0.0;
    QTest::newRow("1 mW in dBm") << 1.0 << "mW" << "dBm" << 0.0;
    QTest::newRow("1 hp in W") << 1.0 << "hp" << "W" << 735.49875;
    // Through the natural logarithm, a unit in the last place off.
    QTest::newRow("1 W in dBm") << 1.0 << "W" << "dBm" << 29.999999999999996;
    QTest::newRow("0 dBk in dBm") << 0.0 << "dBk" << "dBm" << 59.99999999999999;
    // 10 dBW is 10 W. Against 1000 W the ratio is 0.01, whose level is -20 apart from the
    // rounding.
    QTest::newRow("10 dBW in dBk") << 10.0 << "dBW" << "dBk" << -19.999999999999996;
    // A level of negative infinity means no power at all, since 10 raised to it is 0. It mirrors
    // the zero case in levelsOutOfDomain().
    QTest::newRow("-inf dBm in W") << -std::numeric_limits<double>::infinity() << "dBm" << "W" << 0.0;
}

void TestPower::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(power(), number, from, to, expected);
}

void TestPower::levelsOutOfDomain_data()
{
    QTest::addColumn<UnitId>("level");
    QTest::newRow("dBk") << DecibelKilowatt;
    QTest::newRow("dBW") << DecibelWatt;
    QTest::newRow("dBm") << DecibelMilliwatt;
    QTest::newRow("dB\u00b5W") << DecibelMicrowatt;
}

// Goes through Converter::convert(), not the bare formula, to see how a result outside the finite
// range is reported to a caller.
void TestPower::levelsOutOfDomain()
{
    QFETCH(UnitId, level);
    const Converter converter;
    const Unit watt = power().unit(Watt);

    // Zero watts has a level of negative infinity, and that counts as a valid value. Code that
    // needs a finite number has to test for it separately.
    const Value zero = converter.convert(Value(0.0, watt), level);
    QVERIFY(zero.isValid());
    COMPARE_NUMBER(zero.number(), -std::numeric_limits<double>::infinity());

    // A negative power has no logarithm. The result is not null but is invalid and holds NaN, so
    // checking isNull() alone would not catch it.
    const Value negative = converter.convert(Value(-1.0, watt), level);
    QVERIFY(!negative.isNull());
    QVERIFY(!negative.isValid());
    // NaN compares unequal even to itself, so an equality test could not confirm it.
    QVERIFY(std::isnan(negative.number()));
}

// The exit code is the number of failed tests, zero when all pass, which is what a test runner
// looks at.
QTEST_GUILESS_MAIN(TestPower)
#include "test_power.moc"
