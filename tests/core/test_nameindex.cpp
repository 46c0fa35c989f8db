// The hash tables that stand beside the ordered name tables: a category's
// name index answers exactly what its table answers, a later registration
// retires it, a category registered in bulk answers as one registered a unit
// at a time, the registry's table of every name answers alike for both, the
// registry's name hash behaves as the part of QHash it replaces, and its
// table of unit identifiers answers as a scan of the categories would.

#include "core/nameindex_p.h"
#include "registry/registry_p.h"
#include "support/fixture_p.h"

#include <tallimo/converter.h>

#include <QHash>
#include <QTest>

using namespace Tallimo;
using Fixture::makeCategory;
using Fixture::makeUnit;

class TestNameIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogueIndexesAnswerAsTheirMaps();
    void lookupIsExact_data();
    void lookupIsExact();
    void registrationAfterIndexing();
    void bulkRegistrationAsOneAtATime_data();
    void bulkRegistrationAsOneAtATime();
    void registryNamesWithOrWithoutIndexes();
    void nameHashAsQHash();
    void identifiersAsAScanOfTheCategories_data();
    void identifiersAsAScanOfTheCategories();
};

namespace
{
// Names that no category holds, or that only differ from held ones.
QStringList strangers(const QString &name)
{
    return {name.toUpper(), name + QLatin1Char(' '), QLatin1Char(' ') + name, name.left(name.size() - 1),
            name + name.right(1)};
}
} // namespace

void TestNameIndex::catalogueIndexesAnswerAsTheirMaps()
{
    const Converter converter;
    QStringList everyName;
    for (const UnitCategory &category : converter.categories())
        everyName += category.allUnits();
    for (const UnitCategory &category : converter.categories()) {
        const UnitCategoryPrivate *data = Internal::Access::data(category);
        QVERIFY2(data->nameIndex.isBuilt(), qPrintable(category.name()));
        // Every name of every category, held here or not, and near misses.
        for (const QString &name : everyName) {
            for (const QString &candidate : QStringList{name} + strangers(name)) {
                const Unit *expected = data->nameMap.find(candidate);
                QVERIFY2(data->nameIndex.find(candidate) == expected,
                         qPrintable(category.name() + QLatin1String(": ") + candidate));
            }
        }
        QVERIFY(!data->nameIndex.find(QString()));
    }
}

void TestNameIndex::lookupIsExact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("exact") << "km" << true;
    QTest::newRow("upper case") << "KM" << false;
    QTest::newRow("leading space") << " km" << false;
    QTest::newRow("trailing space") << "km " << false;
    QTest::newRow("longer") << "kilometer" << false;
    QTest::newRow("empty") << "" << false;
}

// The same lookups as the map's, through the index of a category made by hand.
void TestNameIndex::lookupIsExact()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    UnitCategory category = makeCategory(LengthCategory, "Length");
    const Unit kilometer = makeUnit(LengthCategory, Kilometer, 1000.0, "km", "kilometer", "kilometers",
                                    QStringLiteral("kilometers;;km;"));
    category.addUnit(kilometer);
    Internal::Access::data(category)->indexNames();
    QVERIFY(Internal::Access::data(category)->nameIndex.isBuilt());
    QCOMPARE(category.hasUnit(name), found);
    QCOMPARE(category.unit(name) == kilometer, found);
    QCOMPARE(category.unit(name).isNull(), !found);
}

void TestNameIndex::registrationAfterIndexing()
{
    UnitCategory category = makeCategory(LengthCategory, "Length");
    UnitCategoryPrivate *data = Internal::Access::data(category);
    const Unit meter = makeUnit(LengthCategory, Meter, 1.0, "m", "meter", "meters", QStringLiteral("meter;m"));
    const Unit mile = makeUnit(LengthCategory, Mile, 1609.34, "mi", "mile", "miles", QStringLiteral("mile;m"));
    category.addDefaultUnit(meter);
    data->indexNames();
    QCOMPARE(category.unit(QStringLiteral("m")), meter);

    // A later registration retires the index; the map answers, the later unit winning.
    category.addUnit(mile);
    QVERIFY(!data->nameIndex.isBuilt());
    QCOMPARE(category.unit(QStringLiteral("m")), mile);
    QCOMPARE(category.unit(QStringLiteral("mile")), mile);
    const Value tenMeters(10.0, meter);
    QVERIFY(category.convert(tenMeters, QStringLiteral("mile")).number() == 10.0 / 1609.34);

    // Indexed again, it answers as the map does.
    data->indexNames();
    QVERIFY(data->nameIndex.isBuilt());
    QCOMPARE(category.unit(QStringLiteral("m")), mile);
    QCOMPARE(category.unit(QStringLiteral("meter")), meter);
    QVERIFY(!category.hasUnit(QStringLiteral("miles")));
}

