// The formula-based unit kinds on their own, outside any category: each
// formula's exact results, what the multiplier means to each kind, and what
// out-of-domain numbers give.

#include "catalogue/kinds_p.h"
#include "support/checks.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <type_traits>

using namespace Tallimo;

namespace
{
// Picks the formula class and travels through the test table as an int, because the "kind" column
// is declared with that type. Fuel and ReciprocalFuel stand for the same class with its flag clear
// or set, so the flag needs no column of its own.
enum class Kind {
    Celsius, Fahrenheit, Delisle, Newton, Reaumur, Romer, Beaufort, Photo, Decibel, Fuel, ReciprocalFuel, Radians,
    PowerOfTwo
};

// Gives every result the base pointer type, so the switch in make() can assign any of them to one
// variable. K has to accept exactly these nine constructor arguments. FuelUnitPrivate takes a
// tenth, so make() builds it directly.
template<class K>
UnitPrivate *create(double multiplier)
{
    return new K(InvalidCategory, InvalidUnit, multiplier, QStringLiteral("u"), QString(), QString(), {}, {}, {});
}

// Builds a unit that belongs to no category and has an invalid id, so only the formula and
// multiplier can influence a result. The switch has no default branch: a new enumerator needs its
// own case, or data would stay null when it reaches Access::unit().
Unit make(Kind kind, double multiplier)
{
    UnitPrivate *data = nullptr;
    switch (kind) {
    case Kind::Celsius: data = create<CelsiusUnitPrivate>(multiplier); break;
    case Kind::Fahrenheit: data = create<FahrenheitUnitPrivate>(multiplier); break;
    case Kind::Delisle: data = create<DelisleUnitPrivate>(multiplier); break;
    case Kind::Newton: data = create<NewtonUnitPrivate>(multiplier); break;
    case Kind::Reaumur: data = create<ReaumurUnitPrivate>(multiplier); break;
    case Kind::Romer: data = create<RomerUnitPrivate>(multiplier); break;
    case Kind::Beaufort: data = create<BeaufortUnitPrivate>(multiplier); break;
    case Kind::Photo: data = create<PhotoUnitPrivate>(multiplier); break;
    case Kind::Decibel: data = create<DecibelUnitPrivate>(multiplier); break;
    case Kind::Radians: data = create<RadiansUnitPrivate>(multiplier); break;
    case Kind::PowerOfTwo: data = create<BinaryPowerOfTwoUnitPrivate>(multiplier); break;
    // Both fuel enumerators share this branch. The comparison passed as the last argument yields
    // true for ReciprocalFuel and false for Fuel.
    case Kind::Fuel:
    case Kind::ReciprocalFuel:
        data = new FuelUnitPrivate(InvalidCategory, InvalidUnit, multiplier, QStringLiteral("u"), QString(), QString(),
                                   {}, {}, {}, kind == Kind::ReciprocalFuel);
        break;
    }
    return Internal::Access::unit(data);
}

constexpr double inf = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();
} // namespace

class TestKinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classTree();
    void formula_data();
    void formula();
    void beaufortRoundTrip();
    void fuelReciprocalFlag();
};

void TestKinds::classTree()
{
    // Every kind is directly a UnitPrivate and adds nothing but the fuel flag.
    static_assert(std::is_base_of<UnitPrivate, CelsiusUnitPrivate>::value, "");
    static_assert(std::is_base_of<UnitPrivate, BinaryPowerOfTwoUnitPrivate>::value, "");
    // A data member added to one of these kinds would normally enlarge it and stop the build here.
    static_assert(sizeof(CelsiusUnitPrivate) == sizeof(UnitPrivate), "");
    static_assert(sizeof(RadiansUnitPrivate) == sizeof(UnitPrivate), "");
    static_assert(sizeof(BinaryPowerOfTwoUnitPrivate) == sizeof(UnitPrivate), "");
    // The objects are handed over as UnitPrivate pointers, and deleting a derived object through a
    // base pointer is defined only if the base destructor is virtual.
    QVERIFY(std::has_virtual_destructor<UnitPrivate>::value);
}

