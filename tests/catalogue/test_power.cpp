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
    checkCategory(PowerCategory, QStringLiteral("Power"), QStringLiteral("Power"),
                  seriesSymbols(QStringLiteral("W")) + QStringList{"hp", "dBk", "dBW", "dBm", "dB\u00b5W", "hp(I)"},
                  idRange(10000, 10026), QStringLiteral("kW W hp dBm").split(QLatin1Char(' ')), Watt);
}

void TestPower::unitTexts_data()
{
    unitTextAndSizeColumns(); // inDefault: 0 of a level, 1 of any other unit, in watts

    QTest::newRow("YW") << int(Yottawatt) << "YW" << "yottawatts" << "yottawatt;yottawatts;YW" << "1 yottawatt"
                        << "2 yottawatts" << "1.5 yottawatts" << 1e24;
    QTest::newRow("kW") << int(Kilowatt) << "kW" << "kilowatts" << "kilowatt;kilowatts;kW" << "1 kilowatt"
                        << "2 kilowatts" << "1.5 kilowatts" << 1e3;
    QTest::newRow("W") << int(Watt) << "W" << "watts" << "watt;watts;W" << "1 watt" << "2 watts" << "1.5 watts"
                       << 1.0;
    QTest::newRow("\u00b5W") << int(Microwatt) << "\u00b5W" << "microwatts" << "microwatt;microwatts;\u00b5W;uW"
                             << "1 microwatt" << "2 microwatts" << "1.5 microwatts" << 1e-6;
    QTest::newRow("yW") << int(Yoctowatt) << "yW" << "yoctowatts" << "yoctowatt;yoctowatts;yW" << "1 yoctowatt"
                        << "2 yoctowatts" << "1.5 yoctowatts" << 1e-24;
    QTest::newRow("hp") << int(Horsepower) << "hp" << "horsepowers" << "horsepower;horsepowers;hp"
                        << "1 horsepower" << "2 horsepowers" << "1.5 horsepowers" << 735.49875;
    QTest::newRow("dBk") << int(DecibelKilowatt) << "dBk" << "decibel kilowatts" << "dBk;dBkW;dB(kW)"
                         << "1 decibel kilowatt" << "2 decibel kilowatts" << "1.5 decibel kilowatts" << 1000.0;
    QTest::newRow("dBW") << int(DecibelWatt) << "dBW" << "decibel watts" << "dBW;dB(W)" << "1 decibel watt"
                         << "2 decibel watts" << "1.5 decibel watts" << 1.0;
    QTest::newRow("dBm") << int(DecibelMilliwatt) << "dBm" << "decibel milliwatts" << "dBm;dBmW;dB(mW)"
                         << "1 decibel milliwatt" << "2 decibel milliwatts" << "1.5 decibel milliwatts" << 0.001;
    QTest::newRow("dB\u00b5W") << int(DecibelMicrowatt) << "dB\u00b5W" << "decibel microwatts"
                               << "dBuW;dB\u00b5W;dB(uW);dB(\u00b5W)" << "1 decibel microwatt"
                               << "2 decibel microwatts" << "1.5 decibel microwatts" << 1e-06;
}

void TestPower::unitTexts()
{
    checkUnitTextsAndSize(power(), sizedAmount);
}

void TestPower::lookup_data()
{
    lookupColumns();

    QTest::newRow("dBm") << "dBm" << int(DecibelMilliwatt);
    QTest::newRow("dBmW") << "dBmW" << int(DecibelMilliwatt);
    QTest::newRow("dB(mW)") << "dB(mW)" << int(DecibelMilliwatt);
    QTest::newRow("dBuW") << "dBuW" << int(DecibelMicrowatt);
    QTest::newRow("dB(\u00b5W)") << "dB(\u00b5W)" << int(DecibelMicrowatt);
    QTest::newRow("dbm") << "dbm" << int(InvalidUnit);
    QTest::newRow("DBW") << "DBW" << int(InvalidUnit);
}

void TestPower::lookup()
{
    checkLookup(power(), ConverterLookup::WhenFound);
}

void TestPower::conversion_data()
{
    conversionColumns();

    QTest::newRow("0 dBm in W") << 0.0 << "dBm" << "W" << 0.001;
    QTest::newRow("30 dBm in W") << 30.0 << "dBm" << "W" << 1.0;
    QTest::newRow("30 dBm in dBW") << 30.0 << "dBm" << "dBW" << 0.0;
    QTest::newRow("1 mW in dBm") << 1.0 << "mW" << "dBm" << 0.0;
    QTest::newRow("1 hp in W") << 1.0 << "hp" << "W" << 735.49875;
    // Through the natural logarithm, a unit in the last place off.
    QTest::newRow("1 W in dBm") << 1.0 << "W" << "dBm" << 29.999999999999996;
    QTest::newRow("0 dBk in dBm") << 0.0 << "dBk" << "dBm" << 59.99999999999999;
    QTest::newRow("10 dBW in dBk") << 10.0 << "dBW" << "dBk" << -19.999999999999996;
    QTest::newRow("-inf dBm in W") << -std::numeric_limits<double>::infinity() << "dBm" << "W" << 0.0;
}

void TestPower::conversion()
{
    checkConversion(power());
}

void TestPower::levelsOutOfDomain_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("dBk") << int(DecibelKilowatt);
    QTest::newRow("dBW") << int(DecibelWatt);
    QTest::newRow("dBm") << int(DecibelMilliwatt);
    QTest::newRow("dB\u00b5W") << int(DecibelMicrowatt);
}

void TestPower::levelsOutOfDomain()
{
    QFETCH(int, level);
    const Converter converter;
    const Unit watt = power().unit(Watt);

    const Value zero = converter.convert(Value(0.0, watt), UnitId(level));
    QVERIFY(zero.isValid());
    CHECK_NUMBER(zero.number(), -std::numeric_limits<double>::infinity());

    const Value negative = converter.convert(Value(-1.0, watt), UnitId(level));
    QVERIFY(!negative.isNull());
    QVERIFY(!negative.isValid());
    QVERIFY(std::isnan(negative.number()));
}

QTEST_GUILESS_MAIN(TestPower)
#include "test_power.moc"
