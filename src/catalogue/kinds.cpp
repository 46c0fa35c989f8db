// Every formula is evaluated operation by operation, left to right as
// written: `x * 9 / 5` multiplies and then divides, and must not become
// `x * 1.8`. The build forbids contraction and reassociation.

#include "catalogue/kinds_p.h"

#include <cmath>

namespace Tallimo
{

qreal CelsiusUnitPrivate::toDefault(qreal x) const
{
    return x + 273.15;
}

qreal CelsiusUnitPrivate::fromDefault(qreal y) const
{
    return y - 273.15;
}

qreal FahrenheitUnitPrivate::toDefault(qreal x) const
{
    return (x + 459.67) * 5 / 9;
}

qreal FahrenheitUnitPrivate::fromDefault(qreal y) const
{
    return y * 9 / 5 - 459.67;
}

// The Delisle scale runs backwards: more degrees are colder.
qreal DelisleUnitPrivate::toDefault(qreal x) const
{
    return 373.15 - (x * 2 / 3);
}

qreal DelisleUnitPrivate::fromDefault(qreal y) const
{
    return (373.15 - y) * 3 / 2;
}

qreal NewtonUnitPrivate::toDefault(qreal x) const
{
    return x * 100 / 33 + 273.15;
}

qreal NewtonUnitPrivate::fromDefault(qreal y) const
{
    return (y - 273.15) * 33 / 100;
}

qreal ReaumurUnitPrivate::toDefault(qreal x) const
{
    return x * 5 / 4 + 273.15;
}

qreal ReaumurUnitPrivate::fromDefault(qreal y) const
{
    return (y - 273.15) * 4 / 5;
}

qreal RomerUnitPrivate::toDefault(qreal x) const
{
    return (x - 7.5) * 40 / 21 + 273.15;
}

qreal RomerUnitPrivate::fromDefault(qreal y) const
{
    return (y - 273.15) * 21 / 40 + 7.5;
}

qreal BeaufortUnitPrivate::toDefault(qreal x) const
{
    return std::pow(x, 1.5) * 0.836;
}

qreal BeaufortUnitPrivate::fromDefault(qreal y) const
{
    return std::pow(y / 0.836, 2.0 / 3.0); // the double nearest 2/3
}

namespace
{
// Planck's constant times the speed of light, in joule meters, from the
// exact SI values (2019); the product rounds to the nearest double.
constexpr qreal planckTimesLightSpeed = 6.62607015e-34 * 299792458;
// 2 pi, twice the double nearest pi.
constexpr qreal fullTurnRadians = 6.283185307179586;
// The double nearest ln 10.
constexpr qreal ln10 = 2.302585092994046;
} // namespace

qreal PhotoUnitPrivate::toDefault(qreal x) const
{
    return planckTimesLightSpeed / (x * 1e-9);
}

qreal PhotoUnitPrivate::fromDefault(qreal y) const
{
    return (planckTimesLightSpeed / y) / 1e-9;
}

qreal DecibelUnitPrivate::toDefault(qreal x) const
{
    return std::pow(10.0, x / 10) * multiplier();
}

qreal DecibelUnitPrivate::fromDefault(qreal y) const
{
    // Through the natural logarithm, which may differ from log10 in the last place.
    return std::log(y / multiplier()) * 10 / ln10;
}

FuelUnitPrivate::FuelUnitPrivate(CategoryId categoryId, UnitId id, qreal multiplier, const QString &symbol,
                                 const QString &description, const QString &synonyms,
                                 const UnitMessage &symbolTemplate, const UnitMessage &realTemplate,
                                 const UnitMessage &integerTemplate, bool reciprocal)
    : UnitPrivate(categoryId, id, multiplier, symbol, description, synonyms, symbolTemplate, realTemplate,
                  integerTemplate)
    , reciprocal(reciprocal)
{
}

qreal FuelUnitPrivate::toDefault(qreal x) const
{
    return reciprocal ? multiplier() / x : multiplier() * x;
}

qreal FuelUnitPrivate::fromDefault(qreal y) const
{
    return reciprocal ? multiplier() / y : y / multiplier();
}

// Not reciprocal, the unit converts as a plain one does.
bool FuelUnitPrivate::convertsByMultiplier() const
{
    return !reciprocal;
}

qreal RadiansUnitPrivate::toDefault(qreal x) const
{
    return x / fullTurnRadians * 360;
}

qreal RadiansUnitPrivate::fromDefault(qreal y) const
{
    return y / 360 * fullTurnRadians;
}

qreal BinaryPowerOfTwoUnitPrivate::toDefault(qreal x) const
{
    return std::exp2(multiplier()) * x;
}

qreal BinaryPowerOfTwoUnitPrivate::fromDefault(qreal y) const
{
    return y / std::exp2(multiplier());
}

} // namespace Tallimo
