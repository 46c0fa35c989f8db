/*
 * Tests how a UnitCategory registers units, finds them by name or id, and converts values between
 * them. Most tests fill a private category, so what they register cannot reach another test.
 * Registration feeds the name table, the ordered unit lists, the default unit and the unit's back
 * pointer, and the conversions then look up their target in what was registered. The last test
 * turns to a category of the shared catalogue, where a registration must leave all of that as it
 * was and log one warning.
 */
#include "support/fixture_p.h"
#include "support/identifiers.h"
#include "support/logcapture.h"

#include <tallimo/converter.h>
#include <tallimo/unitcategory.h>

#include <QTest>

using namespace Tallimo;
using Fixture::makeCategory;
using Fixture::makeUnit;

class TestUnitCategory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullCategory();
    void registrationSplitsSynonyms();
    void lookupIsExact_data();
    void lookupIsExact();
    void laterRegistrationWins();
    void rolesAndOrder();
    void allUnitsSorted();
    void convertByName();
    void convertById();
    void convertWithUnit();
    void equality();
    void catalogueIsReadOnly_data();
    void catalogueIsReadOnly();
};

namespace
{
// A small length category with one unit for each role. The members are initialised in the order
// they are declared, before the constructor body registers them, so the units exist by then. The
// yard has an empty symbol, which makes it a registered unit that is not valid as a source.
struct Lengths {
    UnitCategory category = makeCategory(LengthCategory, "Length");
    Unit meter = makeUnit(LengthCategory, Meter, 1.0, "m", "meter", "meters", QStringLiteral("meter;meters;m"));
    Unit kilometer =
        makeUnit(LengthCategory, Kilometer, 1000.0, "km", "kilometer", "kilometers", QStringLiteral("kilometer;;km;"));
    Unit unnamed = makeUnit(LengthCategory, Yard, 0.9144, "", "yard", "yards", QStringLiteral("yard"));
    Lengths()
    {
        // The common unit goes in before the default one, so the default is not simply the first
        // unit registered. The yard is neither, which leaves three units, two of them common.
        category.addCommonUnit(kilometer);
        category.addDefaultUnit(meter);
        category.addUnit(unnamed);
    }
};
} // namespace

void TestUnitCategory::nullCategory()
{
    UnitCategory category;
    QVERIFY(category.isNull());
    QCOMPARE(category.id(), InvalidCategory);
    QVERIFY(category.name().isEmpty());
    QVERIFY(category.description().isEmpty());
    QVERIFY(category.defaultUnit().isNull());
    QVERIFY(category.units().isEmpty());
    QVERIFY(category.mostCommonUnits().isEmpty());
    QVERIFY(category.allUnits().isEmpty());
    QVERIFY(!category.hasUnit(QStringLiteral("m")));
    QVERIFY(category.unit(QStringLiteral("m")).isNull());
    QVERIFY(category.unit(Meter).isNull());
    QVERIFY(!category.hasOnlineConversionTable());
    // A null category has no table to fetch, so even a maximum age of zero seconds must simply
    // return.
    category.syncConversionTable(std::chrono::seconds(0));

    // The value and its units are valid here, so the null results below come from the null
    // category and not from the source.
    const Lengths lengths;
    const Value value(1.0, lengths.meter);
    QVERIFY(category.convert(value, QStringLiteral("km")).isNull());
    QVERIFY(category.convert(value, Kilometer).isNull());
    QVERIFY(category.convert(value, lengths.kilometer).isNull());
    // Registering a good unit with a null category does not turn it into a real one; the list
    // stays empty.
    category.addUnit(lengths.meter);
    QVERIFY(category.units().isEmpty());

    // Registering a null unit does nothing, in any role.
    UnitCategory lengthsCategory = lengths.category;
    lengthsCategory.addUnit(Unit());
    lengthsCategory.addCommonUnit(Unit());
    lengthsCategory.addDefaultUnit(Unit());
    // These are the counts the Lengths constructor left: kilometer, meter and yard, the first two
    // of them common.
    QCOMPARE(lengthsCategory.units().size(), 3);
    QCOMPARE(lengthsCategory.mostCommonUnits().size(), 2);
    QCOMPARE(lengthsCategory.defaultUnit(), lengths.meter);
}

