#include "registry/registry_p.h"

#include "catalogue/builders_p.h"
#include "core/localizedstring_p.h"
#include "core/textpool_p.h"
#include "core/unitcategory_p.h"
#include "core/value_p.h"
#include "currency/currency_p.h"

namespace Tallimo
{

namespace
{
// The currency category: the catalogue's currency rows on the data of the
// rate table, which then takes the currencies without a fixed rate as its
// floating ones.
UnitCategory buildCurrency()
{
    UnitCategory category = Catalogue::buildCurrency(CurrencyCategoryPrivate::create);
    CurrencyCategoryPrivate::of(category)->addFloatingUnits();
    return category;
}

// The order in which the registry runs the builders. It is observable only
// through the order of the texts a translation catalogue is asked for; the
// registry stores the categories by identifier.
constexpr Catalogue::Builder builders[] = {
    Catalogue::buildLength,
    Catalogue::buildArea,
    Catalogue::buildVolume,
    Catalogue::buildTemperature,
    Catalogue::buildSpeed,
    Catalogue::buildMass,
    Catalogue::buildPressure,
    Catalogue::buildEnergy,
    buildCurrency,
    Catalogue::buildPower,
    Catalogue::buildTime,
    Catalogue::buildFuelEfficiency,
    Catalogue::buildDensity,
    Catalogue::buildAcceleration,
    Catalogue::buildForce,
    Catalogue::buildAngle,
    Catalogue::buildFrequency,
    Catalogue::buildThermalConductivity,
    Catalogue::buildThermalFluxDensity,
    Catalogue::buildThermalGeneration,
    Catalogue::buildVoltage,
    Catalogue::buildElectricalCurrent,
    Catalogue::buildElectricalResistance,
    Catalogue::buildPermeability,
    Catalogue::buildBinaryData,
    Catalogue::buildDataRate,
    Catalogue::buildTorque,
    Catalogue::buildVolumetricFlow,
    Catalogue::buildAngularSpeed,
    Catalogue::buildProportion,
};

void markCatalogueUnits(const QMap<CategoryId, UnitCategory> &categories)
{
    for (const UnitCategory &category : categories) {
        const bool rateTable = category.hasOnlineConversionTable();
        for (const Unit &unit : Internal::Access::data(category)->units) {
            UnitPrivate *data = Internal::Access::data(unit);
            data->inCatalogue = true;
            if (!rateTable && unit.isValid() && data->convertsByMultiplier())
                data->plainCategory = int(data->categoryId);
        }
    }
}

// Not inlined into registry(), whose every later call is one guard check.
__attribute__((noinline)) Registry *buildRegistry()
{
    auto *registry = new Registry;
    // One catalogue probe for some 1500 texts, looked up in the catalogue file
    // itself where that answers as gettext would.
    const I18n::CatalogueScope catalogue(I18n::CatalogueScope::ReadCatalogueFile);
    // The texts the build makes, written one after the other into blocks
    // that the process keeps.
    const TextPool::Scope texts;
    for (const Catalogue::Builder build : builders) {
        const UnitCategory category = build();
        Internal::Access::data(category)->inCatalogue = true;
        registry->categories.insert(category.id(), category);
    }
    registry->buildIndexes();
    markCatalogueUnits(registry->categories);
    return registry;
}
} // namespace

namespace
{
// The registry while values may hold its units: set when it is built, freed
// by the last of the static, the Converter handles and the values.
Registry *valuesRegistry = nullptr;

// The values' reference, dropped when the static has gone and no value is left.
void releaseForValues()
{
    if (!valuesRegistry->ref.deref())
        delete valuesRegistry;
}

// Built once, by the first Converter (or Value) of the process: one
// reference for the Converter handles made from the static, one for every
// value (see ValueCount), until the library is unloaded.
struct RegistryStatic {
    RegistryStatic()
        : registry(buildRegistry())
    {
        valuesRegistry = registry.data();
        valuesRegistry->ref.ref();
        ValueCount::setRelease(releaseForValues);
    }
    ~RegistryStatic() { ValueCount::staticReleased(); }

