/*
 * Checks how values, units, categories and converters behave at their edges: null, unknown unit,
 * NaN, overflow, moves and threads. Qt Test calls the private slots in the order of their
 * declaration, and runs a slot once per row when a function of the same name with the suffix _data
 * fills a table for it. The slots share no state, since each builds its own converters and values,
 * so they can run alone or in another order. Expected numbers are mostly compared with a plain ==
 * instead of QCOMPARE, which would let nearly equal doubles pass.
 */
#include "support/identifiers.h"

#include <tallimo/converter.h>
#include <tallimo/currency.h>
#include <tallimo/value.h>

#include <QMetaEnum>

#include <QDebug>
#include <QSet>
#include <QTest>
#include <QVariant>

#include <cmath>
#include <limits>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace Tallimo;

class TestValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullValue();
    void constructors();
    void unknownUnit();
    void nanIsInvalid();
    void equality();
    void rendering_data();
    void rendering();
    void round_data();
    void round();
    void roundLeavesCopiesAlone();
    void roundInvalid();
    void convertTo();
    void valuesOutliveTheirThreads();
    void valueTypes_data();
    void valueTypes();
    void moveAndSwap();
    void errors_data();
    void errors();
    void nullWithReasonIsNull();
    void enumNames();
};

// Seventeen significant digits tell any two different doubles apart. With the default of six, a
// failed check on neighbouring doubles would print the same text on both sides.
static QString digits(double x)
{
    return QString::number(x, 'g', 17);
}

// The null value reports 0.0 as its number, not NaN, so only isNull() tells it from a real zero.
// All three ways to name a target, by text, identifier and unit, must hand back null again.
void TestValue::nullValue()
{
    const Value value;
    QVERIFY(value.isNull());
    QVERIFY(!value.isValid());
    QVERIFY(value.number() == 0.0);
    QVERIFY(value.unit().isNull());
    QVERIFY(value.toString().isEmpty());
    QVERIFY(value.toSymbolString().isEmpty());
    QVERIFY(value.convertTo(QStringLiteral("km")).isNull());
    QVERIFY(value.convertTo(Kilometer).isNull());
    QVERIFY(value.convertTo(Converter().unit(QStringLiteral("km"))).isNull());
    QVERIFY(value == Value());
}

// The text, identifier and unit constructors must all end at the same unit. A variant is read as a
// number first, so the text "12.5" gives 12.5 and the integer 7 gives 7.0.
void TestValue::constructors()
{
    const Unit km = Converter().unit(QStringLiteral("km"));
    QVERIFY(Value(1.0, QStringLiteral("km")).isValid());
    QCOMPARE(Value(1.0, QStringLiteral("km")).unit(), km);
    QCOMPARE(Value(1.0, Kilometer).unit(), km);
    QCOMPARE(Value(1.0, km).unit(), km);
    QVERIFY(Value(QVariant(QStringLiteral("12.5")), QStringLiteral("m")).number() == 12.5);
    QVERIFY(Value(QVariant(7), QStringLiteral("m")).number() == 7.0);
    // A variant that holds no number gives no number: the value is not valid.
    for (const QVariant &variant : {QVariant(QStringLiteral("twelve")), QVariant(QStringLiteral("abc")), QVariant()}) {
        // The unit is known here and only the number failed, so the value keeps its unit and is
        // not null. It is invalid through its NaN, which is also why it renders as empty text.
        const Value unreadable(variant, QStringLiteral("m"));
        QVERIFY(!unreadable.isNull());
        QVERIFY(!unreadable.isValid());
        QVERIFY(std::isnan(unreadable.number()));
        QCOMPARE(unreadable.unit(), Converter().unit(Meter));
        QVERIFY(unreadable.toString().isEmpty());
    }
}

// An unknown unit makes a third state beside null and valid: the number 3.0 is kept, but the unit
// is null. Such a value cannot be converted, and the attempt gives a null value, not an invalid
// one with the number 3.0.
void TestValue::unknownUnit()
{
    for (const Value &value : {Value(3.0, QStringLiteral("zorkmid")), Value(3.0, TestSupport::NoSuchUnit), Value(3.0, Unit())}) {
        QVERIFY(!value.isNull());
        QVERIFY(!value.isValid());
        QVERIFY(value.number() == 3.0);
        QVERIFY(value.unit().isNull());
        QVERIFY(value.toString().isEmpty());
        QVERIFY(value.convertTo(QStringLiteral("m")).isNull());
    }
}