void TestUnitCategory::registrationSplitsSynonyms()
{
    const Lengths lengths;
    // "kilometer;;km;": empty pieces are dropped.
    QCOMPARE(lengths.category.allUnits(),
             QStringList({QStringLiteral("kilometer"), QStringLiteral("km"), QStringLiteral("m"),
                          QStringLiteral("meter"), QStringLiteral("meters"), QStringLiteral("yard")}));
    // "kilometer;;km;" splits into four pieces, two of them empty. Had one been kept, the empty
    // name would find the kilometer here.
    QVERIFY(!lengths.category.hasUnit(QString()));
    QCOMPARE(lengths.kilometer.category(), lengths.category);
    // Neither symbol nor description is a name by itself.
    QVERIFY(!lengths.category.hasUnit(QStringLiteral("kilometers")));
}

void TestUnitCategory::lookupIsExact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    // Names match character for character. Neither case nor surrounding spaces are adjusted, so a
    // caller with raw user input has to trim it first.
    QTest::newRow("exact") << "km" << true;
    QTest::newRow("upper case") << "KM" << false;
    QTest::newRow("leading space") << " km" << false;
    QTest::newRow("trailing space") << "km " << false;
    QTest::newRow("empty") << "" << false;
}

void TestUnitCategory::lookupIsExact()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    const Lengths lengths;
    QCOMPARE(lengths.category.hasUnit(name), found);
    // A name that is not found gives a null unit, which does not equal the kilometer. This line
    // and the next therefore both follow the found column.
    QCOMPARE(lengths.category.unit(name) == lengths.kilometer, found);
    QCOMPARE(lengths.category.unit(name).isNull(), !found);
}

void TestUnitCategory::laterRegistrationWins()
{
    UnitCategory category = makeCategory(LengthCategory, "Length");
    const Unit first = makeUnit(LengthCategory, Meter, 1.0, "m", "meter", "meters", QStringLiteral("meter;m"));
    const Unit second = makeUnit(LengthCategory, Mile, 1609.34, "mi", "mile", "miles", QStringLiteral("mile;m"));
    category.addUnit(first);
    category.addUnit(second);
    // "m" was claimed by both units and now belongs to the mile. The meter loses only that name:
    // it still answers to "meter" and keeps its place in the list.
    QCOMPARE(category.unit(QStringLiteral("m")), second);
    QCOMPARE(category.unit(QStringLiteral("meter")), first);
    QCOMPARE(category.units(), (QList<Unit>{first, second}));
}

void TestUnitCategory::rolesAndOrder()
{
    UnitCategory category = makeCategory(LengthCategory, "Length");
    const Unit a = makeUnit(LengthCategory, Kilometer, 1000.0, "km", "k", "k", QStringLiteral("km"));
    const Unit b = makeUnit(LengthCategory, Meter, 1.0, "m", "m", "m", QStringLiteral("m"));
    const Unit c = makeUnit(LengthCategory, Centimeter, 0.01, "cm", "c", "c", QStringLiteral("cm"));
    const Unit other = makeUnit(LengthCategory, Mile, 1609.34, "mi", "mi", "mi", QStringLiteral("mi"));
    category.addCommonUnit(a);
    category.addUnit(other);
    category.addDefaultUnit(b);
    category.addCommonUnit(c);
    // Both lists are taken before the next registration so that the end of the test can check that
    // they did not change.
    const QList<Unit> common = category.mostCommonUnits();
    const QList<Unit> units = category.units();
    // The default unit counts as a common unit too, at the place where it was registered. The
    // plain unit appears only in the full list.
    QCOMPARE(common, (QList<Unit>{a, b, c}));
    QCOMPARE(units, (QList<Unit>{a, other, b, c}));
    QCOMPARE(category.defaultUnit(), b);
    // A later default replaces the default but stays among the common units.
    category.addDefaultUnit(other);
    // The unit was already registered as a plain one. Registering it as default appends it again,
    // so the full list below holds it twice; duplicates are not removed.
    QCOMPARE(category.defaultUnit(), other);
    QCOMPARE(category.mostCommonUnits(), (QList<Unit>{a, b, c, other}));
    // Lists already handed out stay as they were; new ones have the later unit.
    QCOMPARE(category.units(), (QList<Unit>{a, other, b, c, other}));
    QCOMPARE(common, (QList<Unit>{a, b, c}));
    QCOMPARE(units, (QList<Unit>{a, other, b, c}));
}

