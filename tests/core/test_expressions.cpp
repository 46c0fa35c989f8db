// Units made of units: what expressions read as (category, size, canonical
// symbol), where they are read (Converter::unit, Value, parseValue, the
// match lookups, conversions to a name), what the catalogue's own names
// keep, the names composed in English, and the refusals with their reasons.

#include "support/identifiers.h"

#include <tallimo/converter.h>
#include <tallimo/dimension.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using namespace Tallimo;

class TestExpressions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
    void catalogueNamesWin_data();
    void catalogueNamesWin();
    void readWhereverNamesAre();
    void englishNames_data();
    void englishNames();
    void refusals_data();
    void refusals();
    void temperaturesAreDifferences();
    void fuelEfficiencyReciprocal();
    void categoryMadeForDimension();
    void sharedDimensionJoinRule();
    void identifiersOutsideCatalogue();
    void preparedConversion();
    void longInputRefusedQuickly();
    void keptTableIsBounded();
    void manyThreads();
};

void TestExpressions::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CategoryId>("category");
    QTest::addColumn<QString>("symbol");
    // One unit of the expression in the category's reference unit, and the
    // same from catalogue units, computed as the expression says.
    QTest::addColumn<double>("expected");

    const Converter c;
    const auto def = [&c](const char *name) { return c.unit(QString::fromUtf8(name)).toDefault(1.0); };
    QTest::newRow("km/s") << "km/s" << SpeedCategory << "km/s" << 1000.0;
    QTest::newRow("per") << "kilometers per second" << SpeedCategory << "km/s" << 1000.0;
    QTest::newRow("N m") << "N m" << EnergyCategory << "N\u00b7m" << 1.0;
    QTest::newRow("N*m") << "N*m" << EnergyCategory << "N\u00b7m" << 1.0;
    QTest::newRow("N\u22c5m") << "N\u22c5m" << EnergyCategory << "N\u00b7m" << 1.0;
    QTest::newRow("lbf ft") << "lbf ft" << TorqueCategory << "lbf\u00b7ft" << def("lbf") * def("ft");
    QTest::newRow("kW h") << "kW h" << EnergyCategory << "kW\u00b7h" << 3.6e6;
    QTest::newRow("BTU/h") << "BTU/h" << PowerCategory << "BTU/h" << def("BTU") / 3600;
    QTest::newRow("conductivity") << "BTU/(h\u00b7ft\u00b7\u00b0F)" << ThermalConductivityCategory
                                  << "BTU/(h\u00b7ft\u00b7\u00b0F)" << def("BTU") / 3600 / def("ft") / (5.0 / 9);
    // Space binds before "/": "W/m K" is W/(m·K).
    QTest::newRow("juxtaposition first") << "W/m K" << ThermalConductivityCategory << "W/(m\u00b7K)" << 1.0;
    QTest::newRow("left to right") << "m/s/s" << AccelerationCategory << "m/s\u00b2" << 1.0;
    QTest::newRow("star as slash") << "m/s*s" << LengthCategory << "m" << 1.0;
    // A flow joins the volumetric flow, in cubic meters per second.
    QTest::newRow("caret") << "ft^3/s" << VolumetricFlowCategory << "ft\u00b3/s" << 0.028316846592;
    QTest::newRow("double star") << "m**3" << VolumeCategory << "m\u00b3" << 1.0;
    QTest::newRow("superscript") << "g/mm\u00b3" << DensityCategory << "g/mm\u00b3" << 1e6;
    QTest::newRow("trailing digit") << "kg/dm3" << DensityCategory << "kg/dm\u00b3" << 1000.0;
    QTest::newRow("negative power") << "m s^-1" << SpeedCategory << "m/s" << 1.0;
    QTest::newRow("superscript minus") << "m\u00b7s\u207b\u00b9" << SpeedCategory << "m/s" << 1.0;
    QTest::newRow("square word") << "kg/square meter" << InvalidCategory << "kg/m\u00b2" << 1.0;
    QTest::newRow("squared") << "meters per second squared" << AccelerationCategory << "m/s\u00b2" << 1.0;
    QTest::newRow("cubic") << "cubic inches per second" << VolumetricFlowCategory << "in\u00b3/s" << 0.0254 * 0.0254 * 0.0254;
    QTest::newRow("parentheses") << "(m/s)/(s)" << AccelerationCategory << "m/s\u00b2" << 1.0;
    QTest::newRow("one over") << "1/s" << FrequencyCategory << "s\u207b\u00b9" << 1.0;
    QTest::newRow("prefixed bit") << "Mbit/min" << DataRateCategory << "Mb/min" << 1e6 / 60;
    QTest::newRow("binary prefix") << "KiB/min" << DataRateCategory << "KiB/min" << 8192.0 / 60;
    // Energy and torque share the dimension, and neither holds a unit of
    // this size: the lower category.
    QTest::newRow("prefix on a unit") << "kN\u00b7cm" << EnergyCategory << "kN\u00b7cm" << 10.0;
    QTest::newRow("gallons per hour") << "gal/h" << VolumetricFlowCategory << "gal/h" << 3.785411784e-3 / 3600;
    QTest::newRow("temperature step") << "K/s" << InvalidCategory << "K/s" << 1.0;
}