    const QExplicitlySharedDataPointer<Registry> registry;
};
} // namespace

const QExplicitlySharedDataPointer<Registry> &Registry::shared()
{
    static const RegistryStatic instance;
    return instance.registry;
}

Registry *Registry::instance()
{
    return shared().data();
}

CurrencyCategoryPrivate *Registry::currencyTable() const
{
    return CurrencyCategoryPrivate::of(categories.value(CurrencyCategory));
}

void CatalogueNames::build(const QMap<CategoryId, UnitCategory> &categories)
{
    std::size_t count = 0;
    for (const UnitCategory &category : categories) {
        const UnitCategoryPrivate *data = Internal::Access::data(category);
        data->ensureNames();
        count += data->nameMap.entries().size();
    }
    // About two thirds full: a hit takes one or two probes.
    const std::size_t capacity = count + count / 2 + 1;
    m_slots.assign(capacity, Slot());
    m_categories.reserve(std::size_t(categories.size()));
    for (const UnitCategory &category : categories) {
        const auto place = std::uint16_t(m_categories.size());
        UnitCategoryPrivate *data = Internal::Access::data(category);
        m_categories.push_back(data);
        // Each name with the unit that the category answers for it, as its
        // hash index holds them (their order does not matter here). A
        // category registered one unit at a time gets its index now.
        if (!data->nameIndex.isBuilt())
            data->indexNames();
        data->nameIndex.forEachName([&](const QChar *text, int size, std::uint32_t tag, const Unit *unit) {
            if (size > longestName)
                return; // no lookup reaches it
            auto *slot = const_cast<Slot *>(slotFor(text, size, tag));
            if (!slot->text)
                *slot = Slot{text, nullptr, tag, std::uint16_t(size), place};
            if (!slot->unit && unit->isValid())
                slot->unit = unit;
        });
    }
}

UnitCategory CatalogueNames::value(const QString &name) const
{
    const Slot *slot = find(name);
    return slot ? Internal::Access::category(m_categories[slot->category]) : UnitCategory();
}

void CatalogueIds::build(const QMap<CategoryId, UnitCategory> &categories)
{
    std::size_t count = 0;
    std::vector<const UnitCategoryPrivate *> byFirstId;
    byFirstId.reserve(std::size_t(categories.size()));
    for (const UnitCategory &category : categories) {
        const UnitCategoryPrivate *data = Internal::Access::data(category);
        count += std::size_t(data->idMap.size());
        if (data->idMap.size() != 0)
            byFirstId.push_back(data);
    }
    const auto append = [this](const UnitCategoryPrivate *data) {
        for (const auto &entry : data->idMap) {
            if (entry.unit.isValid())
                m_units.push_back(Entry{entry.key, &entry.unit});
        }
    };
    const auto byId = [](const Entry &a, const Entry &b) { return a.id < b.id; };
    m_units.reserve(count);
    // Each category's identifiers are in order and the catalogue gives each
    // category a range of its own, so the categories taken by their first
    // identifier mostly make the whole order at once.
    std::stable_sort(byFirstId.begin(), byFirstId.end(), [](const UnitCategoryPrivate *a, const UnitCategoryPrivate *b) {
        return a->idMap.begin()->key < b->idMap.begin()->key;
    });
    for (const UnitCategoryPrivate *data : byFirstId)
        append(data);
    const auto notAfter = [](const Entry &a, const Entry &b) { return a.id >= b.id; };
    if (std::adjacent_find(m_units.begin(), m_units.end(), notAfter) == m_units.end())
        return;
    // Otherwise the first of the categories in ascending order keeps each
    // identifier.
    m_units.clear();
    for (const UnitCategory &category : categories)
        append(Internal::Access::data(category));
    std::stable_sort(m_units.begin(), m_units.end(), byId);
    m_units.erase(std::unique(m_units.begin(), m_units.end(), [](const Entry &a, const Entry &b) { return a.id == b.id; }),
                  m_units.end());
}

const CatalogueNames &Registry::names() const
{
    // Every lookup by name passes here: one load once the table is built
    // (std::call_once would set its thread-local state at every call).
    if (!m_namesBuilt.load(std::memory_order_acquire))
        buildNames();
    return m_names;
}

void Registry::buildNames() const
{
    const std::lock_guard<std::mutex> lock(m_namesMutex);
    if (m_namesBuilt.load(std::memory_order_relaxed))
        return;
    m_names.build(categories);
    m_namesBuilt.store(true, std::memory_order_release);
}

void Registry::buildIndexes()
{
    unitById.build(categories);
    matching.setCategories(&categories);
    matching.setExpressions(&expressions);
    for (const UnitCategory &category : categories)
        m_byDimension[category.dimension()].append(category.id());
}

} // namespace Tallimo

namespace Tallimo
{
QList<UnitMatch> MatchIndex::expression(const QString &text) const
{
    QList<UnitMatch> result;
    if (!m_expressions || !UnitExpressions::mayBeExpression(text))
        return result;
    for (const Unit &unit : m_expressions->read(text).units)
        result.append(UnitMatch{unit, unit.symbol(), UnitMatch::Exact, 0, text, QString()});
    return result;
}
} // namespace Tallimo
