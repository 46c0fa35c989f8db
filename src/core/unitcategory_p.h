#ifndef TALLIMO_UNITCATEGORY_P_H
#define TALLIMO_UNITCATEGORY_P_H

#include "core/nameindex_p.h"
#include "core/unit_p.h"
#include "core/unittable_p.h"

#include <tallimo/dimension.h>
#include <tallimo/unitcategory.h>

#include <QList>
#include <QSharedData>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace Tallimo
{

// Texts that a builder leaves for later: fill() gives each unit it was made
// for its description and synonyms, once, when the category's names or a
// unit's description are first asked for (inside a TextPool::Scope, under
// the category's lock).
class DeferredTexts
{
public:
    virtual ~DeferredTexts();
    virtual void fill() = 0;
};

// The shared data of a category: its texts and its lookup tables. The tables
// are filled by the category's builder and read-only afterwards.
class UnitCategoryPrivate : public QSharedData
{
public:
    UnitCategoryPrivate(CategoryId id, const QString &name, const QString &description);
    virtual ~UnitCategoryPrivate();

    UnitCategoryPrivate(const UnitCategoryPrivate &) = delete;
    UnitCategoryPrivate &operator=(const UnitCategoryPrivate &) = delete;

    virtual Value convert(const Value &value, const Unit &to);
    // The number that convert() gives its value, for two units of this
    // category, without refreshing anything: a rate table converts with the
    // rates it holds. What a prepared Conversion calls.
    virtual qreal convertNumber(const UnitPrivate *from, const UnitPrivate *to, qreal number) const;
    // Makes the category ready for prepared conversions, once per
    // preparation: the rate table reads its cache file if it has not yet.
    virtual void prepareConversion();
    virtual bool hasOnlineConversionTable() const;
    virtual void syncConversionTable(std::chrono::seconds updateSkipPeriod);

    void addDefaultUnit(const Unit &unit);
    void addCommonUnit(const Unit &unit);
    void addUnit(const Unit &unit);

    // From now on until indexNames() or finishBulkRegistration(), units are
    // registered in bulk: their identifiers are appended and put in order
    // only when something asks for the order, and their names wait until
    // something looks for a name. What a category's builder does.
    void beginBulkRegistration() { bulkRegistration = true; }
    // Room for `count` more units registered in bulk, `common` of them
    // common or default ones: their handles are copied when the arrays grow.
    void reserveUnits(std::size_t count, std::size_t common);
    // Ends a bulk registration and builds the hash index of nameMap now. A
    // later registration clears the index again.
    void indexNames();
    // Ends a bulk registration; nameMap and its hash index are made when a
    // name is first looked for (ensureNames()). Most processes look names up
    // in a few categories only, and the names take half of the catalogue's
    // build. What a category's builder does.
    void finishBulkRegistration();
    // Units registered in bulk whose descriptions and synonyms `texts` fills
    // when first needed; their names wait for them.
    void deferTexts(std::unique_ptr<DeferredTexts> texts);
    // Gives the units their deferred texts, once; Unit::description() and
    // the names call it first. Safe from any thread.
    void ensureTexts() const
    {
        if (m_textsPending.load(std::memory_order_acquire))
            fillPendingTexts();
    }
    // Puts the names of units registered in bulk into nameMap and indexes
    // them, once; every reader of nameMap or nameIndex calls it first. Safe
    // from any thread: the catalogue's categories are shared.
    void ensureNames() const
    {
        if (m_namesPending.load(std::memory_order_acquire))
            indexPendingNames();
    }
    // The unit under `name` in nameMap, or null when there is none.
    const Unit *findName(const QString &name) const
    {
        ensureNames();
        if (nameIndex.isBuilt())
            return nameIndex.find(name);
        return nameMap.find(name);
    }
    // What a conversion to `name` converts to: the default unit for an empty
    // name, otherwise the unit under the name; null when there is none.
    const Unit *conversionTarget(const QString &name) const
    {
        return name.isEmpty() ? &defaultUnit : findName(name);
    }

    CategoryId id;
    QString name;
    QString description;
    // What every unit of the category measures, and how many coherent units
    // of that dimension (products of the meter, kilogram, second, ampere,
    // kelvin, mole, candela, radian, bit and euro) its reference unit is:
    // 0.001 for the gram of the mass category, 1 for the meter. Set by the
    // category's builder.
    Dimension dimension;
    double referenceScale = 1.0;
    Unit defaultUnit;
    UnitTable<QString> nameMap;
    UnitTable<UnitId> idMap;
    // In registration order. (Qt 5's QList would hold each handle in a heap
    // node of its own.)
    std::vector<Unit> units;
    std::vector<Unit> mostCommonUnits;
    // The two as the public handles answer them, made when first asked for
    // (most runs never ask) and again after a later registration.
    QList<Unit> unitList() const;
    QList<Unit> mostCommonUnitList() const;
    NameIndex<Unit> nameIndex; // accelerates lookups in nameMap; same answers
    // Set by the registry for each category of the built catalogue, which
    // every caller shares and reads without a lock: the public registration
    // operations refuse it.
    bool inCatalogue = false;
    bool bulkRegistration = false;

private:
    // Appends the names of the units registered in bulk since the last call.
    void appendPendingNames();
    void indexPendingNames() const;
    void fillPendingTexts() const;
    void fillTexts(); // under m_namesMutex, or while registering
    void appendNames(const Unit &unit);

    // Units registered in bulk whose names are not in nameMap yet: those of
    // units[m_namedUnits] on.
    std::size_t m_namedUnits = 0;
    std::unique_ptr<DeferredTexts> m_deferredTexts;
    mutable std::atomic<bool> m_textsPending{false};
    mutable std::atomic<bool> m_namesPending{false};
    mutable std::mutex m_namesMutex;
    mutable std::mutex m_listsMutex;
    mutable QList<Unit> m_unitList;
    mutable QList<Unit> m_mostCommonUnitList;
};

} // namespace Tallimo

#endif
