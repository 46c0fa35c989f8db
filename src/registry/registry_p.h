#ifndef TALLIMO_REGISTRY_P_H
#define TALLIMO_REGISTRY_P_H

#include "core/nameindex_p.h"
#include "registry/matchindex_p.h"
#include "registry/templateindex_p.h"

#include <tallimo/converter.h>
#include <tallimo/identifiers.h>
#include <tallimo/unitcategory.h>

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSharedData>

#include <memory>

namespace Tallimo
{

class CurrencyCategoryPrivate;

// The process-wide registry: every category under its identifier, and the
// answers of the cross-category lookups, computed once when the registry is
// built. Each index holds what a scan of the categories in ascending
// identifier order would find first, so a lookup is one hash search.
class Registry : public QSharedData
{
public:
    // The registry that every Converter shares, built on first use.
    static Registry *instance();
    // The same, as the reference that Converter handles share.
    static const QExplicitlySharedDataPointer<Registry> &shared();
    // What Converter::unit answers, without a handle copy: null for none.
    const Unit *findUnit(const QString &name) const { return unitByName.find(name); }
    const Unit *findUnit(UnitId id) const
    {
        const auto it = unitById.constFind(id);
        return it == unitById.constEnd() ? nullptr : &it.value();
    }

    // What Converter::convert answers (the handle adds only its null check).
    static Value convert(const Value &value, const QString &toUnit);
    static Value convert(const Value &value, UnitId toUnit);
    static Value convert(const Value &value, const Unit &toUnit);

    // Fills the indexes from `categories`; called once, after every builder ran.
    void buildIndexes();

    // The currency category's data: the exchange-rate table.
    CurrencyCategoryPrivate *currencyTable() const;

    // The template index of the current language, built on first use.
    std::shared_ptr<const TemplateIndex> templates() const;

    QMap<CategoryId, UnitCategory> categories;
    NameHash<Unit> unitByName;                 // first valid unit under each name
    NameHash<UnitCategory> categoryByUnitName; // first category holding each name
    QHash<int, Unit> unitById;                       // first valid unit under each identifier
    MatchIndex matching;

private:
    mutable QMutex templatesMutex;
    mutable QHash<QByteArray, std::shared_ptr<const TemplateIndex>> templatesByLanguage;
};

} // namespace Tallimo

#endif
