/*
 * Builds Unit and UnitCategory handles from literal arguments, each wrapping a newly allocated
 * private object through Internal::Access, so a test chooses its own identifiers, names and
 * multiplier.
 */
#ifndef TALLIMO_TESTS_FIXTURE_P_H
#define TALLIMO_TESTS_FIXTURE_P_H

// Hand-made units and categories for the core tests, built the way the
// catalogue builds its own.

#include "core/localizedstring_p.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"

namespace Fixture
{
using namespace Tallimo;

inline Unit makeUnit(CategoryId category, UnitId id, qreal multiplier, const char *symbol, const char *singular,
                     const char *plural, const QString &synonyms)
{
    // As QByteArrays these can be joined to "%1 "; two plain char pointers could not be added.
    const QByteArray s(singular);
    const QByteArray p(plural);
    // The plural serves twice, as the description and in the amount texts.
    return Internal::Access::unit(new UnitPrivate(
        category, id, multiplier, QString::fromUtf8(symbol), QString::fromUtf8(plural), synonyms,
        lumoi18ndc(I18n::domain, "%1 value, %2 unit symbol (test)", "%1 %2"),
        lumoi18ndc(I18n::domain, "amount in units (real)", ("%1 " + p).constData()),
        lumoi18ndcp(I18n::domain, "amount in units (integer)", ("%1 " + s).constData(), ("%1 " + p).constData())));
}

// The one name fills both text arguments.
inline UnitCategory makeCategory(CategoryId id, const char *name)
{
    return Internal::Access::category(new UnitCategoryPrivate(id, QString::fromUtf8(name), QString::fromUtf8(name)));
}
} // namespace Fixture

#endif