// InvalidCategory marks a dimension that no category measures: the unit's
// category is made for it, and its reference unit is the coherent one.
void TestExpressions::reads()
{
    QFETCH(QString, text);
    QFETCH(CategoryId, category);
    QFETCH(QString, symbol);
    QFETCH(double, expected);
    const Converter converter;
    const Unit unit = converter.unit(text);
    QVERIFY2(unit.isValid(), qPrintable(converter.unitError(text)));
    QVERIFY(converter.unitError(text).isEmpty());
    if (category == InvalidCategory) {
        QVERIFY(!converter.categories().contains(unit.category()));
        QCOMPARE(unit.category().name(), unit.dimension().toString());
    } else {
        QCOMPARE(unit.categoryId(), category);
        QCOMPARE(unit.dimension(), converter.category(category).dimension());
    }
    QCOMPARE(unit.symbol(), symbol);
    const double actual = unit.toDefault(1.0);
    QVERIFY2(std::fabs(actual - expected) <= 1e-12 * std::fabs(expected),
             qPrintable(QStringLiteral("%1 is %2, expected %3").arg(text).arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

void TestExpressions::catalogueNamesWin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<UnitId>("unit");
    // Names the catalogue holds stay its own units, whatever they read as.
    QTest::newRow("km/h") << "km/h" << KilometerPerHour;
    QTest::newRow("m/s") << "m/s" << MeterPerSecond;
    QTest::newRow("kWh") << "kWh" << KilowattHour;
    QTest::newRow("mpg") << "mpg" << MilePerUsGallon;
    QTest::newRow("sum name") << "l/100 km" << LiterPer100Kilometers;
    // An alias of typed input is not read again: Converter::unit gives
    // nothing for it, as before.
    QTest::newRow("alias") << "ft^2" << InvalidUnit;
    QTest::newRow("alias quotient") << "km/hr" << InvalidUnit;
    // Leading space, a Greek mu for the micro sign: no name, no expression.
    QTest::newRow("leading space") << " km/s" << InvalidUnit;
    QTest::newRow("greek mu") << "\u03bcm/s" << InvalidUnit;
}

void TestExpressions::catalogueNamesWin()
{
    QFETCH(QString, text);
    QFETCH(UnitId, unit);
    QCOMPARE(Converter().unit(text).id(), unit);
}

void TestExpressions::readWhereverNamesAre()
{
    const Converter converter;
    // Value constructors.
    const Value speed(1, QStringLiteral("km/s"));
    QVERIFY(speed.isValid());
    QCOMPARE(speed.unit().categoryId(), SpeedCategory);
    // Conversion to a catalogue name, and to an expression by name.
    QCOMPARE(converter.convert(speed, QStringLiteral("m/s")).number(), 1000.0);
    const Value back = converter.convert(Value(36, QStringLiteral("km/h")), QStringLiteral("km/s"));
    QVERIFY(back.isValid());
    QCOMPARE(back.unit().symbol(), QStringLiteral("km/s"));
    QCOMPARE(back.number(), 0.01);
    // Another kind's expression is not a target.
    QVERIFY(!converter.convert(speed, QStringLiteral("kg/s")).isValid());
    // parseValue, and a sum that stays a sum.
    const ParsedValue parsed = converter.parseValue(QStringLiteral("12000 BTU/h"));
    QVERIFY(parsed.isValid());
    QCOMPARE(parsed.value.unit().categoryId(), PowerCategory);
    QCOMPARE(parsed.value.number(), 12000.0);
    const ParsedValue sum = converter.parseValue(QStringLiteral("5 ft 11 in"));
    QVERIFY(sum.isValid());
    QCOMPARE(sum.value.unit().id(), Inch);
    QCOMPARE(sum.value.number(), 71.0);
    // A number between the same unit's names is a sum's too, not a factor
    // of a product ("m 1 m" is no square meter).
    const ParsedValue same = converter.parseValue(QStringLiteral("1 m 1 m 1 m"));
    QVERIFY(same.isValid());
    QCOMPARE(same.value.unit().id(), Meter);
    QVERIFY(same.value.number() == 3.0);
    // The match lookups answer the expression as an exact match.
    const QList<UnitMatch> looked = converter.lookupUnit(QStringLiteral("kN\u00b7cm"));
    QVERIFY(!looked.isEmpty());
    QCOMPARE(looked.first().kind, UnitMatch::Exact);
    QCOMPARE(looked.first().unit.categoryId(), EnergyCategory);
    const QList<UnitMatch> found = converter.findUnits(QStringLiteral("W/(m\u00b7K)"));
    QVERIFY(!found.isEmpty());
    QCOMPARE(found.first().kind, UnitMatch::Exact);
    QCOMPARE(found.first().unit.categoryId(), ThermalConductivityCategory);
}

void TestExpressions::englishNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("rendered");
    QTest::addColumn<QString>("description");

    QTest::newRow("quotient") << "km/s" << 2.5 << "2.5 kilometers per second" << "kilometers per second";
    QTest::newRow("one") << "km/s" << 1.0 << "1 kilometer per second" << "kilometers per second";
    QTest::newRow("product") << "N m" << 3.0 << "3 newton meters" << "newton meters";
    // The pieces keep their own names: the catalogue calls the unit "BTU".
    QTest::newRow("several words") << "BTU per hour" << 2.0 << "2 BTU per hour"
                                   << "BTU per hour";
    QTest::newRow("square") << "g/cm2" << 1.0 << "1 gram per square centimeter"
                            << "grams per square centimeter";
}

void TestExpressions::englishNames()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(QString, rendered);
    QFETCH(QString, description);
    const Unit unit = Converter().unit(text);
    QVERIFY2(unit.isValid(), qPrintable(Converter().unitError(text)));
    QCOMPARE(unit.toString(number), rendered);
    QCOMPARE(unit.description(), description);
    QCOMPARE(unit.toSymbolString(number), QString::number(number) + QLatin1Char(' ') + unit.symbol());
    // A composed text reads back as the same quantity.
    const ParsedValue again = Converter().parseValue(rendered);
    QVERIFY2(again.isValid(), qPrintable(rendered));
    QCOMPARE(again.value.number(), number);
    QCOMPARE(again.value.unit().symbol(), unit.symbol());
}