void TestNameIndex::bulkRegistrationAsOneAtATime_data()
{
    QTest::addColumn<bool>("deferred");
    QTest::newRow("indexed at the end") << false;
    QTest::newRow("indexed on the first lookup") << true;
}

// A builder registers in bulk and puts names and identifiers in order at the
// end, or leaves the names for the first lookup; the answers are those of
// registering one unit at a time, where a later unit under a name or
// identifier takes the earlier one's place.
void TestNameIndex::bulkRegistrationAsOneAtATime()
{
    QFETCH(bool, deferred);
    const QList<Unit> units{
        makeUnit(LengthCategory, Meter, 1.0, "m", "meter", "meters", QStringLiteral("meter;m;metre")),
        makeUnit(LengthCategory, Mile, 1609.344, "mi", "mile", "miles", QStringLiteral("mile;m;mi")),
        makeUnit(LengthCategory, Inch, 0.0254, "in", "inch", "inches", QStringLiteral("inch;in;\"")),
        makeUnit(LengthCategory, Inch, 0.0254, "in", "inch", "inches", QStringLiteral("zoll;inch;in")),
        makeUnit(LengthCategory, Foot, 0.3048, "ft", "foot", "feet", QStringLiteral("foot;;ft;metre")),
    };
    UnitCategory single = makeCategory(LengthCategory, "Length");
    UnitCategory bulk = makeCategory(LengthCategory, "Length");
    Internal::Access::data(bulk)->beginBulkRegistration();
    for (const Unit &unit : units) {
        single.addUnit(unit);
        Internal::Access::data(bulk)->addUnit(unit);
    }
    if (deferred) {
        Internal::Access::data(bulk)->finishBulkRegistration();
        QVERIFY(!Internal::Access::data(bulk)->nameIndex.isBuilt());
        QVERIFY(bulk.unit(QStringLiteral("mile")) == units.at(1));
    } else {
        Internal::Access::data(bulk)->indexNames();
    }
    QVERIFY(Internal::Access::data(bulk)->nameIndex.isBuilt());
    QCOMPARE(bulk.allUnits(), single.allUnits());
    QCOMPARE(bulk.allUnits(),
             QStringList({QStringLiteral("\""), QStringLiteral("foot"), QStringLiteral("ft"), QStringLiteral("in"),
                          QStringLiteral("inch"), QStringLiteral("m"), QStringLiteral("meter"),
                          QStringLiteral("metre"), QStringLiteral("mi"), QStringLiteral("mile"),
                          QStringLiteral("zoll")}));
    for (const QString &name : single.allUnits())
        QVERIFY2(bulk.unit(name) == single.unit(name), qPrintable(name));
    QVERIFY(bulk.unit(QStringLiteral("m")) == units.at(1));
    QVERIFY(bulk.unit(QStringLiteral("metre")) == units.at(4));
    QVERIFY(bulk.unit(QStringLiteral("\"")) == units.at(2));
    for (const UnitId id : {Meter, Mile, Inch, Foot})
        QVERIFY(bulk.unit(id) == single.unit(id));
    QVERIFY(Internal::Access::data(bulk.unit(Inch)) == Internal::Access::data(units.at(3)));
    // The table's own lookup, as where the hash index is not built.
    const UnitCategoryPrivate *bulkData = Internal::Access::data(bulk);
    for (const QString &name : single.allUnits() + QStringList{QStringLiteral("yard"), QString()}) {
        const Unit *found = bulkData->nameMap.find(name);
        QVERIFY2(found ? *found == single.unit(name) : !single.hasUnit(name), qPrintable(name));
    }

    // A registration afterwards, one unit at a time again.
    const Unit yard = makeUnit(LengthCategory, Yard, 0.9144, "yd", "yard", "yards", QStringLiteral("yard;m;yd"));
    single.addUnit(yard);
    bulk.addUnit(yard);
    QCOMPARE(bulk.allUnits(), single.allUnits());
    for (const QString &name : single.allUnits())
        QVERIFY2(bulk.unit(name) == single.unit(name), qPrintable(name));
    QVERIFY(bulk.unit(QStringLiteral("m")) == yard);

    // The same registration before any lookup: the waiting names go first.
    UnitCategory waiting = makeCategory(LengthCategory, "Length");
    UnitCategoryPrivate *waitingData = Internal::Access::data(waiting);
    waitingData->beginBulkRegistration();
    for (const Unit &unit : units)
        waitingData->addUnit(unit);
    if (deferred)
        waitingData->finishBulkRegistration();
    else
        waitingData->indexNames();
    waiting.addUnit(yard);
    QCOMPARE(waiting.allUnits(), single.allUnits());
    for (const QString &name : single.allUnits())
        QVERIFY2(waiting.unit(name) == single.unit(name), qPrintable(name));
}