void TestKinds::formula_data()
{
    // Qt matches streamed values to columns by position and checks their types, so the order of
    // these calls has to agree with the row lambda below.
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<bool>("toDefault"); // else fromDefault
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("expected");

    // The double parameters let rows write plain integers such as 0 or 180. Streamed directly, an
    // int would not match a double column.
    const auto row = [](const char *name, Kind kind, double multiplier, bool toDefault, double input,
                        double expected) {
        QTest::newRow(name) << int(kind) << multiplier << toDefault << input << expected;
    };
    const bool in = true;   // toDefault: from the unit into the default unit
    const bool out = false; // fromDefault

    // Temperature, against the kelvin. The multiplier plays no part.
    row("0 C in K", Kind::Celsius, 1, in, 0, 273.15);
    row("0 C in K, multiplier ignored", Kind::Celsius, 7, in, 0, 273.15);
    // Absolute zero is no limit: -300 + 273.15 simply gives a negative kelvin figure instead of
    // being clamped or turned into NaN.
    row("-300 C in K", Kind::Celsius, 1, in, -300, -26.850000000000023);
    row("273.15 K in C", Kind::Celsius, 1, out, 273.15, 0);
    row("32 F in K", Kind::Fahrenheit, 1, in, 32, 273.15);
    row("-40 F in K", Kind::Fahrenheit, 1, in, -40, 233.14999999999998);
    // The mathematical answer is 32. The literal keeps the residue left by floating-point
    // rounding, so rearranging the arithmetic in the formula may change the last digits and fail
    // this row.
    row("273.15 K in F", Kind::Fahrenheit, 1, out, 273.15, 31.999999999999943);
    row("373.15 K in F", Kind::Fahrenheit, 1, out, 373.15, 211.99999999999994);
    // Delisle counts downwards from boiling water, by 1.5 degrees per kelvin: (373.15 - 0) * 1.5 =
    // 559.725, while 373.15 K gives 0.
    row("0 K in De", Kind::Delisle, 1, out, 0, 559.7249999999999);
    row("373.15 K in De", Kind::Delisle, 1, out, 373.15, 0);
    row("150 De in K", Kind::Delisle, 1, in, 150, 273.15);
    row("373.15 K in N", Kind::Newton, 1, out, 373.15, 33);
    row("33 N in K", Kind::Newton, 1, in, 33, 373.15);
    row("373.15 K in Re", Kind::Reaumur, 1, out, 373.15, 80);
    row("80 Re in K", Kind::Reaumur, 1, in, 80, 373.15);
    // Rømer has both an offset and a scale: 273.15 K is 7.5 and 373.15 K is 60, so 100 kelvins
    // span 52.5 degrees.
    row("373.15 K in Ro", Kind::Romer, 1, out, 373.15, 60);
    row("273.15 K in Ro", Kind::Romer, 1, out, 273.15, 7.5);
    row("7.5 Ro in K", Kind::Romer, 1, in, 7.5, 273.15);
    // Figures that tell "x * 9 / 5" apart from a folded "x * 1.8", and so on.
    row("0 F in K", Kind::Fahrenheit, 1, in, 0, 255.3722222222222);
    row("37 K in F", Kind::Fahrenheit, 1, out, 37, -393.07000000000005);
    row("97 De in K", Kind::Delisle, 1, in, 97, 308.4833333333333);
    row("48 N in K", Kind::Newton, 1, in, 48, 418.6045454545455);
    row("0 K in N", Kind::Newton, 1, out, 0, -90.13949999999998);
    row("1 K in Re", Kind::Reaumur, 1, out, 1, -217.71999999999997);
    row("27 Ro in K", Kind::Romer, 1, in, 27, 310.29285714285714);
    row("4 K in Ro", Kind::Romer, 1, out, 4, -133.80374999999998);
    row("+inf C", Kind::Celsius, 1, in, inf, inf);
    row("-inf F", Kind::Fahrenheit, 1, in, -inf, -inf);
    // Because the Delisle scale runs backwards, an infinity changes sign in both directions,
    // unlike the Celsius and Fahrenheit rows above.
    row("+inf De reverses", Kind::Delisle, 1, in, inf, -inf);
    row("+inf K in De reverses", Kind::Delisle, 1, out, inf, -inf);
    row("NaN Ro", Kind::Romer, 1, in, notANumber, notANumber);
    row("NaN N", Kind::Newton, 1, out, notANumber, notANumber);

    // Beaufort, against meters per second.
    row("0 bft", Kind::Beaufort, 1, in, 0, 0);
    row("1 bft", Kind::Beaufort, 1, in, 1, 0.836);
    row("0.836 m/s in bft", Kind::Beaufort, 1, out, 0.836, 1);
    // The scale raises its input to a fractional power, which has no real result for a negative
    // base, so both directions give NaN.
    row("-1 bft", Kind::Beaufort, 1, in, -1, notANumber);
    row("-1 m/s in bft", Kind::Beaufort, 1, out, -1, notANumber);

    // Photon wavelength in nanometers, against the joule.
    row("0 nm", Kind::Photo, 1, in, 0, inf);
    // The literal has to be -0.0, since an integer -0 is plain zero and would lose the sign.
    // Dividing by negative zero then gives negative infinity.
    row("-0 nm", Kind::Photo, 1, in, -0.0, -inf);
    row("0 J in nm", Kind::Photo, 1, out, 0, inf);
    row("1 nm, multiplier ignored", Kind::Photo, 5, in, 1, 1.9864458571489284e-16);
    row("500 nm", Kind::Photo, 1, in, 500, 3.9728917142978567e-19);
    row("-500 nm", Kind::Photo, 1, in, -500, -3.9728917142978567e-19);
    row("3 nm", Kind::Photo, 1, in, 3, 6.621486190496428e-17);
    // Energy and wavelength are inversely proportional, so the same constant serves both ways:
    // 1.98644586e-16 / 1e-19 is about 1986.446 nm.
    row("1e-19 J in nm", Kind::Photo, 1, out, 1e-19, 1986.4458571489286);

    // Decibel levels: the multiplier is the reference power in watts.
    row("0 dBm in W", Kind::Decibel, 0.001, in, 0, 0.001);
    // The level is a tenth of a decade per decibel: 0.001 * 10^(30 / 10) = 1 W.
    row("30 dBm in W", Kind::Decibel, 0.001, in, 30, 1);
    row("1 W in dBm", Kind::Decibel, 0.001, out, 1, 29.999999999999996);
    row("1 W in dBW", Kind::Decibel, 1, out, 1, 0);
    row("1 kW in dBm", Kind::Decibel, 0.001, out, 1000, 59.99999999999999);
    // The logarithm of a zero ratio is negative infinity, whereas the negative power in the next
    // row has no logarithm and gives NaN.
    row("0 W in dBm", Kind::Decibel, 0.001, out, 0, -inf);
    row("-1 W in dBW", Kind::Decibel, 1, out, -1, notANumber);
    row("-inf dBk in W", Kind::Decibel, 1000, in, -inf, 0);

    // Fuel: linear with the flag clear, multiplier / value with it set.
    row("linear in", Kind::Fuel, 2, in, 3, 6);
    row("linear out", Kind::Fuel, 2, out, 3, 1.5);
    // 235.215 / 10 = 23.5215. The row after it uses the opposite direction with the same division:
    // 235.215 / 30 = 7.8405.
    row("10 l/100 km in mpg", Kind::ReciprocalFuel, 235.215, out, 10, 23.5215);
    row("30 mpg in l/100 km", Kind::ReciprocalFuel, 235.215, in, 30, 7.8405000000000005);
    row("0 mpg", Kind::ReciprocalFuel, 235.215, in, 0, inf);
    row("0 l/100 km in kmpl", Kind::ReciprocalFuel, 100, out, 0, inf);
    row("inf l/100 km in mpg", Kind::ReciprocalFuel, 235.215, out, inf, 0);
    row("-10 kmpl", Kind::ReciprocalFuel, 100, in, -10, -10);

    // Radians, against the degree.
    row("pi rad", Kind::Radians, 1, in, 3.141592653589793, 180);
    row("1 rad", Kind::Radians, 1, in, 1, 57.29577951308232);
    row("7 rad", Kind::Radians, 1, in, 7, 401.0704565915763);
    row("3 deg in rad", Kind::Radians, 1, out, 3, 0.05235987755982988);
    row("180 deg in rad", Kind::Radians, 1, out, 180, 3.141592653589793);

    // Powers of two: the multiplier is the exponent, against the bit.
    row("1 YiB", Kind::PowerOfTwo, 83, in, 1, 9671406556917033397649408.0);
    row("1 MiB", Kind::PowerOfTwo, 23, in, 1, 8388608);
    row("3 Mib", Kind::PowerOfTwo, 20, in, 3, 3145728);
    row("2^83 bits in YiB", Kind::PowerOfTwo, 83, out, 9671406556917033397649408.0, 1);
    row("1 bit in Gib", Kind::PowerOfTwo, 30, out, 1, 9.313225746154785e-10);
}