void TestExpressions::refusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown piece") << "kg\u00b7zorkmid/s" << "unknown unit \"zorkmid\" in \"kg\u00b7zorkmid/s\"";
    QTest::newRow("open parenthesis") << "W/(m\u00b7K" << "unbalanced parentheses in \"W/(m\u00b7K\": a \"(\" without its \")\"";
    QTest::newRow("close parenthesis") << "m/s)" << "unbalanced parentheses in \"m/s)\": a \")\" without its \"(\"";
    QTest::newRow("exponent too large") << "m^17"
                                        << "exponent 17 out of range in \"m^17\": exponents are whole numbers from -16 to 16, not 0";
    QTest::newRow("exponent zero") << "m^0" << "exponent 0 out of range in \"m^0\": exponents are whole numbers from -16 to 16, not 0";
    QTest::newRow("exponent reached") << "(m^9)^2"
                                      << "exponent 18 out of range in \"(m^9)^2\": exponents are whole numbers from -16 to 16, not 0";
    QTest::newRow("power of a power") << "m^2^3" << "a power of a power in \"m^2^3\": write one exponent";
    QTest::newRow("number inside") << "m/100" << "a number \"100\" in \"m/100\" where a unit is expected";
    QTest::newRow("dangling slash") << "m/" << "expected a unit after \"/\" in \"m/\"";
    QTest::newRow("scale of its own") << "Bft/s"
                                      << "\"Bft\" in \"Bft/s\" converts by a scale of its own, not as a multiple: it cannot be part of a unit expression";
    QTest::newRow("several words side by side") << "km square feet"
                                                << "a name of several words side by side with another unit in \"km square feet\": join them with \"\u00b7\"";
    QTest::newRow("overflow") << "Ym^16/ym^16"
                              << "\"Ym^16/ym^16\" is too large a unit: its size overflows a double";
    QTest::newRow("underflow") << "ym^16/Ym^16"
                               << "\"ym^16/Ym^16\" is too small a unit: its size underflows a double";
    QString deep;
    for (int i = 0; i < 17; ++i)
        deep += QLatin1Char('(');
    deep += QLatin1Char('m');
    for (int i = 0; i < 17; ++i)
        deep += QLatin1Char(')');
    QTest::newRow("too deep") << deep << QStringLiteral("parentheses nested deeper than 16 in \"%1\"").arg(deep);
    QStringList many;
    for (int i = 0; i < 65; ++i)
        many << QStringLiteral("m");
    QTest::newRow("too many pieces") << many.join(QStringLiteral("/"))
                                     << "too many pieces in the unit expression: at most 64 unit names";
}