void TestValue::nanIsInvalid()
{
    const Value value(qQNaN(), QStringLiteral("km"));
    QVERIFY(!value.isNull());
    QVERIFY(!value.isValid());
    QVERIFY(value.toString().isEmpty());
    QVERIFY(value.toSymbolString().isEmpty());
    // NaN differs from itself, and the value follows its number in this. An operator== that
    // returned early for the same object or for shared data would break both checks.
    QVERIFY(value != value);
    QVERIFY(!(value == value));
    // The conversion is made; its number stays NaN.
    const Value converted = value.convertTo(QStringLiteral("m"));
    // A NaN source does not count as a failed conversion: the result has a target and is not null,
    // unlike the result for an unknown unit.
    QVERIFY(!converted.isNull());
    QVERIFY(std::isnan(converted.number()));
}

// Two values are equal when both number and unit match, however the unit was named. The same
// number in other units is not enough: 2 km differs from 2 m.
void TestValue::equality()
{
    QVERIFY(Value(2.0, QStringLiteral("km")) == Value(2.0, Kilometer));
    QVERIFY(Value(2.0, QStringLiteral("km")) != Value(2.5, QStringLiteral("km")));
    QVERIFY(Value(2.0, QStringLiteral("km")) != Value(2.0, QStringLiteral("m")));
    // The two zeros differ in their sign bit but compare equal as doubles, so a bytewise
    // comparison of the numbers would fail here.
    QVERIFY(Value(0.0, QStringLiteral("km")) == Value(-0.0, QStringLiteral("km")));
    QVERIFY(Value(2.0, QStringLiteral("km")) != Value());
    QVERIFY(Value() != Value(2.0, QStringLiteral("km")));
    const Value a(2.0, QStringLiteral("km"));
    Value b;
    b = a;
    QVERIFY(a == b);
}

// Each row gives a number of meters, the three formatting arguments, and the text expected with
// the unit's name and with its symbol.
void TestValue::rendering_data()
{
    QTest::addColumn<double>("number"); // of meters
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<char>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");

    // The singular belongs to exactly 1 alone; the rows below show that tiny fractions and
    // negative numbers take the plural.
    QTest::newRow("whole") << 1.0 << 0 << 'g' << -1 << "1 meter" << "1 m";
    // Near a whole number is not whole.
    QTest::newRow("an angstrom") << 1e-10 << 0 << 'g' << -1 << "1e-10 meters" << "1e-10 m";
    QTest::newRow("half a nanometer") << 5e-10 << 0 << 'g' << -1 << "5e-10 meters" << "5e-10 m";
    QTest::newRow("just below zero") << -5e-10 << 0 << 'g' << -1 << "-5e-10 meters" << "-5e-10 m";
    // The plural is chosen from the number and not from its printed form. Six digits shorten
    // 1.0000000001 to "1", yet the text must still say "1 meters".
    QTest::newRow("just above one") << 1.0000000001 << 0 << 'g' << -1 << "1 meters" << "1 m";
    // Extreme widths and precisions count as the limits, 1024 and 1074.
    const int intMax = std::numeric_limits<int>::max();
    // INT_MIN has no positive counterpart in an int, so a width that is simply negated before it
    // is limited would overflow.
    const int intMin = std::numeric_limits<int>::min();
    // "2.5" takes three characters, so 1021 spaces fill the field of 1024. The width covers the
    // number only, and the unit's text follows outside it. A positive width pads on the left, a
    // negative one on the right, between number and unit.
    const QString fill(1024 - 3, QLatin1Char(' '));
    QTest::newRow("width INT_MAX") << 2.5 << intMax << 'g' << -1 << fill + "2.5 meters" << fill + "2.5 m";
    QTest::newRow("width INT_MIN") << 2.5 << intMin << 'g' << -1 << "2.5" + fill + " meters" << "2.5" + fill + " m";
    // "2.5" already shows one decimal place, so 1073 zeros more make the limit of 1074 places.
    const QString places = QLatin1String("2.5") + QString(1073, QLatin1Char('0'));
    QTest::newRow("precision INT_MAX") << 2.5 << 0 << 'f' << intMax << places + " meters" << places + " m";
}

