/*
 * Checks the temperature scales, which differ from the other categories in that most conversions
 * need an offset as well as a factor, and the Delisle scale runs backwards. Tables drive the
 * texts, lookups and ordinary conversions through the shared CHECK_ helpers, while
 * nonFiniteInput() and absoluteZero() call the converter directly. Expected numbers keep their
 * rounding errors, because they record what the double arithmetic gives and not the textbook
 * value. A change in the order of operations can therefore alter rows whose formula is still
 * right.
 */
#include "support/catalogue_checks.h"

#include <limits>

using namespace Tallimo;
using namespace CatalogueChecks;

class TestTemperature : public QObject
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
    void nonFiniteInput();
    void absoluteZero_data();
    void absoluteZero();
};

static UnitCategory temperature()
{
    return Converter().category(TemperatureCategory);
}

void TestTemperature::units()
{
    // Symbols and ids run in parallel, from K for Kelvin to the last entry for Romer, so a new
    // scale must be placed at the same position in both.
    CHECK_CATEGORY(TemperatureCategory, QStringLiteral("Temperature"), QStringLiteral("Temperature"),
                   QStringList{"K", "\u00b0C", "\u00b0F", "R", "\u00b0De", "\u00b0N", "\u00b0R\u00e9", "\u00b0R\u00f8"},
                   idRange(Kelvin, Romer), QStringList{"K", "\u00b0C", "\u00b0F"}, Kelvin);
}

void TestTemperature::unitTexts_data()
{
    QTest::addColumn<UnitId>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("one"); // 1 with the integer template
    QTest::addColumn<QString>("two"); // 2 with the integer template
    QTest::addColumn<QString>("fraction"); // 1.5 with the real template

    // Kelvin and Rankine amounts go without the word degree. Kelvin still forms a plural, whereas
    // Rankine reads the same for one and two.
    QTest::newRow("kelvin") << Kelvin << "K" << "kelvins" << "kelvin;kelvins;K" << "1 kelvin" << "2 kelvins"
                            << "1.5 kelvins";
    QTest::newRow("Celsius") << Celsius << "\u00b0C" << "Celsius" << "Celsius;\u00b0C;C" << "1 degree Celsius"
                             << "2 degrees Celsius" << "1.5 degrees Celsius";
    QTest::newRow("Fahrenheit") << Fahrenheit << "\u00b0F" << "Fahrenheit" << "Fahrenheit;\u00b0F;F"
                                << "1 degree Fahrenheit" << "2 degrees Fahrenheit" << "1.5 degrees Fahrenheit";
    QTest::newRow("Rankine") << Rankine << "R" << "Rankine" << "Rankine;\u00b0R;R;Ra" << "1 Rankine"
                             << "2 Rankine" << "1.5 Rankine";
    QTest::newRow("Delisle") << Delisle << "\u00b0De" << "Delisle" << "Delisle;\u00b0De;De"
                             << "1 degree Delisle" << "2 degrees Delisle" << "1.5 degrees Delisle";
    QTest::newRow("Newton") << TemperatureNewton << "\u00b0N" << "Newton" << "Newton;\u00b0N;N"
                            << "1 degree Newton" << "2 degrees Newton" << "1.5 degrees Newton";
    // The accented and the plain ASCII spellings are both names, each in a long form, a form with
    // the degree sign and a short form.
    QTest::newRow("R\u00e9aumur") << Reaumur << "\u00b0R\u00e9" << "R\u00e9aumur"
                                  << "R\u00e9aumur;\u00b0R\u00e9;R\u00e9;Reaumur;\u00b0Re;Re"
                                  << "1 degree R\u00e9aumur" << "2 degrees R\u00e9aumur" << "1.5 degrees R\u00e9aumur";
    QTest::newRow("R\u00f8mer") << Romer << "\u00b0R\u00f8" << "R\u00f8mer"
                                << "R\u00f8mer;\u00b0R\u00f8;R\u00f8;Romer;\u00b0Ro;Ro"
                                << "1 degree R\u00f8mer" << "2 degrees R\u00f8mer" << "1.5 degrees R\u00f8mer";
}

void TestTemperature::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(QString, names);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, fraction);
    const UnitCategory category = temperature();
    const Unit unit = category.unit(id);
    CHECK_UNIT_TEXTS(category, unit, symbol, description, names);
    CHECK_AMOUNTS(unit, one, two, fraction);
}