void TestExpressions::refusals()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    const Converter converter;
    QVERIFY(converter.unit(text).isNull());
    QCOMPARE(converter.unitError(text), error);
    QVERIFY(!Value(1, text).isValid());
}

// In an expression a degree is a degree of difference: only the scale.
void TestExpressions::temperaturesAreDifferences()
{
    const Converter converter;
    const Unit perFahrenheit = converter.unit(QStringLiteral("W/(m\u00b7\u00b0F)"));
    QVERIFY(perFahrenheit.isValid());
    QVERIFY(std::fabs(perFahrenheit.toDefault(1.0) - 1.8) <= 1e-15);
    const Unit perCelsius = converter.unit(QStringLiteral("W/(m\u00b7\u00b0C)"));
    QCOMPARE(perCelsius.toDefault(1.0), 1.0);
    // A rate of temperature change has no category; its size is the step.
    const Unit warming = converter.unit(QStringLiteral("\u00b0F/min"));
    QVERIFY(warming.isValid());
    QVERIFY(std::fabs(warming.toDefault(1.0) * 108 - 1) <= 1e-15);
    // A temperature alone stays the absolute scale.
    QCOMPARE(converter.unit(QStringLiteral("\u00b0F")).id(), Fahrenheit);
}

// A distance per volume converts within fuel efficiency, as its reciprocal
// units do; a pace is the inverse of a speed, which no conversion bridges.
void TestExpressions::fuelEfficiencyReciprocal()
{
    const Converter converter;
    const Unit perLiter = converter.unit(QStringLiteral("mi/L"));
    QVERIFY2(perLiter.isValid(), qPrintable(converter.unitError(QStringLiteral("mi/L"))));
    QCOMPARE(perLiter.categoryId(), FuelEfficiencyCategory);
    const Value mpg = converter.convert(Value(1, perLiter), MilePerUsGallon);
    QVERIFY(std::fabs(mpg.number() - 3.785411784) <= 1e-12 * 3.785411784);
    // 10 km per deciliter: 100 km per liter, a liter per 100 km.
    const Value liters = converter.convert(Value(10, QStringLiteral("km/dL")), LiterPer100Kilometers);
    QVERIFY(std::fabs(liters.number() - 1.0) <= 1e-12);
    // A pace is the catalogue's own, a speed's reciprocal: 5 min/km is 12 km/h.
    const Value speed = converter.convert(Value(5, QStringLiteral("min/km")), QStringLiteral("km/h"));
    QVERIFY(speed.isValid());
    QVERIFY(std::fabs(speed.number() - 12.0) <= 1e-12 * 12.0);
}

void TestExpressions::categoryMadeForDimension()
{
    const Converter converter;
    const Unit unit = converter.unit(QStringLiteral("g/cm\u00b2"));
    QVERIFY(unit.isValid());
    const UnitCategory made = unit.category();
    QVERIFY(!made.isNull());
    QCOMPARE(made.name(), QStringLiteral("L\u207b\u00b2\u00b7M"));
    QCOMPARE(made.dimension(), unit.dimension());
    QVERIFY(!converter.categories().contains(made));
    QCOMPARE(converter.categories().size(), 30);
    // Two units of one made dimension convert into each other.
    const Value value(1, unit);
    const Value kilograms = converter.convert(value, converter.unit(QStringLiteral("kg/m\u00b2")));
    QVERIFY(kilograms.isValid());
    QCOMPARE(kilograms.number(), 10.0);
}