// Both renderings get the same arguments, so name and symbol must agree on the digits and the
// padding.
void TestValue::rendering()
{
    QFETCH(double, number);
    QFETCH(int, fieldWidth);
    QFETCH(char, format);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    const Value value(number, QStringLiteral("m"));
    QCOMPARE(value.toString(fieldWidth, format, precision), text);
    QCOMPARE(value.toSymbolString(fieldWidth, format, precision), symbolText);
}

// The expected numbers are the doubles nearest to the decimal results, since round() below
// compares them exactly.
void TestValue::round_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<uint>("places");
    QTest::addColumn<double>("expected");

    QTest::newRow("2.345 to 2") << 2.345 << 2u << 2.35;
    // 0.125 is exact in binary, so this is a true tie: 12.5 hundredths become 13. Rounding halves
    // to even would give 0.12 here, and 2 instead of 3 for the row "2.5 to 0".
    QTest::newRow("0.125 to 2") << 0.125 << 2u << 0.13;
    QTest::newRow("3.14159 to 3") << 3.14159 << 3u << 3.142;
    QTest::newRow("2.5 to 0") << 2.5 << 0u << 3.0;
    QTest::newRow("123.456 to 0") << 123.456 << 0u << 123.0;
    // The carry runs through all the digits: 9999.9 hundredths become 10000, which is 100.0.
    QTest::newRow("99.999 to 2") << 99.999 << 2u << 100.0;
    QTest::newRow("0.05 to 1") << 0.05 << 1u << 0.1;
    QTest::newRow("zero") << 0.0 << 3u << 0.0;
    QTest::newRow("9 places") << 1.0000000004 << 9u << 1.0;
    // Negative numbers round to the nearest step, halves away from zero.
    QTest::newRow("-2.5 to 0") << -2.5 << 0u << -3.0;
    QTest::newRow("-2.4 to 0") << -2.4 << 0u << -2.0;
    QTest::newRow("-2.6 to 0") << -2.6 << 0u << -3.0;
    QTest::newRow("-1.26 to 1") << -1.26 << 1u << -1.3;
    // The mirror image of the first row: -234.5 hundredths go to -235, away from zero.
    QTest::newRow("-2.345 to 2") << -2.345 << 2u << -2.35;
    // Beyond the 32-bit range of the scaled number: rounded without overflow.
    QTest::newRow("3e9 to 0") << 3000000000.4 << 0u << 3000000000.0;
    QTest::newRow("-3e9 to 0") << -3000000000.6 << 0u << -3000000001.0;
    // 2147483647 is the largest 32-bit signed integer. The input lies just above it and must come
    // back down to it.
    QTest::newRow("2^31 boundary") << 2147483647.4 << 0u << 2147483647.0;
    // The number itself fits 32 bits, but its hundredths do not: 50000000012.6 rounds to
    // 50000000013, giving 500000000.13.
    QTest::newRow("5e8 to 2") << 500000000.126 << 2u << 500000000.13;
    // Doubles of this size have no fractional part, so there is nothing to round and the number
    // must return unchanged.
    QTest::newRow("huge") << 1e300 << 2u << 1e300;
    QTest::newRow("infinity") << qInf() << 2u << qInf();
    QTest::newRow("-infinity") << -qInf() << 0u << -qInf();
    // More than nine places.
    QTest::newRow("12 places") << 0.1234567890126 << 12u << 0.123456789013;
    // Ten to the power 400 is beyond the range of a double. A plain scaling by it would turn 0.5
    // into infinity or NaN, so the number has to come back as it was.
    QTest::newRow("400 places") << 0.5 << 400u << 0.5;
}

// Besides the number, this checks that round() works in place, returns a reference to the same
// object so that calls can be chained, and leaves the unit alone.
void TestValue::round()
{
    QFETCH(double, number);
    QFETCH(uint, places);
    QFETCH(double, expected);
    Value value(number, QStringLiteral("m"));
    Value &same = value.round(places);
    QCOMPARE(&same, &value);
    QVERIFY2(value.number() == expected, qPrintable(digits(value.number()) + QLatin1String(" != ") + digits(expected)));
    QCOMPARE(value.unit(), Converter().unit(QStringLiteral("m")));
}