void TestUnitCategory::allUnitsSorted()
{
    UnitCategory category = makeCategory(LengthCategory, "Length");
    category.addUnit(makeUnit(LengthCategory, Meter, 1.0, "m", "meter", "meters", QStringLiteral("meter;meters;m")));
    category.addUnit(makeUnit(LengthCategory, Yottameter, 1e24, "Ym", "y", "y", QStringLiteral("Ym")));
    // The order goes by character code, not by a dictionary: 'Y' (0x59) comes before 'm' (0x6D),
    // so "Ym" is first although it was registered last.
    QCOMPARE(category.allUnits(), QStringList({QStringLiteral("Ym"), QStringLiteral("m"), QStringLiteral("meter"),
                                               QStringLiteral("meters")}));
}

void TestUnitCategory::convertByName()
{
    Lengths lengths;
    const Value value(2.0, lengths.kilometer);
    const Value meters = lengths.category.convert(value, QStringLiteral("m"));
    // 2 km times 1000 is 2000 in the default unit, and the meter's multiplier of 1 leaves that as
    // it is.
    QVERIFY(meters.number() == 2000.0);
    QCOMPARE(meters.unit(), lengths.meter);
    // The empty name selects the default unit.
    QCOMPARE(lengths.category.convert(value), meters);
    // An unknown target gives a null value. It does not fall back to the default unit as the empty
    // name does.
    QVERIFY(lengths.category.convert(value, QStringLiteral("mile")).isNull());
    // The source must be valid: not null, with a symbol.
    QVERIFY(lengths.category.convert(Value(2.0, Unit()), QStringLiteral("m")).isNull());
    // The yard is registered and has a multiplier, so the sum could be done. It is refused only
    // because its symbol is empty.
    QVERIFY(lengths.category.convert(Value(2.0, lengths.unnamed), QStringLiteral("m")).isNull());
    QVERIFY(lengths.category.convert(Value(), QStringLiteral("m")).isNull());
}

void TestUnitCategory::convertById()
{
    Lengths lengths;
    const Value value(2.0, lengths.kilometer);
    QVERIFY(lengths.category.convert(value, Meter).number() == 2000.0);
    // No unit of this category has this id, so the lookup by id fails just as an unknown name
    // does.
    QVERIFY(lengths.category.convert(value, static_cast<UnitId>(1010)).isNull());
    QVERIFY(lengths.category.convert(Value(2.0, lengths.unnamed), Meter).isNull());
}

void TestUnitCategory::convertWithUnit()
{
    Lengths lengths;
    const Value value(2.0, lengths.kilometer);
    QVERIFY(lengths.category.convert(value, Unit()).isNull());
    // A unit of another category is refused, as target and as source.
    const Unit foreign = makeUnit(MassCategory, InvalidUnit, 10.0, "x", "x", "x", QStringLiteral("x"));
    // The foreign unit has a symbol and a usable multiplier, so without the check on the category
    // a plausible but meaningless number would come out. As a source it is tried with all three
    // kinds of target: unit, name and id.
    QVERIFY(lengths.category.convert(value, foreign).isNull());
    QVERIFY(lengths.category.convert(Value(2.0, foreign), lengths.meter).isNull());
    QVERIFY(lengths.category.convert(Value(2.0, foreign), QStringLiteral("m")).isNull());
    QVERIFY(lengths.category.convert(Value(2.0, foreign), Meter).isNull());
    // To the unit itself the number comes back as it is.
    QVERIFY(lengths.category.convert(value, lengths.kilometer).number() == 2.0);
}

void TestUnitCategory::equality()
{
    const Lengths lengths;
    QVERIFY(lengths.category == UnitCategory(lengths.category));
    // Categories compare by id alone: another name makes no difference here, and on the next line
    // the same name does not make two ids equal.
    QVERIFY(lengths.category == makeCategory(LengthCategory, "Other name"));
    QVERIFY(lengths.category != makeCategory(AreaCategory, "Length"));
    QVERIFY(lengths.category != UnitCategory());
    QVERIFY(UnitCategory() == UnitCategory());
}

