#ifndef TALLIMO_REGISTRY_P_H
#define TALLIMO_REGISTRY_P_H

#include "core/nameindex_p.h"
#include "registry/matchindex_p.h"
#include "registry/templateindex_p.h"

#include <tallimo/converter.h>
#include <tallimo/dimension.h>
#include <tallimo/identifiers.h>
#include <tallimo/unitcategory.h>

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSharedData>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Tallimo
{

class CurrencyCategoryPrivate;

// Every name of every category, with what a scan of the categories in
// ascending identifier order finds first under it: the category holding it
// and the valid unit. One array of pointers into the categories' own maps
// (open addressing, linear probing), whose entries never move or change
// once the registry is built.
class CatalogueNames
{
public:
    void build(const QMap<CategoryId, UnitCategory> &categories);

    // The first valid unit under `name`, or null.
    const Unit *findUnit(const QString &name) const
    {
        const Slot *slot = find(name);
        return slot ? slot->unit : nullptr;
    }
    // The first category holding `name`, or the null category: what
    // Converter::category answers.
    UnitCategory value(const QString &name) const;

private:
    // Three words: a category is its place in m_categories, and a name of
    // the catalogue is far shorter than 65536 characters.
    struct Slot {
        const QChar *text = nullptr; // the name, as a category's map holds it; null for a free slot
        const Unit *unit = nullptr;  // null while no valid unit has the name
        std::uint32_t tag = 0;       // the high half of the name's hash
        std::uint16_t size = 0;
        std::uint16_t category = 0;
    };
    static constexpr int longestName = 0xffff;

    const Slot *find(const QString &name) const
    {
        if (m_slots.empty() || name.size() > longestName)
            return nullptr;
        const Slot *slot = slotFor(name.constData(), int(name.size()), NameHashing::tagOf(NameHashing::hashOf(name)));
        return slot->text ? slot : nullptr;
    }
    // The slot of the name, or the free slot where it would go. Placed by
    // the high half of the name's hash, which the categories' indexes keep,
    // so that the build hashes no name again.
    const Slot *slotFor(const QChar *text, int size, std::uint32_t tag) const
    {
        const std::size_t capacity = m_slots.size();
        for (std::size_t i = NameHashing::slotOfTag(tag, capacity);; i = i + 1 == capacity ? 0 : i + 1) {
            const Slot &slot = m_slots[i];
            if (!slot.text || (slot.tag == tag && slot.size == size && NameHashing::sameText(slot.text, text, size)))
                return &slot;
        }
    }

    std::vector<Slot> m_slots;
    std::vector<UnitCategoryPrivate *> m_categories; // ascending identifier
};

// The first valid unit under each identifier, ordered by identifier:
// pointers into the categories' maps, searched by bisection.
class CatalogueIds
{
public:
    void build(const QMap<CategoryId, UnitCategory> &categories);
    const Unit *find(UnitId id) const
    {
        const auto it = std::lower_bound(m_units.begin(), m_units.end(), id,
                                         [](const Entry &entry, UnitId key) { return entry.id < key; });
        return it != m_units.end() && it->id == id ? it->unit : nullptr;
    }

private:
    struct Entry {
        UnitId id;
        const Unit *unit;
    };
    std::vector<Entry> m_units;
};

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
    const Unit *findUnit(const QString &name) const { return names().findUnit(name); }
    const Unit *findUnit(UnitId id) const { return unitById.find(id); }

    // What Converter::convert answers (the handle adds only its null check).
    static Value convert(const Value &value, const QString &toUnit);
    static Value convert(const Value &value, UnitId toUnit);
    static Value convert(const Value &value, const Unit &toUnit);

    // The catalogue categories whose units have `dimension`, ascending
    // identifier; empty where none has it.
    QVector<CategoryId> categoriesOf(const Dimension &dimension) const { return m_byDimension.value(dimension); }

    // Fills the indexes from `categories`; called once, after every builder
    // ran. The table of every name waits for the first lookup by name, which
    // is when the categories index their names.
    void buildIndexes();
    // The first category and valid unit under each name; also what
    // Converter::categoryForUnit answers (value()).
    const CatalogueNames &names() const;

    // The currency category's data: the exchange-rate table.
    CurrencyCategoryPrivate *currencyTable() const;

    // The template index of the current language, built on first use; null
    // for the first few reads in a language without a catalogue, which
    // scanTemplates() answers instead.
    std::shared_ptr<const TemplateIndex> templates() const;
    // The units whose templates render as `rendered` in the current language
    // (the number as the marker), ascending category: what the template
    // index answers, found by comparing with each unit's templates in turn.
    QList<Unit> scanTemplates(const QString &rendered) const;
    // The template index of the current language, built now if it is not yet.
    std::shared_ptr<const TemplateIndex> templateIndex() const;

    QMap<CategoryId, UnitCategory> categories;
    CatalogueIds unitById; // first valid unit under each identifier
    MatchIndex matching;

private:
    // The index of the current language; null where `mayScan` and the
    // language is still read by scanning.
    std::shared_ptr<const TemplateIndex> templates(bool mayScan) const;
    // Builds and keeps the index of `language`; under templatesMutex.
    std::shared_ptr<const TemplateIndex> indexTemplates(const QByteArray &language) const;

    void buildNames() const;

    QHash<Dimension, QVector<CategoryId>> m_byDimension;

    mutable std::atomic<bool> m_namesBuilt{false};
    mutable std::mutex m_namesMutex;
    mutable CatalogueNames m_names;

    mutable QMutex templatesMutex;
    mutable QHash<QByteArray, std::shared_ptr<const TemplateIndex>> templatesByLanguage;
    mutable QHash<QByteArray, int> templateScans; // reads without an index, by language
};

} // namespace Tallimo

#endif