// The registry's name table answers alike for categories registered in bulk
// and indexed and for categories registered one unit at a time, which it
// indexes itself: the first category holding a name, and the unit its
// category answers for it.
void TestNameIndex::registryNamesWithOrWithoutIndexes()
{
    const auto categories = [](bool indexed) {
        const auto length = [] {
            return QList<Unit>{
                makeUnit(LengthCategory, Meter, 1.0, "m", "meter", "meters", QStringLiteral("meter;m;metre")),
                makeUnit(LengthCategory, Mile, 1609.344, "mi", "mile", "miles", QStringLiteral("mile;m;mi")),
                makeUnit(LengthCategory, Inch, 0.0254, "in", "inch", "inches", QStringLiteral("inch;in;min")),
            };
        };
        const auto time = [] {
            return QList<Unit>{
                makeUnit(TimeCategory, Second, 1.0, "s", "second", "seconds", QStringLiteral("second;s;m")),
                makeUnit(TimeCategory, Minute, 60.0, "min", "minute", "minutes", QStringLiteral("minute;min;mi")),
            };
        };
        QMap<CategoryId, UnitCategory> map;
        const std::pair<CategoryId, QList<Unit>> rows[] = {{LengthCategory, length()}, {TimeCategory, time()}};
        for (const auto &[id, units] : rows) {
            UnitCategory category = makeCategory(id, "category");
            UnitCategoryPrivate *data = Internal::Access::data(category);
            if (indexed)
                data->beginBulkRegistration();
            for (const Unit &unit : units)
                data->addUnit(unit);
            if (indexed)
                data->indexNames();
            map.insert(id, category);
        }
        return map;
    };
    const QMap<CategoryId, UnitCategory> indexed = categories(true);
    const QMap<CategoryId, UnitCategory> tables = categories(false);
    for (const UnitCategory &category : indexed)
        QVERIFY(Internal::Access::data(category)->nameIndex.isBuilt());
    for (const UnitCategory &category : tables)
        QVERIFY(!Internal::Access::data(category)->nameIndex.isBuilt());
    CatalogueNames fromIndexes;
    fromIndexes.build(indexed);
    CatalogueNames fromTables;
    fromTables.build(tables);
    const QStringList names{QStringLiteral("m"), QStringLiteral("mi"), QStringLiteral("min"),
                            QStringLiteral("metre"), QStringLiteral("s"), QStringLiteral("minute"),
                            QStringLiteral("inch"), QStringLiteral("yard"), QString()};
    for (const QString &name : names) {
        const Unit *a = fromIndexes.findUnit(name);
        const Unit *b = fromTables.findUnit(name);
        QVERIFY2(a ? b && a->id() == b->id() && a->category().id() == b->category().id() : !b, qPrintable(name));
        QCOMPARE(fromIndexes.value(name).id(), fromTables.value(name).id());
    }
    // Length comes first: its later unit under "m" counts, and "min" is its inch.
    QCOMPARE(fromIndexes.findUnit(QStringLiteral("m"))->id(), Mile);
    QCOMPARE(fromIndexes.findUnit(QStringLiteral("min"))->id(), Inch);
    QCOMPARE(fromIndexes.value(QStringLiteral("s")).id(), TimeCategory);
    QVERIFY(!fromIndexes.findUnit(QStringLiteral("yard")));
}