// Copying and then changing the copy must not reach the original, whether or not the two share
// data inside. 2.345 to one place is 2.3, so a leak would show in the original.
void TestValue::roundLeavesCopiesAlone()
{
    const Value original(2.345, QStringLiteral("m"));
    Value copy = original;
    copy.round(1);
    QVERIFY(copy.number() == 2.3);
    QVERIFY(original.number() == 2.345);
}

// Rounding does not touch what is not valid: with an unknown unit the number keeps its three
// decimals, NaN stays NaN, and null stays null.
void TestValue::roundInvalid()
{
    Value unknown(2.345, QStringLiteral("zorkmid"));
    QVERIFY(unknown.round(1).number() == 2.345);
    Value nan(qQNaN(), QStringLiteral("m"));
    QVERIFY(std::isnan(nan.round(1).number()));
    Value null;
    QVERIFY(null.round(1).isNull());
}

void TestValue::convertTo()
{
    const Value value(10.0, QStringLiteral("km"));
    const Value miles = value.convertTo(QStringLiteral("mi"));
    QVERIFY(miles.isValid());
    QCOMPARE(miles.unit().symbol(), QStringLiteral("mi"));
    // The conversion goes through meters: 10 km are 10000 m, divided by 1609.344 m to the mile,
    // about 6.2137. The comparison is exact, so multiplying by a rounded inverse could miss it in
    // the last digit.
    QVERIFY(miles.number() == 10000.0 / 1609.344);
    QVERIFY(value.convertTo(Mile) == miles);
    QVERIFY(value.convertTo(Converter().unit(Mile)) == miles);
    QVERIFY(value.number() == 10.0); // unchanged
    QVERIFY(value.convertTo(QStringLiteral("zorkmid")).isNull());
}

// Values are made and dropped on any thread, and may be dropped on another
// thread than the one that made them, also after that thread has ended.
void TestValue::valuesOutliveTheirThreads()
{
    // The vector has its full size before a thread starts and does not grow later. Each thread
    // writes only the element of its own index, so no lock is needed.
    std::vector<Value> kept(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kept.size(); ++t) {
        threads.emplace_back([&kept, t] {
            for (int i = 0; i < 1000; ++i) {
                // Each turn creates and drops temporary values on this thread while the other
                // threads do the same, so the unit data behind them is used from several threads
                // at once.
                const Value miles = Value(double(i), QStringLiteral("km")).convertTo(QStringLiteral("mi"));
                if (!(miles.number() == double(i) * 1000.0 / 1609.344))
                    return;
            }
            kept[t] = Value(double(t), QStringLiteral("km")).convertTo(QStringLiteral("m"));
        });
    }
    // Joining orders the threads' writes before the reads below. It is also required because
    // destroying a thread that is still joinable ends the program.
    for (std::thread &thread : threads)
        thread.join();
    for (std::size_t t = 0; t < kept.size(); ++t)
        QVERIFY2(kept[t].number() == double(t) * 1000.0, qPrintable(digits(kept[t].number())));
    kept.clear(); // dropped here, after their threads have ended
    // New values must still work after the last ones from the ended threads are gone.
    QVERIFY(Value(1.0, QStringLiteral("km")).convertTo(QStringLiteral("m")).number() == 1000.0);
}

// The handles as Qt value types: hashes consistent with equality, a QVariant
// round trip, and the QDebug text.
void TestValue::valueTypes_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("debug");
    QTest::newRow("kilometers") << "km" << 10.0 << "Tallimo::Value(10 km) Tallimo::Unit(km) Tallimo::UnitCategory(Length)";
    QTest::newRow("fraction") << "mi" << 0.5 << "Tallimo::Value(0.5 mi) Tallimo::Unit(mi) Tallimo::UnitCategory(Length)";
    QTest::newRow("celsius") << QString::fromUtf8("\u00b0C") << -40.0
                             << QString::fromUtf8("Tallimo::Value(-40 \u00b0C) Tallimo::Unit(\u00b0C) Tallimo::UnitCategory(Temperature)");
    // With an unknown unit the value still prints its number, but no symbol and no trailing space,
    // while unit and category print empty parentheses.
    QTest::newRow("unknown unit") << "no such unit" << 1.0 << "Tallimo::Value(1) Tallimo::Unit() Tallimo::UnitCategory()";
}