void TestKinds::formula()
{
    QFETCH(int, kind);
    QFETCH(double, multiplier);
    QFETCH(bool, toDefault);
    QFETCH(double, input);
    QFETCH(double, expected);
    const Unit unit = make(Kind(kind), multiplier);
    const double result = toDefault ? unit.toDefault(input) : unit.fromDefault(input);
    COMPARE_NUMBER(result, expected);
}

void TestKinds::beaufortRoundTrip()
{
    // There is no shortcut for a round trip: both formulas round.
    const Unit beaufort = make(Kind::Beaufort, 1);
    // Four Beaufort is 0.836 * 4^1.5 = 6.688 m/s. Taking the inverse power of that lands just
    // below 4, and the expected figure records this.
    const double result = beaufort.fromDefault(beaufort.toDefault(4));
    COMPARE_NUMBER(result, 3.9999999999999996);
}

void TestKinds::fuelReciprocalFlag()
{
    // Both units get the same multiplier, so any difference between them comes from the flag
    // alone.
    const Unit reciprocal = make(Kind::ReciprocalFuel, 100);
    const Unit linear = make(Kind::Fuel, 100);
    // static_cast does no check at run time. It is valid here because make() builds a
    // FuelUnitPrivate for both fuel enumerators, and it would be undefined for any other kind.
    QVERIFY(static_cast<const FuelUnitPrivate *>(Internal::Access::data(reciprocal))->reciprocal);
    QVERIFY(!static_cast<const FuelUnitPrivate *>(Internal::Access::data(linear))->reciprocal);
    // The reciprocal relation is its own inverse.
    QVERIFY(reciprocal.toDefault(4) == reciprocal.fromDefault(4));
    // Linear gives 4 * 100 = 400, where the reciprocal unit gives 100 / 4 = 25 in either
    // direction.
    QVERIFY(linear.toDefault(4) == 400);
}

QTEST_GUILESS_MAIN(TestKinds)
#include "test_kinds.moc"