void TestTemperature::lookup_data()
{
    lookupColumns();

    QTest::newRow("C") << "C" << Celsius;
    QTest::newRow("F") << "F" << Fahrenheit;
    QTest::newRow("Ra") << "Ra" << Rankine;
    // The bare R and the form with a degree sign both belong to Rankine, so Reaumur and Romer can
    // be reached by no name shorter than Re and Ro.
    QTest::newRow("\u00b0R") << "\u00b0R" << Rankine;
    QTest::newRow("De") << "De" << Delisle;
    QTest::newRow("Re") << "Re" << Reaumur;
    QTest::newRow("Ro") << "Ro" << Romer;
    // The Newton scale, ahead of the newtons of mass and force.
    QTest::newRow("N") << "N" << TemperatureNewton;
    QTest::newRow("lower-case k") << "k" << InvalidUnit;
    // The miss holds for this category alone: c is a name of the speed of light among the speeds.
    QTest::newRow("lower-case c") << "c" << InvalidUnit;
    QTest::newRow("description with degrees") << "degrees Celsius" << InvalidUnit;
}

void TestTemperature::lookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(temperature(), name, id, ConverterLookup::WhenFound);
}

void TestTemperature::conversion_data()
{
    conversionColumns();

    QTest::newRow("0 C in K") << 0.0 << "\u00b0C" << "K" << 273.15;
    // The exact answer is 32. The shortfall fits a path through kelvin: 273.15 K becomes 491.67 on
    // the Fahrenheit-sized scale, where doubles lie about 5.7e-14 apart, and subtracting 459.67
    // leaves that error in the small result.
    QTest::newRow("0 C in F") << 0.0 << "\u00b0C" << "\u00b0F" << 31.999999999999943;
    QTest::newRow("100 C in F") << 100.0 << "\u00b0C" << "\u00b0F" << 211.99999999999994;
    QTest::newRow("212 F in C") << 212.0 << "\u00b0F" << "\u00b0C" << 100.00000000000006;
    QTest::newRow("-40 F in C") << -40.0 << "\u00b0F" << "\u00b0C" << -40.0;
    QTest::newRow("32 F in C") << 32.0 << "\u00b0F" << "\u00b0C" << 0.0;
    // Delisle is (100 - C) * 3 / 2, so boiling water is 0 and freezing water 150. Absolute zero
    // comes to 373.15 * 1.5 = 559.725.
    QTest::newRow("100 C in De") << 100.0 << "\u00b0C" << "\u00b0De" << 0.0;
    QTest::newRow("0 C in De") << 0.0 << "\u00b0C" << "\u00b0De" << 150.0;
    QTest::newRow("0 K in De") << 0.0 << "K" << "\u00b0De" << 559.7249999999999;
    // Boiling water is 33 on the Newton scale and 80 on the Reaumur scale, both of which start at
    // 0 C. Romer adds an offset: 100 * 21 / 40 + 7.5 = 60.
    QTest::newRow("100 C in N") << 100.0 << "\u00b0C" << "\u00b0N" << 33.0;
    QTest::newRow("100 C in Re") << 100.0 << "\u00b0C" << "\u00b0R\u00e9" << 80.0;
    QTest::newRow("100 C in Ro") << 100.0 << "\u00b0C" << "\u00b0R\u00f8" << 60.0;
    QTest::newRow("0 C in N") << 0.0 << "\u00b0C" << "\u00b0N" << 0.0;
    QTest::newRow("0 C in Re") << 0.0 << "\u00b0C" << "\u00b0R\u00e9" << 0.0;
    QTest::newRow("0 C in Ro") << 0.0 << "\u00b0C" << "\u00b0R\u00f8" << 7.5;
    // Rankine is linear with the double nearest 5/9.
    QTest::newRow("273.15 K in R") << 273.15 << "K" << "R" << 491.66999999999996;
    QTest::newRow("491.67 R in K") << 491.67 << "R" << "K" << 273.15000000000003;
    // To its own scale a temperature comes back exactly, without the round trip.
    QTest::newRow("0 F in F") << 0.0 << "\u00b0F" << "\u00b0F" << 0.0;
    QTest::newRow("-40 De in De") << -40.0 << "\u00b0De" << "\u00b0De" << -40.0;
    QTest::newRow("to default") << 0.0 << "\u00b0C" << "" << 273.15;
    // The Newton scale both ways, multiplying before dividing.
    QTest::newRow("33 N in C") << 33.0 << "\u00b0N" << "\u00b0C" << 100.0;
    // 48 * 100 / 33 = 145.4545 C, and adding 273.15 gives 418.6045 K.
    QTest::newRow("48 N in K") << 48.0 << "\u00b0N" << "K" << 418.6045454545455;
    QTest::newRow("-10 N in C") << -10.0 << "\u00b0N" << "\u00b0C" << -30.30303030303031;
    QTest::newRow("0 K in N") << 0.0 << "K" << "\u00b0N" << -90.13949999999998;
}

