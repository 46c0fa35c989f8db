/*
 * Checks how a converter finds categories and units, by name and by identifier, and how it
 * converts values between units. The lookup tests take the list from categories() as their
 * reference and hold the direct lookups to it, so the order of that list decides which answer
 * counts as right. Failed lookups and conversions are expected to come back as null objects, which
 * the tests query directly. Each test makes its own converters and shares no state with the
 * others, so they can run in any order.
 */
#include "support/identifiers.h"

#include <tallimo/converter.h>

#include <QTest>

using namespace Tallimo;

class TestConverter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoriesInIdentifierOrder();
    void categoryLookup_data();
    void categoryLookup();
    void lookupsMatchAScanOfTheCategories();
    void unknownNames();
    void conversions();
    void invalidSources();
    void equality();
};

void TestConverter::categoriesInIdentifierOrder()
{
    const QList<UnitCategory> categories = Converter().categories();
    QVERIFY(!categories.isEmpty());
    // Strictly less, so a duplicated identifier fails as well as a wrong order.
    for (int i = 1; i < categories.size(); ++i)
        QVERIFY(categories.at(i - 1).id() < categories.at(i).id());
    for (const UnitCategory &category : categories)
        QCOMPARE(Converter().category(category.id()), category);
}

void TestConverter::categoryLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<CategoryId>("id");
    QTest::newRow("exact") << "Length" << LengthCategory;
    // Names match whole and with their case; a miss shows as InvalidCategory, the identifier a
    // failed lookup reports.
    QTest::newRow("lower case") << "length" << InvalidCategory;
    QTest::newRow("part of a name") << "Len" << InvalidCategory;
    QTest::newRow("empty") << "" << InvalidCategory;
}

void TestConverter::categoryLookup()
{
    QFETCH(QString, name);
    QFETCH(CategoryId, id);
    QCOMPARE(Converter().category(name).id(), id);
    QCOMPARE(Converter().category(LengthCategory).name(), QStringLiteral("Length"));
    QVERIFY(Converter().category(TestSupport::NoSuchCategory).isNull());
    // The identifiers run from 0 without a gap; the one after the last finds nothing.
    QVERIFY(Converter().category(CategoryId(Converter().categories().size())).isNull());
    QVERIFY(Converter().category(InvalidCategory).isNull());
}

// The converter answers cross-category lookups from indexes built with the
// registry; they must answer exactly what a scan in identifier order does.
void TestConverter::lookupsMatchAScanOfTheCategories()
{
    const Converter converter;
    const QList<UnitCategory> categories = converter.categories();
    int checked = 0;
    // Going through every owner also covers a name that two categories share: on the second
    // owner's turn the scan still stops at the first, and the converter must agree.
    for (const UnitCategory &owner : categories) {
        for (const QString &name : owner.allUnits()) {
            UnitCategory firstCategory;
            Unit firstUnit;
            for (const UnitCategory &category : categories) {
                // The isNull() guards keep the first match. Category and unit are searched for
                // separately, so each converter lookup is compared with its own counterpart in the
                // category.
                if (firstCategory.isNull() && category.hasUnit(name))
                    firstCategory = category;
                if (firstUnit.isNull() && category.unit(name).isValid())
                    firstUnit = category.unit(name);
            }
            QVERIFY2(converter.categoryForUnit(name) == firstCategory, qPrintable(name));
            QVERIFY2(converter.unit(name) == firstUnit, qPrintable(name));
            ++checked;
        }
        for (const Unit &unit : owner.units()) {
            Unit first;
            for (const UnitCategory &category : categories) {
                if (first.isNull() && category.unit(unit.id()).isValid())
                    first = category.unit(unit.id());
            }
            QVERIFY2(converter.unit(unit.id()) == first, qPrintable(unit.symbol()));
        }
    }
    // Without a single name the loops above would pass having compared nothing.
    QVERIFY(checked > 0);
}

void TestConverter::unknownNames()
{
    const Converter converter;
    QVERIFY(converter.unit(QStringLiteral("zorkmid")).isNull());
    QVERIFY(converter.unit(QString()).isNull());
    QVERIFY(converter.categoryForUnit(QStringLiteral("zorkmid")).isNull());
    QVERIFY(converter.unit(InvalidUnit).isNull());
    QVERIFY(converter.unit(TestSupport::NoSuchUnit).isNull());
}

void TestConverter::conversions()
{
    const Converter converter;
    const Value tenKm(10.0, QStringLiteral("km"));
    const Value miles = converter.convert(tenKm, QStringLiteral("mi"));
    QCOMPARE(miles.unit(), converter.unit(Mile));
    // Compared exactly, not within a tolerance: 10 km are 10000 m, divided by 1609.344 m to the
    // mile, about 6.2137.
    QVERIFY(miles.number() == 10000.0 / 1609.344);
    QVERIFY(converter.convert(tenKm, Mile) == miles);
    QVERIFY(converter.convert(tenKm, converter.unit(Mile)) == miles);
    // An empty name converts to the source category's default unit.
    QCOMPARE(converter.convert(tenKm).unit(), converter.unit(Meter));
    // Only an empty name selects the default unit; an unknown name or a null unit must not fall
    // back to it.
    QVERIFY(converter.convert(tenKm, QStringLiteral("zorkmid")).isNull());
    QVERIFY(converter.convert(tenKm, Unit()).isNull());
}

void TestConverter::invalidSources()
{
    const Converter converter;
    // No value at all, a number with an unknown unit name, and a number with a null unit. The
    // target is a valid unit in all three overloads, so the null result comes from the source.
    for (const Value &value : {Value(), Value(1.0, QStringLiteral("zorkmid")), Value(1.0, Unit())}) {
        QVERIFY(converter.convert(value, QStringLiteral("m")).isNull());
        QVERIFY(converter.convert(value, Meter).isNull());
        QVERIFY(converter.convert(value, converter.unit(Meter)).isNull());
    }
}

void TestConverter::equality()
{
    const Converter a;
    const Converter b;
    // Copied from one converter, then assigned from another made independently, so that both ways
    // of copying are covered.
    Converter c(a);
    c = b;
    QVERIFY(a == b);
    QVERIFY(a == c);
    QVERIFY(!(a != b));
}

QTEST_GUILESS_MAIN(TestConverter)
#include "test_converter.moc"
