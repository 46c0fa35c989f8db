/*
 * Checks the force category: registration order and ids, names, texts, conversion factors and
 * rendered amounts. The _data slots feed the slots of the same name row by row. Units are looked
 * up through force(), because a catalogue-wide search can answer "N" or "kN" with a unit of an
 * earlier category; converterLookup() searches the whole catalogue, with names that lead to force.
 * Factors and converted amounts are compared with ==, since QCOMPARE on doubles lets a small
 * relative difference pass.
 */
#include <tallimo/converter.h>

#include <QTest>

using namespace Tallimo;

// The class holds no state of its own. The slots build the converters they need, so they can be
// run singly or in any order.
class TestForce : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitsInRegistrationOrder();
    void mostCommonUnits();
    void lookup_data();
    void lookup();
    void converterLookup_data();
    void converterLookup();
    void unitTexts_data();
    void unitTexts();
    void conversion_data();
    void conversion();
    void rendering_data();
    void rendering();
};

// Every call builds a fresh Converter, and the returned category outlives it. Units and categories
// from separate calls must therefore compare equal, which unitTexts() and converterLookup() depend
// on.
static UnitCategory force()
{
    return Converter().category(ForceCategory);
}

static QStringList symbols(const QList<Unit> &units)
{
    QStringList result;
    for (const Unit &unit : units)
        result.append(unit.symbol());
    return result;
}

void TestForce::unitsInRegistrationOrder()
{
    QCOMPARE(force().name(), QStringLiteral("Force"));
    QCOMPARE(force().description(), QStringLiteral("Force"));
    // The list holds 25 symbols: 21 from YN to yN, then four without a prefix series. The ids run
    // in step with it, so the unit at index 10, N, has id 15010.
    const QStringList expected = QStringLiteral("YN ZN EN PN TN GN MN kN hN daN N dN cN mN \u00b5N nN pN fN aN zN yN "
                                                "dyn kp lbf pdl")
                                     .split(QLatin1Char(' '));
    QCOMPARE(symbols(force().units()), expected);
    QList<int> ids;
    for (const Unit &unit : force().units())
        ids.append(unit.id());
    QList<int> expectedIds;
    for (int id = 15000; id <= 15024; ++id)
        expectedIds.append(id);
    QCOMPARE(ids, expectedIds);
}

void TestForce::mostCommonUnits()
{
    // The kilonewton is registered before the default unit and so comes first.
    QCOMPARE(symbols(force().mostCommonUnits()), QStringList({QStringLiteral("kN"), QStringLiteral("N")}));
    QCOMPARE(force().defaultUnit().id(), Newton);
    // The default unit must map onto itself without any rounding, hence == and not the tolerant
    // QCOMPARE.
    QVERIFY(force().defaultUnit().toDefault(1.0) == 1.0);
}

void TestForce::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");

    QTest::newRow("N") << "N" << int(Newton);
    QTest::newRow("newton") << "newton" << int(Newton);
    QTest::newRow("kN") << "kN" << int(Kilonewton);
    QTest::newRow("kilonewtons") << "kilonewtons" << int(Kilonewton);
    // Names are case-sensitive: "N" and "kN" resolve, "n" and "KN" do not.
    QTest::newRow("lower-case n") << "n" << int(InvalidUnit);
    QTest::newRow("upper-case KN") << "KN" << int(InvalidUnit);
    QTest::newRow("daN") << "daN" << int(Decanewton);
    QTest::newRow("micro sign") << "\u00b5N" << int(Micronewton);
    QTest::newRow("ascii micro") << "uN" << int(Micronewton);
    // Two characters look alike here. The micro sign U+00B5 is part of a registered name, and so
    // is the ASCII "u"; the Greek letter U+03BC is not, and its lookup must miss.
    QTest::newRow("greek mu") << "\u03bcN" << int(InvalidUnit);
    QTest::newRow("kilogram-force") << "kilogram-force" << int(Kilopond);
    QTest::newRow("kiloponds") << "kiloponds" << int(Kilopond);
    QTest::newRow("pound-force") << "pound-force" << int(PoundForce);
    QTest::newRow("lbf") << "lbf" << int(PoundForce);
    QTest::newRow("no plural pound-forces") << "pound-forces" << int(InvalidUnit);
    QTest::newRow("dynes") << "dynes" << int(Dyne);
    QTest::newRow("pdl") << "pdl" << int(Poundal);
}

void TestForce::lookup()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(int(force().unit(name).id()), id);
    // hasUnit() has to agree with the lookup: true exactly when the id found is not InvalidUnit.
    QCOMPARE(force().hasUnit(name), id != InvalidUnit);
}

// Names that only force holds, so the converter's scan over all categories
// answers the force unit.
void TestForce::converterLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");

    QTest::newRow("kilonewtons") << "kilonewtons" << int(Kilonewton);
    QTest::newRow("meganewton") << "meganewton" << int(Meganewton);
    QTest::newRow("dyn") << "dyn" << int(Dyne);
    QTest::newRow("kilogram-force") << "kilogram-force" << int(Kilopond);
}

void TestForce::converterLookup()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(int(Converter().unit(name).id()), id);
    QCOMPARE(Converter().categoryForUnit(name), force());
}