void TestTemperature::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(temperature(), number, from, to, expected);
}

void TestTemperature::nonFiniteInput()
{
    const double inf = std::numeric_limits<double>::infinity();
    const Converter converter;
    const UnitCategory category = temperature();

    // Infinities keep their sign, except through the reversed Delisle scale.
    const Value hot = converter.convert(Value(inf, category.unit(Celsius)), Fahrenheit);
    // An infinite temperature counts as valid; validity excludes NaN and anything colder than
    // absolute zero.
    QVERIFY(hot.isValid());
    COMPARE_NUMBER(hot.number(), inf);
    // The Celsius value enters the Delisle formula with a minus sign, so infinitely hot is minus
    // infinity there. The next line goes the other way and must arrive at plus infinity in kelvin.
    COMPARE_NUMBER(converter.convert(Value(inf, category.unit(Celsius)), Delisle).number(), -inf);
    COMPARE_NUMBER(converter.convert(Value(-inf, category.unit(Delisle)), Kelvin).number(), inf);

    // NaN stays NaN, and the result is not valid.
    const Value nan = converter.convert(Value(std::numeric_limits<double>::quiet_NaN(), category.unit(Romer)), Celsius);
    QVERIFY(!nan.isNull());
    QVERIFY(!nan.isValid());
    QVERIFY(std::isnan(nan.number()));
}

void TestTemperature::absoluteZero_data()
{
    QTest::addColumn<UnitId>("unit");
    QTest::addColumn<double>("zero");  // absolute zero in the scale
    QTest::addColumn<double>("below"); // a little colder

    // A thousandth of a kelvin is already too cold, so whatever tolerance absorbs rounding must be
    // narrower than that.
    QTest::newRow("K") << Kelvin << 0.0 << -0.001;
    QTest::newRow("C") << Celsius << -273.15 << -300.0;
    QTest::newRow("F") << Fahrenheit << -459.67 << -500.0;
    QTest::newRow("R") << Rankine << 0.0 << -1.0;
    // The Delisle scale runs backwards: colder is more.
    QTest::newRow("De") << Delisle << 559.725 << 560.0;
    // These limits follow from -273.15 C: times 33 / 100 for Newton, times 4 / 5 for Reaumur, and
    // times 21 / 40 plus 7.5 for Romer, which gives -135.90375.
    QTest::newRow("N") << TemperatureNewton << -90.1395 << -91.0;
    QTest::newRow("Re") << Reaumur << -218.52 << -219.0;
    QTest::newRow("Ro") << Romer << -135.90375 << -136.0;
}

// No value holds a temperature below absolute zero, given or converted;
// absolute zero itself stays valid through every scale.
void TestTemperature::absoluteZero()
{
    QFETCH(UnitId, unit);
    QFETCH(double, zero);
    QFETCH(double, below);
    const Converter converter;

    const Value cold(below, unit);
    QVERIFY(!cold.isNull());
    QVERIFY(!cold.isValid());
    QCOMPARE(cold.number(), below); // the number is kept
    QVERIFY(cold.toString().isEmpty());

    const Value zeroValue(zero, unit);
    QVERIFY2(zeroValue.isValid(), qPrintable(zeroValue.unit().symbol()));
    for (const Unit &target : temperature().units()) {
        const QByteArray what = zeroValue.unit().symbol().toUtf8() + " in " + target.symbol().toUtf8();
        // Conversion must not launder a forbidden temperature: the result is still a value, not
        // null, but invalid on each target scale, including the source scale itself.
        const Value converted = converter.convert(cold, target.id());
        QVERIFY2(!converted.isNull() && !converted.isValid(), what.constData());
        // Rounding can move the limit by a few last digits, as 0 K to -90.13949999999998 N shows.
        // A strict comparison could reject such a result when the error falls on the cold side.
        const Value atZero = converter.convert(zeroValue, target.id());
        // Seventeen significant digits tell any two doubles apart, so a failure message shows even
        // a last-digit miss.
        QVERIFY2(atZero.isValid(), (what + ": " + QByteArray::number(atZero.number(), 'g', 17)).constData());
    }
}

QTEST_GUILESS_MAIN(TestTemperature)
#include "test_temperature.moc"
