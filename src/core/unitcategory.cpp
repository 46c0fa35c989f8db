#include "core/logging_p.h"
#include "core/names_p.h"
#include "core/textpool_p.h"
#include "core/unitcategory_p.h"
#include "core/value_p.h"

#include <QVector>

#include <algorithm>

#include <QDebug>
#include <QHash>

namespace Tallimo
{

UnitCategoryPrivate::UnitCategoryPrivate(CategoryId id, const QString &name, const QString &description)
    : id(id)
    , name(name)
    , description(description)
{
}

UnitCategoryPrivate::~UnitCategoryPrivate() = default;

Value UnitCategoryPrivate::convert(const Value &value, const Unit &to)
{
    // As to.fromDefault(value.unit().toDefault(value.number())), without
    // copying the value's unit handle. Both units must measure this
    // category's quantity: a number carried through two categories'
    // reference units means nothing, so that conversion is refused.
    const UnitPrivate *from = Internal::Access::unitData(value);
    const UnitPrivate *target = Internal::Access::data(to);
    if (!from || !target || from->categoryId != id || target->categoryId != id)
        return Value();
    return Value(UnitCategoryPrivate::convertNumber(from, target, value.number()), to);
}

qreal UnitCategoryPrivate::convertNumber(const UnitPrivate *from, const UnitPrivate *to, qreal number) const
{
    // To the unit itself the number comes back as it is, without the round
    // trip through the reference unit (which may be a step off).
    if (from == to)
        return number;
    return to->fromDefault(from->toDefault(number));
}

void UnitCategoryPrivate::prepareConversion()
{
}

bool UnitCategoryPrivate::hasOnlineConversionTable() const
{
    return false;
}

void UnitCategoryPrivate::syncConversionTable(std::chrono::seconds)
{
}

namespace
{
// A name of the unit, the piece of its synonyms from `offset` on, as a
// string: the unit's symbol, description or whole synonyms where it is one
// of them (most units are named by their symbol and their plural, the
// description), so that the name shares that text instead of holding a copy;
// while the catalogue is built, the piece of the synonyms' pooled text.
QString nameOf(const UnitPrivate &unit, int offset, int size)
{
    const QChar *text = unit.synonyms.constData() + offset;
    for (const QString *whole : {&unit.symbol, &unit.description, &unit.synonyms}) {
        if (whole->size() == size && std::equal(text, text + size, whole->constData()))
            return *whole;
    }
    return TextPool::part(unit.synonyms, offset, size);
}
} // namespace

void UnitCategoryPrivate::addUnit(const Unit &unit)
{
    UnitPrivate *data = Internal::Access::data(unit);
    if (!data)
        return;
    data->category = this;
    if (bulkRegistration) {
        idMap.append(data->id, unit);
        units.push_back(unit);
        m_namesPending.store(true, std::memory_order_relaxed);
        return;
    }
    // One at a time: the names of units registered in bulk go first, as
    // they were registered first.
    appendPendingNames();
    if (nameIndex.isBuilt())
        nameIndex.clear(); // lookups go to nameMap from now on
    appendNames(unit);
    idMap.insert(data->id, unit);
    units.push_back(unit);
    m_namedUnits = units.size();
}

void UnitCategoryPrivate::appendNames(const Unit &unit)
{
    const UnitPrivate *data = Internal::Access::data(unit);
    // Each piece between semicolons, empty ones skipped.
    const QChar *const synonyms = data->synonyms.constData();
    const int size = int(data->synonyms.size());
    for (int start = 0; start < size;) {
        int end = start;
        while (end < size && synonyms[end] != QLatin1Char(';'))
            ++end;
        if (end > start) {
            const QString name = nameOf(*data, start, end - start);
            // A unit registered in bulk (its names made late) appends; one
            // registered alone inserts in order.
            if (m_namedUnits < units.size())
                nameMap.append(name, unit);
            else
                nameMap.insert(name, unit);
        }
        start = end + 1;
    }
}

DeferredTexts::~DeferredTexts() = default;

void UnitCategoryPrivate::reserveUnits(std::size_t count, std::size_t common)
{
    Tallimo::reserveMore(units, count);
    Tallimo::reserveMore(mostCommonUnits, common);
    idMap.reserveMore(count);
}

void UnitCategoryPrivate::deferTexts(std::unique_ptr<DeferredTexts> texts)
{
    m_deferredTexts = std::move(texts);
    m_textsPending.store(true, std::memory_order_relaxed);
    m_namesPending.store(true, std::memory_order_relaxed);
}

void UnitCategoryPrivate::fillTexts()
{
    if (!m_deferredTexts)
        return;
    // The texts go into the pool, as the build's own do.
    const TextPool::Scope texts;
    m_deferredTexts->fill();
    m_deferredTexts.reset();
    m_textsPending.store(false, std::memory_order_release);
}

void UnitCategoryPrivate::fillPendingTexts() const
{
    const std::lock_guard<std::mutex> lock(m_namesMutex);
    const_cast<UnitCategoryPrivate *>(this)->fillTexts();
}

void UnitCategoryPrivate::appendPendingNames()
{
    if (m_namedUnits == units.size())
        return;
    // The names share the pooled texts of the units' synonyms where the
    // catalogue's build wrote them there.
    fillTexts();
    const TextPool::Scope texts;
    for (; m_namedUnits < units.size(); ++m_namedUnits)
        appendNames(units[m_namedUnits]);
    m_namesPending.store(false, std::memory_order_relaxed);
}

void UnitCategoryPrivate::indexPendingNames() const
{
    const std::lock_guard<std::mutex> lock(m_namesMutex);
    if (!m_namesPending.load(std::memory_order_relaxed))
        return;
    auto *self = const_cast<UnitCategoryPrivate *>(this);
    self->appendPendingNames();
    self->nameIndex.build(nameMap.entries());
    m_namesPending.store(false, std::memory_order_release);
}

void UnitCategoryPrivate::finishBulkRegistration()
{
    // Conversions look identifiers up: their few entries are put in order
    // now. Names are looked up through the hash index, made on first use.
    idMap.putInOrder();
    bulkRegistration = false;
}

void UnitCategoryPrivate::indexNames()
{
    finishBulkRegistration();
    appendPendingNames();
    nameIndex.build(nameMap.entries());
}

namespace
{
// `list` as a copy of `units`: registration only appends, so a list of the
// same size is up to date.
QList<Unit> listOf(const std::vector<Unit> &units, QList<Unit> &list, std::mutex &mutex)
{
    const std::lock_guard<std::mutex> lock(mutex);
    if (std::size_t(list.size()) != units.size())
        list = QList<Unit>(units.begin(), units.end());
    return list;
}
} // namespace

QList<Unit> UnitCategoryPrivate::unitList() const
{
    return listOf(units, m_unitList, m_listsMutex);
}

QList<Unit> UnitCategoryPrivate::mostCommonUnitList() const
{
    return listOf(mostCommonUnits, m_mostCommonUnitList, m_listsMutex);
}

void UnitCategoryPrivate::addCommonUnit(const Unit &unit)
{
    if (unit.isNull())
        return;
    addUnit(unit);
    mostCommonUnits.push_back(unit);
}

void UnitCategoryPrivate::addDefaultUnit(const Unit &unit)
{
    if (unit.isNull())
        return;
    addCommonUnit(unit);
    defaultUnit = unit;
}

UnitCategory Internal::Access::category(UnitCategoryPrivate *data)
{
    return UnitCategory(data);
}

UnitCategoryPrivate *Internal::Access::data(const UnitCategory &category)
{
    return category.d.data();
}

UnitCategory::UnitCategory() = default;
UnitCategory::UnitCategory(const UnitCategory &other) = default;
UnitCategory::UnitCategory(UnitCategoryPrivate *data)
    : d(data)
{
}
UnitCategory::~UnitCategory() = default;
UnitCategory::UnitCategory(UnitCategory &&other) noexcept = default;

UnitCategory &UnitCategory::operator=(const UnitCategory &other)
{
    d = other.d;
    return *this;
}

bool UnitCategory::isNull() const
{
    return !d;
}

CategoryId UnitCategory::id() const
{
    return d ? d->id : InvalidCategory;
}

Dimension UnitCategory::dimension() const
{
    return d ? d->dimension : Dimension();
}

QString UnitCategory::name() const
{
    return d ? d->name : QString();
}

QString UnitCategory::description() const
{
    return d ? d->description : QString();
}

Unit UnitCategory::defaultUnit() const
{
    return d ? d->defaultUnit : Unit();
}

QList<Unit> UnitCategory::units() const
{
    return d ? d->unitList() : QList<Unit>();
}

QList<Unit> UnitCategory::mostCommonUnits() const
{
    return d ? d->mostCommonUnitList() : QList<Unit>();
}

QStringList UnitCategory::allUnits() const
{
    if (!d)
        return QStringList();
    d->ensureNames();
    return QStringList(d->nameMap.keys());
}

bool UnitCategory::hasUnit(const QString &name) const
{
    return d && d->findName(name);
}

Unit UnitCategory::unit(const QString &name) const
{
    const Unit *unit = d ? d->findName(name) : nullptr;
    return unit ? *unit : Unit();
}

Unit UnitCategory::unit(UnitId id) const
{
    return d ? d->idMap.value(id) : Unit();
}

Value UnitCategory::convert(const Value &value, const QString &toUnit)
{
    if (!d)
        return Value();
    const Unit *target = d->conversionTarget(toUnit);
    if (!target || !Internal::Access::hasValidUnit(value))
        return Value();
    return convert(value, *target);
}

Value UnitCategory::convert(const Value &value, UnitId toUnit)
{
    if (!d)
        return Value();
    const Unit *target = d->idMap.find(toUnit);
    if (!target || !Internal::Access::hasValidUnit(value))
        return Value();
    return convert(value, *target);
}

Value UnitCategory::convert(const Value &value, const Unit &toUnit)
{
    return static_cast<const UnitCategory *>(this)->convert(value, toUnit);
}

// The const conversions do what the others do; the category's data is
// shared and changes only through its own locks (the currency table).
Value UnitCategory::convert(const Value &value, const QString &toUnit) const
{
    if (!d)
        return Value();
    const Unit *target = d->conversionTarget(toUnit);
    if (!target || !Internal::Access::hasValidUnit(value))
        return Value();
    return convert(value, *target);
}

Value UnitCategory::convert(const Value &value, UnitId toUnit) const
{
    if (!d)
        return Value();
    const Unit *target = d->idMap.find(toUnit);
    if (!target || !Internal::Access::hasValidUnit(value))
        return Value();
    return convert(value, *target);
}

Value UnitCategory::convert(const Value &value, const Unit &toUnit) const
{
    if (!d || toUnit.isNull())
        return Value();
    return d->convert(value, toUnit);
}

bool UnitCategory::hasOnlineConversionTable() const
{
    return d && d->hasOnlineConversionTable();
}

void UnitCategory::syncConversionTable(std::chrono::seconds updateSkipPeriod)
{
    if (d)
        d->syncConversionTable(updateSkipPeriod);
}

namespace
{
// Whether a registration may change the category: not one of the built
// catalogue, which would change for every caller in the process (and under
// the feet of threads reading it). Refusing it is logged.
bool mayRegister(const UnitCategoryPrivate *category, const char *operation, const Unit &unit)
{
    if (!category)
        return false;
    if (!category->inCatalogue)
        return true;
    qCWarning(TALLIMO_LOG).noquote()
        << QString::fromLatin1(LogText::readOnlyCatalogue)
               .arg(QLatin1String(operation), unit.symbol(), category->name);
    return false;
}
} // namespace

void UnitCategory::addDefaultUnit(const Unit &unit)
{
    if (mayRegister(d.data(), "addDefaultUnit", unit))
        d->addDefaultUnit(unit);
}

void UnitCategory::addCommonUnit(const Unit &unit)
{
    if (mayRegister(d.data(), "addCommonUnit", unit))
        d->addCommonUnit(unit);
}

void UnitCategory::addUnit(const Unit &unit)
{
    if (mayRegister(d.data(), "addUnit", unit))
        d->addUnit(unit);
}

bool UnitCategory::operator==(const UnitCategory &other) const
{
    if (d == other.d)
        return true;
    if (!d || !other.d)
        return false;
    return d->id == other.d->id;
}

bool UnitCategory::operator!=(const UnitCategory &other) const
{
    return !(*this == other);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
size_t qHash(const UnitCategory &category, size_t seed) noexcept
#else
uint qHash(const UnitCategory &category, uint seed) noexcept
#endif
{
    // What operator== compares: the identifier (nothing for a null category).
    return category.isNull() ? seed : ::qHash(int(category.id()), seed);
}

#ifndef QT_NO_DEBUG_STREAM
QDebug operator<<(QDebug debug, const UnitCategory &category)
{
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Tallimo::UnitCategory(" << category.name() << ')';
    return debug;
}
#endif

} // namespace Tallimo