// Insertion replaces, lookups are exact, and growth keeps every entry; names
// of every length up to a few words, so that each tail of the hash is used.
void TestNameIndex::nameHashAsQHash()
{
    NameHash<int> table;
    QHash<QString, int> reference;
    QVERIFY(!table.contains(QStringLiteral("m")));
    QCOMPARE(table.value(QStringLiteral("m")), 0);
    QVERIFY(!table.find(QString()));

    QStringList names{QString(), QStringLiteral("a")};
    for (int length = 1; length <= 24; ++length) {
        for (int variant = 0; variant < 40; ++variant) {
            QString name(length, QLatin1Char('x'));
            name[length - 1] = QChar(ushort(0x61 + variant % 26));
            name[0] = QChar(ushort(0xb5 + variant)); // beyond ASCII too
            names.append(name);
        }
    }
    int value = 0;
    for (const QString &name : names) {
        table.insert(name, ++value);
        reference.insert(name, value);
    }
    // Replacing keeps the count.
    table.insert(QStringLiteral("a"), -1);
    reference.insert(QStringLiteral("a"), -1);
    QCOMPARE(table.size(), reference.size());
    for (const QString &name : names) {
        QVERIFY2(table.contains(name), qPrintable(name));
        QCOMPARE(table.value(name), reference.value(name));
        QVERIFY(table.find(name) && *table.find(name) == reference.value(name));
        for (const QString &other : strangers(name)) {
            if (!reference.contains(other))
                QVERIFY2(!table.contains(other), qPrintable(other));
        }
    }

    NameHash<int> reserved;
    reserved.reserve(3);
    reserved.insert(QStringLiteral("km"), 1);
    QCOMPARE(reserved.value(QStringLiteral("km")), 1);
    QCOMPARE(reserved.size(), 1);
}

void TestNameIndex::identifiersAsAScanOfTheCategories_data()
{
    QTest::addColumn<QList<int>>("lengthIds");
    QTest::addColumn<QList<int>>("areaIds");
    // Length comes first in ascending order: it keeps an identifier both hold.
    QTest::newRow("ranges apart, the later category's first") << QList<int>{2000, 2001, 2002} << QList<int>{1000, 1001};
    QTest::newRow("ranges apart, in category order") << QList<int>{1000, 1001} << QList<int>{2000, 2002};
    QTest::newRow("interleaved") << QList<int>{1, 3, 5} << QList<int>{2, 4};
    QTest::newRow("an identifier in both") << QList<int>{5, 7} << QList<int>{6, 7};
    QTest::newRow("an identifier in both, the later category's range first")
        << QList<int>{3000, 3001} << QList<int>{1000, 3000};
    QTest::newRow("a category without units") << QList<int>{10, 11} << QList<int>{};
}

void TestNameIndex::identifiersAsAScanOfTheCategories()
{
    QFETCH(QList<int>, lengthIds);
    QFETCH(QList<int>, areaIds);
    QMap<CategoryId, UnitCategory> categories;
    categories.insert(LengthCategory, makeCategory(LengthCategory, "Length"));
    categories.insert(AreaCategory, makeCategory(AreaCategory, "Area"));
    for (const auto &[category, ids] : {std::pair(LengthCategory, lengthIds), std::pair(AreaCategory, areaIds)}) {
        for (const int id : ids)
            categories[category].addUnit(makeUnit(category, UnitId(id), 1.0, "u", "unit", "units", QString()));
    }
    CatalogueIds table;
    table.build(categories);
    for (const int id : lengthIds + areaIds + QList<int>{0, 9999}) {
        const CategoryId expected = lengthIds.contains(id) ? LengthCategory
            : areaIds.contains(id)                         ? AreaCategory
                                                           : InvalidCategory;
        const Unit *found = table.find(UnitId(id));
        QVERIFY2((found ? found->categoryId() : InvalidCategory) == expected, qPrintable(QString::number(id)));
        if (found)
            QVERIFY(found->id() == UnitId(id));
    }
}

QTEST_GUILESS_MAIN(TestNameIndex)
#include "test_nameindex.moc"
