// Conversion: a conversion between two units prepared once. The common case,
// two units with one factor each, is computed inline (in the public header)
// from the two factors copied into the handle; everything else asks the
// units or their category, here.

#include "core/unit_p.h"
#include "core/unitcategory_p.h"

#include <tallimo/conversion.h>
#include <tallimo/converter.h>

#include <QSharedData>

#include <limits>

namespace Tallimo
{

// What a conversion holds on to: the units and the catalogue (which keeps the
// units' category alive, as a Value's converter does).
class ConversionPrivate : public QSharedData
{
public:
    ConversionPrivate(const Unit &from, const Unit &to)
        : from(from)
        , to(to)
        , fromData(Internal::Access::data(from))
        , toData(Internal::Access::data(to))
        , category(fromData->category)
    {
    }

    Converter catalogue;
    Unit from;
    Unit to;
    const UnitPrivate *fromData;
    const UnitPrivate *toData;
    UnitCategoryPrivate *category;
};

Conversion::Conversion() = default;
Conversion::Conversion(const Conversion &other) = default;
Conversion::~Conversion() = default;
Conversion &Conversion::operator=(const Conversion &other) = default;

Conversion::Conversion(Conversion &&other) noexcept
    : m_kind(other.m_kind)
    , m_fromFactor(other.m_fromFactor)
    , m_toFactor(other.m_toFactor)
    , d(std::move(other.d))
{
    other.m_kind = Invalid;
    other.m_fromFactor = 0.0;
    other.m_toFactor = 0.0;
}

Conversion::Conversion(const Unit &from, const Unit &to)
    : d(new ConversionPrivate(from, to))
{
    const UnitPrivate *source = d->fromData;
    const UnitPrivate *target = d->toData;
    if (d->category->hasOnlineConversionTable()) {
        // The rates change while the conversion lives: read at each call.
        d->category->prepareConversion();
        m_kind = Table;
    } else if (source == target) {
        m_kind = Identity;
    } else if (source->convertsByMultiplier() && target->convertsByMultiplier()) {
        // The multipliers of a category without a rate table never change
        // once the catalogue is built.
        m_kind = Linear;
        m_fromFactor = source->multiplier();
        m_toFactor = target->multiplier();
    } else {
        m_kind = Formula;
    }
}

bool Conversion::isValid() const
{
    return m_kind != Invalid;
}

Unit Conversion::from() const
{
    return d ? d->from : Unit();
}

Unit Conversion::to() const
{
    return d ? d->to : Unit();
}

double Conversion::convertOtherwise(double number) const
{
    switch (m_kind) {
    case Linear:
        return m_fromFactor * number / m_toFactor;
    case Identity:
        return number;
    case Formula:
        return d->toData->fromDefault(d->fromData->toDefault(number));
    case Table:
        return d->category->convertNumber(d->fromData, d->toData, number);
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

Conversion UnitCategory::conversion(const Unit &from, const Unit &to) const
{
    // What convert(Value(x, from), to) accepts: both units of this category.
    const UnitPrivate *source = Internal::Access::data(from);
    const UnitPrivate *target = Internal::Access::data(to);
    if (!d || !source || !target || source->categoryId != d->id || target->categoryId != d->id
        || source->category != d.data() || target->category != d.data())
        return Conversion();
    return Conversion(from, to);
}

} // namespace Tallimo