// Tells the test which of the three registration methods a row calls.
enum class Role { Other, Common, Default };
// Qt needs the enum registered as a metatype before a test column can carry it and QFETCH can read
// it back.
Q_DECLARE_METATYPE(Role)

void TestUnitCategory::catalogueIsReadOnly_data()
{
    QTest::addColumn<Role>("role");
    QTest::addColumn<bool>("catalogueUnit"); // otherwise a unit made here
    // Two kinds of unit are tried because they would do different harm. A catalogue unit already
    // has a category, and its back pointer must not move; a unit made here would add new names to
    // the shared tables.
    QTest::newRow("addUnit") << Role::Other << true;
    QTest::newRow("addCommonUnit") << Role::Common << true;
    QTest::newRow("addDefaultUnit") << Role::Default << true;
    QTest::newRow("addUnit, a unit made here") << Role::Other << false;
    QTest::newRow("addDefaultUnit, a unit made here") << Role::Default << false;
}

// A category of the catalogue is shared by every caller in the process:
// registering a unit there changes nothing, and says so in the log.
void TestUnitCategory::catalogueIsReadOnly()
{
    QFETCH(Role, role);
    QFETCH(bool, catalogueUnit);
    const Converter converter;
    UnitCategory length = converter.category(LengthCategory);
    const Unit celsius = converter.unit(QStringLiteral("\u00b0C"));
    QCOMPARE(celsius.categoryId(), TemperatureCategory);
    const Unit unit = catalogueUnit
        ? celsius
        : makeUnit(LengthCategory, TestSupport::NoSuchUnit, 201.168, "zk", "zorkmid", "zorkmids", QStringLiteral("zorkmid;zk"));
    // Snapshots from before the attempt, against which the category is compared afterwards.
    const QList<Unit> units = length.units();
    const QList<Unit> common = length.mostCommonUnits();
    const QStringList names = length.allUnits();

    // Capturing starts just before the registration and lasts to the end of the test, so the
    // single warning expected below also means that the conversions in between add none.
    LogCapture log;
    switch (role) {
    case Role::Other:
        length.addUnit(unit);
        break;
    case Role::Common:
        length.addCommonUnit(unit);
        break;
    case Role::Default:
        length.addDefaultUnit(unit);
        break;
    }
    // Celsius is still a temperature, and converts as one.
    QCOMPARE(int(converter.unit(QStringLiteral("\u00b0C")).category().id()), int(TemperatureCategory));
    // Length must not have learned the name, and Celsius must still convert by its own rule: 20 +
    // 273.15 is 293.15 kelvins.
    QVERIFY(!length.hasUnit(QStringLiteral("\u00b0C")));
    const Value warm(20.0, QStringLiteral("\u00b0C"));
    const Value kelvins = warm.convertTo(QStringLiteral("K"));
    QVERIFY(kelvins.isValid());
    QVERIFY(kelvins.number() == 293.15);
    QVERIFY(Value(2.0, QStringLiteral("km")).convertTo(QStringLiteral("m")).number() == 2000.0);

    // Length is as it was.
    QCOMPARE(length.units(), units);
    QCOMPARE(length.mostCommonUnits(), common);
    QCOMPARE(length.allUnits(), names);
    // Checked apart from the lists, since the Default role could replace this unit without
    // changing either of them.
    QCOMPARE(length.defaultUnit().id(), Meter);
    // A unit made here stays without a category after the refusal, while Celsius keeps the one it
    // had.
    QVERIFY(unit.category().isNull() || unit.category().id() == TemperatureCategory);
    QVERIFY(converter.categoryForUnit(QStringLiteral("zorkmid")).isNull());

    const QStringList warnings = log.messages(QtWarningMsg);
    // One refused call gives one warning. It has to name the category, so that a reader of the log
    // can tell where the registration was tried.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QLatin1String("Length")), qPrintable(warnings.first()));
}

QTEST_GUILESS_MAIN(TestUnitCategory)
#include "test_unitcategory.moc"