void TestValue::valueTypes()
{
    QFETCH(QString, unit);
    QFETCH(double, number);
    QFETCH(QString, debug);
    const Converter converter;
    const Unit found = converter.unit(unit);
    // The second handle comes from a separate lookup by symbol, so the checks below compare two
    // handles obtained independently, not a handle with its own copy.
    const Unit copy = converter.unit(found.symbol());
    QCOMPARE(found, copy);
    QCOMPARE(qHash(found), qHash(copy));
    QCOMPARE(qHash(found.category()), qHash(copy.category()));
    QCOMPARE(std::hash<Unit>()(found), std::hash<Unit>()(copy));
    // Equal units must collapse into one entry, which leaves the found unit and the null unit. In
    // the row of the unknown unit the found unit is itself null, so a single entry remains.
    QSet<Unit> units{found, copy, Unit()};
    QCOMPARE(units.size(), found.isNull() ? 1 : 2);
    std::unordered_set<UnitCategory> categories{found.category(), copy.category()};
    QCOMPARE(int(categories.size()), 1);

    const Value value(number, unit);
    // The round trip is compared with the value's own ==, so a row with NaN as its number could
    // not pass here.
    QVERIFY(QVariant::fromValue(value).value<Value>() == value);
    QCOMPARE(QVariant::fromValue(found).value<Unit>(), found);
    QCOMPARE(QVariant::fromValue(found.category()).value<UnitCategory>(), found.category());

    QString text;
    // Without nospace(), QDebug would add a space after each item. The text is read only in the
    // next statement, when the temporary QDebug has been destroyed and has flushed its output.
    QDebug(&text).nospace() << value << ' ' << found << ' ' << found.category();
    QCOMPARE(text, debug);
    QCOMPARE([] { QString t; QDebug(&t).nospace() << Value(); return t; }(), QStringLiteral("Tallimo::Value()"));
}

// After the member swap a holds 2 m and b holds 1 km, and the free swap puts them back. The
// numbers alone are enough to tell which is which.
void TestValue::moveAndSwap()
{
    Value a(1.0, QStringLiteral("km"));
    Value b(2.0, QStringLiteral("m"));
    a.swap(b);
    QVERIFY(a.number() == 2.0);
    QVERIFY(b.number() == 1.0);
    swap(a, b);
    QVERIFY(a.number() == 1.0);
    Value moved(std::move(a));
    QVERIFY(moved.number() == 1.0);
    // This is stricter than the usual C++ rule that a moved-from object is merely in some valid
    // state: a moved-from value must be null.
    QVERIFY(a.isNull());
    moved = std::move(b);
    QVERIFY(moved.number() == 2.0);
    // A std::vector that grows moves its elements only if the move cannot throw, and otherwise
    // copies them when it can. Losing noexcept would go unnoticed at run time, so it is checked at
    // compile time.
    static_assert(std::is_nothrow_move_constructible<Value>::value, "values move without throwing");
    static_assert(std::is_nothrow_move_assignable<Unit>::value, "units move without throwing");
    static_assert(std::is_nothrow_move_constructible<UnitCategory>::value, "categories move without throwing");
    static_assert(std::is_nothrow_move_assignable<Converter>::value, "converters move without throwing");
    // Relocatable means that Qt containers may shift the objects in memory as raw bytes. A member
    // that points into its own object would make this untrue.
    static_assert(QTypeInfo<Value>::isRelocatable, "Qt containers hold values inline");

    Converter converter;
    Converter other(std::move(converter));
    QCOMPARE(other.unit(QStringLiteral("km")).symbol(), QStringLiteral("km"));
    QVERIFY(converter.unit(QStringLiteral("km")).isNull()); // a moved-from converter is empty
    // An emptied converter is not spent: assigning a working one to it makes its lookups work
    // again.
    converter = other;
    QCOMPARE(converter.unit(QStringLiteral("km")).symbol(), QStringLiteral("km"));
}