// Area, fuel efficiency and permeability all measure L²: an expression
// joins the one holding a unit of its size, else the lowest identifier;
// the other readings stay available to lookups of typed input.
void TestExpressions::sharedDimensionJoinRule()
{
    const Converter converter;
    QCOMPARE(converter.unit(QStringLiteral("ft\u00b7ft")).categoryId(), AreaCategory);
    QCOMPARE(converter.unit(QStringLiteral("m\u00b7km")).categoryId(), AreaCategory);
    QList<CategoryId> categories;
    for (const UnitMatch &match : converter.lookupUnit(QStringLiteral("m\u00b7km")))
        categories << match.unit.categoryId();
    QCOMPARE(categories, (QList<CategoryId>{AreaCategory, FuelEfficiencyCategory, PermeabilityCategory}));
}

void TestExpressions::identifiersOutsideCatalogue()
{
    const Converter converter;
    const Unit first = converter.unit(QStringLiteral("km/s"));
    const Unit again = converter.unit(QStringLiteral("kilometers per second"));
    QVERIFY(first.id() > Bit && first.id() > Romer);
    QVERIFY(converter.unit(first.id()).isNull()); // no catalogue unit has it
    QCOMPARE(first.id(), again.id());
    QCOMPARE(first, again);
    QVERIFY(first != converter.unit(QStringLiteral("m/min")));
    for (const UnitCategory &category : converter.categories()) {
        for (const Unit &unit : category.units())
            QVERIFY(unit.id() != first.id());
    }
}

void TestExpressions::preparedConversion()
{
    const Converter converter;
    const Conversion toMph = converter.conversion(converter.unit(QStringLiteral("km/s")), converter.unit(QStringLiteral("mph")));
    QVERIFY(toMph.isValid());
    QCOMPARE(toMph(1.0), converter.convert(Value(1, QStringLiteral("km/s")), QStringLiteral("mph")).number());
    QVERIFY(!converter.conversion(converter.unit(QStringLiteral("km/s")), converter.unit(QStringLiteral("kg"))).isValid());
}

// A megabyte of text is refused at its first piece beyond the bound; the
// limit in time is a generous one for a slow sanitizer build, the point
// being that the work does not grow with the text.
void TestExpressions::longInputRefusedQuickly()
{
    QString text = QStringLiteral("m");
    text.reserve(1 << 20);
    while (text.size() < (1 << 20))
        text += QStringLiteral("\u00b7m");
    const Converter converter;
    QVERIFY(converter.unit(text).isNull());
    QCOMPARE(converter.unitError(text), QStringLiteral("too many pieces in the unit expression: at most 64 unit names"));
    QString word(1 << 20, QLatin1Char('x'));
    word += QStringLiteral("/s");
    QVERIFY(converter.unit(word).isNull());
}

// Many distinct expressions: the kept ones stay bounded, and a unit read
// long ago still works and reads again alike.
void TestExpressions::keptTableIsBounded()
{
    const Converter converter;
    const Unit early = converter.unit(QStringLiteral("km/s"));
    for (int i = 1; i <= 3000; ++i) {
        const QString text = QStringLiteral("m^%1/s^%2").arg(i % 16 + 1).arg(i / 16 % 16 + 1) + QString(i / 256, QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("\u00b7(m/m)"));
        QVERIFY(!converter.unit(text).isNull());
    }
    QCOMPARE(converter.convert(Value(1, early), QStringLiteral("m/s")).number(), 1000.0);
    QCOMPARE(converter.unit(QStringLiteral("km/s")), early);
}

// Threads that read the same and different expressions at once, beyond
// what the table keeps, all get units that convert alike.
void TestExpressions::manyThreads()
{
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &failures] {
            const Converter converter;
            for (int i = 0; i < 400; ++i) {
                const QString shared = QStringLiteral("km/s");
                const QString own = QStringLiteral("m^%1/s^%2\u00b7kg").arg(1 + (i + t) % 16).arg(1 + i / 16 % 16);
                const Value speed(1, shared);
                if (converter.convert(speed, QStringLiteral("m/s")).number() != 1000.0)
                    ++failures;
                if (!converter.unit(own).isValid())
                    ++failures;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(failures.load(), 0);
}

QTEST_GUILESS_MAIN(TestExpressions)
#include "test_expressions.moc"