void TestForce::unitTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<QString>("names");

    // The ids are written as plain numbers, so a changed numeric value of an enumerator makes the
    // row fail.
    QTest::newRow("yotta") << 15000 << "YN" << "yottanewtons" << 1e24 << "yottanewton;yottanewtons;YN";
    QTest::newRow("kilo") << 15007 << "kN" << "kilonewtons" << 1e3 << "kilonewton;kilonewtons;kN";
    QTest::newRow("unprefixed") << 15010 << "N" << "newtons" << 1.0 << "newton;newtons;N";
    QTest::newRow("micro") << 15014 << "\u00b5N" << "micronewtons" << 1e-6 << "micronewton;micronewtons;\u00b5N;uN";
    QTest::newRow("yocto") << 15020 << "yN" << "yoctonewtons" << 1e-24 << "yoctonewton;yoctonewtons;yN";
    QTest::newRow("dyne") << 15021 << "dyn" << "dynes" << 1e-05 << "dyne;dynes;dyn";
    QTest::newRow("kilopond") << 15022 << "kp" << "kiloponds" << 9.80665 << "kilogram-force;kilopond;kiloponds;kp";
    QTest::newRow("pound-force") << 15023 << "lbf" << "pound-force" << 4.448222 << "pound-force;lbf";
    QTest::newRow("poundal") << 15024 << "pdl" << "poundals" << 0.138255 << "poundal;poundals;pdl";
}

void TestForce::unitTexts()
{
    QFETCH(int, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    const Unit unit = force().unit(UnitId(id));
    QCOMPARE(unit.symbol(), symbol);
    QCOMPARE(unit.description(), description);
    QVERIFY2(unit.toDefault(1.0) == multiplier, qPrintable(QString::number(unit.toDefault(1.0), 'g', 17)));
    const QStringList synonyms = names.split(QLatin1Char(';'));
    for (const QString &name : synonyms)
        QCOMPARE(force().unit(name), unit);
    // The unit answers to no name beyond its synonyms.
    int count = 0;
    // allUnits() yields names, and the loop counts those that resolve to this unit; the comparison
    // adds 0 or 1. The kilopond must reach 4: kilogram-force, kilopond, kiloponds and kp. A
    // surplus name makes the count too high, while a missing one has already failed in the loop
    // above.
    for (const QString &name : force().allUnits())
        count += force().unit(name) == unit;
    QCOMPARE(count, synonyms.size());
}

void TestForce::conversion_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("expected");

    // In doubles 1 / 1e-05 lands one step below 100000, and the row expects that very figure.
    QTest::newRow("N to dyn") << 1.0 << "N" << "dyn" << 99999.99999999999;
    QTest::newRow("lbf to pdl") << 1.0 << "lbf" << "pdl" << 32.174040721854546;
    QTest::newRow("kp to N") << 1.0 << "kilogram-force" << "N" << 9.80665;
    QTest::newRow("kN to N") << 2.0 << "kN" << "newtons" << 2000.0;
    // The quotient 1e24 / 1e-24 spans 48 powers of ten and must still hit the double 1e48.
    QTest::newRow("YN to yN") << 1.0 << "YN" << "yN" << 1e48;
    QTest::newRow("to default") << 3.0 << "kp" << "" << 29.41995;
}

void TestForce::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    // The source unit comes from this category: across the catalogue several
    // force names ("N", "kN") answer units of earlier categories.
    const Value result = Converter().convert(Value(number, force().unit(from)), to);
    QVERIFY(result.isValid());
    // The target is only a name, and "N" can also name a unit elsewhere. This makes sure it was
    // resolved within the category of the source unit.
    QCOMPARE(result.unit().categoryId(), ForceCategory);
    QVERIFY2(result.number() == expected,
             qPrintable(QString::number(result.number(), 'g', 17) + QLatin1String(" != ") +
                        QString::number(expected, 'g', 17)));
}

void TestForce::rendering_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("symbolText");

    QTest::newRow("one newton") << 1.0 << "N" << "1 newton" << "1 N";
    QTest::newRow("newtons") << 2.5 << "N" << "2.5 newtons" << "2.5 N";
    QTest::newRow("one kilonewton") << 1.0 << "kN" << "1 kilonewton" << "1 kN";
    // "pound-force" reads the same for 1, 2 and 2.5, whereas newton and kilopond take an "s" in
    // the plural. In line with this, lookup_data() expects "pound-forces" to be unknown.
    QTest::newRow("one pound-force") << 1.0 << "lbf" << "1 pound-force" << "1 lbf";
    QTest::newRow("two pound-force") << 2.0 << "lbf" << "2 pound-force" << "2 lbf";
    QTest::newRow("real pound-force") << 2.5 << "lbf" << "2.5 pound-force" << "2.5 lbf";
    QTest::newRow("kiloponds") << 3.0 << "kp" << "3 kiloponds" << "3 kp";
}

void TestForce::rendering()
{
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    // The value gets a Unit and not a name, because the bare names "N" and "kN" could select a
    // unit of another category.
    const Value value(number, force().unit(unit));
    QCOMPARE(value.toString(), text);
    QCOMPARE(value.toSymbolString(), symbolText);
}

QTEST_GUILESS_MAIN(TestForce)
#include "test_force.moc"
