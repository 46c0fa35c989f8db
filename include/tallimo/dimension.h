#ifndef TALLIMO_DIMENSION_H
#define TALLIMO_DIMENSION_H

#include <tallimo/identifiers.h>
#include <tallimo/tallimo_export.h>

#include <QMetaType>
#include <QString>

#include <cstddef>
#include <functional>

QT_BEGIN_NAMESPACE
class QDebug;
QT_END_NAMESPACE

namespace Tallimo
{

class UnitCategory;

/**
 * The dimension of a quantity: an integer exponent for each base quantity.
 *
 * The seven base quantities of the SI come first; three kinds that the
 * catalogue keeps apart follow: plane angle (so that degrees do not turn
 * into plain numbers), information (the bit) and money (every currency,
 * through the rate table). A speed is length over time, L·T⁻¹; a pressure
 * L⁻¹·M·T⁻². Every unit has one (Unit::dimension()), which all the units
 * of its category share.
 *
 * A default-constructed dimension is the dimension of a plain number: every
 * exponent is 0.
 */
class TALLIMO_EXPORT Dimension
{
public:
    /** The base quantities, in the order of the text form. */
    enum BaseQuantity {
        Length,            ///< L, the meter
        Mass,              ///< M, the kilogram
        Time,              ///< T, the second
        ElectricCurrent,   ///< I, the ampere
        Temperature,       ///< Θ, the kelvin
        AmountOfSubstance, ///< N, the mole
        LuminousIntensity, ///< J, the candela
        PlaneAngle,        ///< α, the radian
        Information,       ///< B, the bit
        Money,             ///< ¤, the euro
    };
    /** How many base quantities there are. */
    static constexpr int BaseQuantityCount = Money + 1;

    /** The dimension of a plain number: every exponent 0. */
    constexpr Dimension() = default;
    /** @p base to the power @p exponent, such as Dimension(Length, 2) for an area. */
    constexpr Dimension(BaseQuantity base, int exponent = 1)
    {
        if (base >= 0 && base < BaseQuantityCount)
            m_exponents[base] = static_cast<signed char>(exponent < -limit ? -limit : exponent > limit ? limit : exponent);
    }

    /** The exponent of @p base; 0 for a base quantity out of range. */
    int exponent(BaseQuantity base) const;
    /** True when every exponent is 0. */
    bool isDimensionless() const;

    /** The dimension of a product: the exponents added. */
    Dimension operator*(const Dimension &other) const;
    /** The dimension of a quotient: the exponents subtracted. */
    Dimension operator/(const Dimension &other) const;
    /** Every exponent times @p power. */
    Dimension power(int power) const;
    /** Every exponent negated: the dimension of the reciprocal. */
    Dimension inverse() const { return power(-1); }

    /**
     * The text form: each base quantity with a non-zero exponent in the
     * order of BaseQuantity, joined by "·", with the exponent in superscript
     * digits where it is not 1, such as "L·T⁻¹" or "L⁻¹·M·T⁻²"; "1" for a
     * plain number.
     */
    QString toString() const;

    /**
     * The identifier of the one catalogue category whose units have this
     * dimension; InvalidCategory when no category or more than one has it.
     */
    CategoryId categoryId() const;
    /** The category of categoryId(); the null category where there is none. */
    UnitCategory category() const;

    /** True when every exponent is equal. */
    bool operator==(const Dimension &other) const;
    /** The negation of operator==(). */
    bool operator!=(const Dimension &other) const { return !(*this == other); }

private:
    // Exponents beyond this range saturate; no unit comes near it.
    static constexpr int limit = 127;
    signed char m_exponents[BaseQuantityCount] = {};
};

/** A hash of @p dimension consistent with operator==(). */
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
TALLIMO_EXPORT size_t qHash(const Dimension &dimension, size_t seed = 0) noexcept;
#else
TALLIMO_EXPORT uint qHash(const Dimension &dimension, uint seed = 0) noexcept;
#endif

#ifndef QT_NO_DEBUG_STREAM
/** Writes @p dimension as Tallimo::Dimension(L·T⁻¹). */
TALLIMO_EXPORT QDebug operator<<(QDebug debug, const Dimension &dimension);
#endif

} // namespace Tallimo

Q_DECLARE_TYPEINFO(Tallimo::Dimension, Q_PRIMITIVE_TYPE);
Q_DECLARE_METATYPE(Tallimo::Dimension)

namespace std
{
/** Hashes dimensions as Tallimo::qHash() does, for std::unordered_set and its kin. */
template<>
struct hash<Tallimo::Dimension> {
    /** The hash of @p dimension. */
    size_t operator()(const Tallimo::Dimension &dimension) const noexcept
    {
        return size_t(Tallimo::qHash(dimension));
    }
};
} // namespace std

#endif