// Why each kind of invalid value is invalid, and what a valid one says.
void TestValue::errors_data()
{
    // The value is built while the table is filled, so the error it carries must survive being
    // stored in the table and fetched again. The error column is a plain int, which needs no
    // further type registration.
    QTest::addColumn<Value>("value");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");

    const Converter converter;
    const Value tenKm(10, QStringLiteral("km"));
    QTest::newRow("valid") << tenKm << int(Value::NoError) << QString();
    QTest::newRow("valid conversion") << converter.convert(tenKm, QStringLiteral("mi")) << int(Value::NoError)
                                      << QString();
    QTest::newRow("null") << Value() << int(Value::NullValue) << "no value";
    QTest::newRow("unknown unit") << Value(1, QStringLiteral("parsec-ish")) << int(Value::UnknownUnit)
                                  << "unknown unit";
    QTest::newRow("null unit") << Value(1, Unit()) << int(Value::UnknownUnit) << "unknown unit";
    QTest::newRow("to an unknown name") << converter.convert(tenKm, QStringLiteral("furlongs-ish"))
                                        << int(Value::UnknownUnit) << "unknown unit";
    // The identifier is made by a cast and matches no unit. It must be reported like an unknown
    // name.
    QTest::newRow("to an unknown identifier") << converter.convert(tenKm, UnitId(99999))
                                              << int(Value::UnknownUnit) << "unknown unit";
    QTest::newRow("to the null unit") << converter.convert(tenKm, Unit()) << int(Value::UnknownUnit)
                                      << "unknown unit";
    QTest::newRow("from an unknown unit")
        << converter.convert(Value(1, QStringLiteral("parsec-ish")), QStringLiteral("km")) << int(Value::UnknownUnit)
        << "unknown unit";
    // The source is looked at as well as the target: a null source keeps its own reason, although
    // the target km is fine.
    QTest::newRow("from the null value") << converter.convert(Value(), QStringLiteral("km")) << int(Value::NullValue)
                                         << "no value";
    QTest::newRow("to kg by name") << converter.convert(tenKm, QStringLiteral("kg"))
                                   << int(Value::DifferentCategories)
                                   << "cannot convert between units of different categories";
    QTest::newRow("to kg by identifier") << converter.convert(tenKm, Kilogram) << int(Value::DifferentCategories)
                                         << "cannot convert between units of different categories";
    QTest::newRow("to kg as a unit") << converter.convert(tenKm, converter.unit(QStringLiteral("kg")))
                                     << int(Value::DifferentCategories)
                                     << "cannot convert between units of different categories";
    QTest::newRow("convertTo kg") << tenKm.convertTo(QStringLiteral("kg")) << int(Value::DifferentCategories)
                                  << "cannot convert between units of different categories";
    // The number is finite and the unit known, yet the value is invalid from its construction,
    // with no conversion involved: -300 °C lies below -273.15 °C.
    QTest::newRow("below absolute zero") << Value(-300, QStringLiteral("°C")) << int(Value::BelowAbsoluteZero)
                                         << "-300 °C is below absolute zero";
    // -500 °F is about -22.4 K, whose digits are awkward to spell out. The text "-renamed" is a
    // marker that makes errors() compare only the end of the message.
    QTest::newRow("converted below absolute zero")
        << converter.convert(Value(-500, QStringLiteral("°F")), QStringLiteral("K")) << int(Value::BelowAbsoluteZero)
        << "-renamed";
    QTest::newRow("not a number") << Value(QVariant(QStringLiteral("ten")), QStringLiteral("km"))
                                  << int(Value::NotANumber) << "not a number";
    const double largest = std::numeric_limits<double>::max();
    // A kilometer is a million millimeters, so the largest double overflows. The result must carry
    // an error instead of passing for a genuine infinity.
    QTest::newRow("overflow by name") << converter.convert(Value(largest, QStringLiteral("km")), QStringLiteral("mm"))
                                      << int(Value::OutOfRange) << "out of range: the result is too large in mm";
    QTest::newRow("overflow to a unit")
        << converter.convert(Value(largest, QStringLiteral("km")), converter.unit(QStringLiteral("mm")))
        << int(Value::OutOfRange) << "out of range: the result is too large in mm";
    // Fahrenheit needs an offset as well as a factor, so the range check has to cover this kind of
    // conversion too: the largest double times 1.8 overflows.
    QTest::newRow("overflow by formula")
        << converter.convert(Value(largest, QStringLiteral("°C")), QStringLiteral("°F")) << int(Value::OutOfRange)
        << "out of range: the result is too large in °F";
    // Only a finite number that becomes infinite is out of range. A source that is infinite
    // already has lost nothing and stays valid.
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("infinite stays infinite")
        << converter.convert(Value(inf, QStringLiteral("km")), converter.unit(QStringLiteral("mm")))
        << int(Value::NoError) << QString();
}

