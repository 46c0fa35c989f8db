#include "registry/registry_p.h"

#include "catalogue/builders_p.h"
#include "core/localizedstring_p.h"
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
};

void markPlainUnits(const QMap<CategoryId, UnitCategory> &categories)
{
    for (const UnitCategory &category : categories) {
        if (category.hasOnlineConversionTable())
            continue;
        for (const Unit &unit : Internal::Access::data(category)->units) {
            UnitPrivate *data = Internal::Access::data(unit);
            if (unit.isValid() && data->convertsByMultiplier())
                data->plainCategory = int(data->categoryId);
        }
    }
}

// Not inlined into registry(), whose every later call is one guard check.
__attribute__((noinline)) Registry *buildRegistry()
{
    auto *registry = new Registry;
    const I18n::CatalogueScope catalogue; // one catalogue probe for some 1500 texts
    for (const Catalogue::Builder build : builders) {
        const UnitCategory category = build();
        Internal::Access::data(category)->inCatalogue = true;
        registry->categories.insert(category.id(), category);
    }
    registry->buildIndexes();
    markPlainUnits(registry->categories);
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

void Registry::buildIndexes()
{
    int names = 0;
    for (const UnitCategory &category : qAsConst(categories))
        names += Internal::Access::data(category)->nameMap.size();
    unitByName.reserve(names);
    categoryByUnitName.reserve(names);
    for (const UnitCategory &category : qAsConst(categories)) {
        const UnitCategoryPrivate *data = Internal::Access::data(category);
        for (auto it = data->nameMap.constBegin(); it != data->nameMap.constEnd(); ++it) {
            if (!categoryByUnitName.contains(it.key()))
                categoryByUnitName.insert(it.key(), category);
            if (it.value().isValid() && !unitByName.contains(it.key()))
                unitByName.insert(it.key(), it.value());
        }
        for (auto it = data->idMap.constBegin(); it != data->idMap.constEnd(); ++it) {
            if (it.value().isValid() && !unitById.contains(it.key()))
                unitById.insert(it.key(), it.value());
        }
    }
    matching.build(categories);
}

} // namespace Tallimo
