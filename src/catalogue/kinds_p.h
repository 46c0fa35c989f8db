#ifndef TALLIMO_KINDS_P_H
#define TALLIMO_KINDS_P_H

// The unit kinds that convert through a formula instead of one multiplier.
// Each replaces the two conversions of UnitPrivate and nothing else; the
// constructor arguments are UnitPrivate's (FuelUnitPrivate adds one).

#include "core/unit_p.h"

namespace Tallimo
{

#define TALLIMO_UNIT_KIND(Kind)                                                                                        \
    class Kind : public UnitPrivate                                                                                    \
    {                                                                                                                  \
    public:                                                                                                            \
        using UnitPrivate::UnitPrivate;                                                                                \
        qreal toDefault(qreal value) const override;                                                                   \
        qreal fromDefault(qreal value) const override;                                                                 \
    };

// Temperature scales against the kelvin.
TALLIMO_UNIT_KIND(CelsiusUnitPrivate)
TALLIMO_UNIT_KIND(FahrenheitUnitPrivate)
TALLIMO_UNIT_KIND(DelisleUnitPrivate)
TALLIMO_UNIT_KIND(NewtonUnitPrivate)
TALLIMO_UNIT_KIND(ReaumurUnitPrivate)
TALLIMO_UNIT_KIND(RomerUnitPrivate)
// The Beaufort wind force against meters per second.
TALLIMO_UNIT_KIND(BeaufortUnitPrivate)
// A photon's wavelength in nanometers, as its energy in joules.
TALLIMO_UNIT_KIND(PhotoUnitPrivate)
// A power level in decibels relative to `multiplier` watts.
TALLIMO_UNIT_KIND(DecibelUnitPrivate)
// Degrees from radians.
TALLIMO_UNIT_KIND(RadiansUnitPrivate)
// One unit is 2^multiplier bits.
TALLIMO_UNIT_KIND(BinaryPowerOfTwoUnitPrivate)

#undef TALLIMO_UNIT_KIND

// Fuel consumption against liters per 100 kilometers. A reciprocal unit
// (distance per volume) converts as multiplier / value both ways; otherwise
// the unit is linear.
class FuelUnitPrivate : public UnitPrivate
{
public:
    FuelUnitPrivate(CategoryId categoryId, UnitId id, qreal multiplier, const QString &symbol,
                    const QString &description, const QString &synonyms, const UnitMessage &symbolTemplate,
                    const UnitMessage &realTemplate, const UnitMessage &integerTemplate, bool reciprocal);
    qreal toDefault(qreal value) const override;
    qreal fromDefault(qreal value) const override;
    bool convertsByMultiplier() const override;

    const bool reciprocal;
};

} // namespace Tallimo

#endif