void TestValue::errors()
{
    QFETCH(Value, value);
    QFETCH(int, error);
    QFETCH(QString, text);
    QCOMPARE(int(value.error()), error);
    // isValid() and error() must not contradict each other: a value is valid exactly when it
    // reports no error.
    QCOMPARE(value.isValid(), error == Value::NoError);
    if (text == QLatin1String("-renamed"))
        QVERIFY(value.errorString().endsWith(QLatin1String(" K is below absolute zero")));
    else
        QCOMPARE(value.errorString(), text);
}

// A conversion's null result keeps the null value's contract: it is null,
// equal to every null value, and renders nothing.
void TestValue::nullWithReasonIsNull()
{
    const Value failed = Converter().convert(Value(10, QStringLiteral("km")), QStringLiteral("kg"));
    QVERIFY(failed.isNull());
    QVERIFY(!failed.isValid());
    QVERIFY(failed.number() == 0.0);
    QVERIFY(failed.unit().isNull());
    QVERIFY(failed.toString().isEmpty());
    QVERIFY(failed == Value());
    QVERIFY(Value() == failed);
    // The two failures have different reasons, different categories and an unknown unit, and are
    // still equal. The reason takes no part in the comparison.
    QVERIFY(failed == Converter().convert(Value(10, QStringLiteral("km")), QStringLiteral("nothing-like-it")));
    // A null value also answers 0.0 for its number, so comparing numbers alone would wrongly make
    // it equal to 0 km.
    QVERIFY(failed != Value(0, QStringLiteral("km")));
    Value copy = failed;
    // Rounding a null copy must leave its reason in place, which the next check reads.
    QVERIFY(copy.round(2).isNull());
    QCOMPARE(copy.error(), Value::DifferentCategories);
    QCOMPARE(QVariant::fromValue(failed).value<Value>().error(), Value::DifferentCategories);
    QString debug;
    QDebug(&debug) << failed;
    // The trailing space comes from QDebug, which adds one after each item unless nospace() is
    // set.
    QCOMPARE(debug, QStringLiteral("Tallimo::Value() "));
}

// The public enumerations are known to Qt's meta-object system by name.
void TestValue::enumNames()
{
    // valueToKey() gives a null pointer for a number the enumeration does not have. QCOMPARE
    // compares the characters of two C strings, not their addresses.
    QCOMPARE(QMetaEnum::fromType<ParsedValue::Error>().valueToKey(ParsedValue::BadUnit), "BadUnit");
    QCOMPARE(QMetaEnum::fromType<ParsedValue::Error>().valueToKey(ParsedValue::AmbiguousNumber), "AmbiguousNumber");
    QCOMPARE(QMetaEnum::fromType<UnitMatch::Kind>().valueToKey(UnitMatch::Close), "Close");
    QCOMPARE(QMetaEnum::fromType<Value::Error>().valueToKey(Value::NoExchangeRateNoNetwork), "NoExchangeRateNoNetwork");
    // RefreshStatus and DownloadPolicy are scoped enumerations, which do not convert to int by
    // themselves, hence the casts.
    QCOMPARE(QMetaEnum::fromType<Currency::RefreshStatus>().valueToKey(int(Currency::RefreshStatus::InvalidDocument)),
             "InvalidDocument");
    QCOMPARE(QMetaEnum::fromType<Currency::DownloadPolicy>().valueToKey(int(Currency::DownloadPolicy::NoNetwork)),
             "NoNetwork");
    QString debug;
    // The spaces QDebug adds are wanted this time: the searches below end in one, so a longer name
    // that merely starts the same cannot match.
    QDebug(&debug) << ParsedValue::BadUnit << Currency::RefreshStatus::UpToDate << Value::OutOfRange;
    // Qt's majors differ in how they write the scope; the names are there.
    QVERIFY2(debug.contains(QLatin1String("ParsedValue::BadUnit ")), qPrintable(debug));
    QVERIFY2(debug.contains(QLatin1String("RefreshStatus::UpToDate ")), qPrintable(debug));
    QVERIFY2(debug.contains(QLatin1String("Value::OutOfRange ")), qPrintable(debug));
}

// Starts the tests under a QCoreApplication, so no display is needed. The moc file is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestValue)
#include "test_value.moc"
