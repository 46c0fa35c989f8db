// Checks of the whole catalogue: the categories, their sizes, default and
// common units, identifiers unique across the catalogue, and how names that
// several categories share resolve.

#include <tallimo/converter.h>

#include <QSet>
#include <QTest>

using namespace Tallimo;

class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categories_data();
    void categories();
    void wholeCatalogue();
    void sharedNames_data();
    void sharedNames();
    void everydayUnits_data();
    void everydayUnits();
    void toItself();
    void foreignTarget();
};

static QString describe(const Unit &unit)
{
    return QStringLiteral("unit %1 \"%2\" of category %3").arg(unit.id()).arg(unit.symbol()).arg(unit.categoryId());
}

void TestCatalogue::categories_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("unitCount");
    QTest::addColumn<int>("defaultUnit");
    QTest::addColumn<QList<int>>("commonUnits");

    using L = QList<int>;
    QTest::newRow("length") << 0 << "Length" << "Length" << 33 << 2010 << L{2007, 2010, 2012, 2013, 2021, 2022, 2023, 2024};
    QTest::newRow("area") << 1 << "Area" << "Area" << 25 << 1010 << L{1007, 1008, 1010, 1021, 1022, 1024};
    QTest::newRow("volume") << 2 << "Volume" << "Volume" << 57 << 3028
                            << L{3010, 3028, 3031, 3034, 3045, 3046, 3047, 3048, 3049, 3050};
    QTest::newRow("temperature") << 3 << "Temperature" << "Temperature" << 8 << 6000 << L{6000, 6001, 6002};
    QTest::newRow("speed") << 4 << "Speed" << "Speed" << 9 << 9000 << L{9000, 9001, 9002, 9005, 9006};
    QTest::newRow("mass") << 5 << "Mass" << "Mass" << 31 << 4007 << L{4007, 4010, 4013, 4021, 4023, 4024};
    QTest::newRow("pressure") << 6 << "Pressure" << "Pressure" << 30 << 5010
                              << L{5006, 5008, 5010, 5021, 5026, 5027, 5028};
    QTest::newRow("energy") << 7 << "Energy" << "Energy" << 35 << 7010 << L{7007, 7010, 7021, 7024, 7028, 7029, 7031};
    QTest::newRow("currency") << 8 << "Currency" << "From ECB" << 52 << 8000 << L{8000, 8017, 8018, 8023, 8037};
    QTest::newRow("power") << 9 << "Power" << "Power" << 27 << 10010 << L{10007, 10010, 10021, 10024};
    QTest::newRow("time") << 10 << "Time" << "Time" << 29 << 11010 << L{11010, 11021, 11022, 11023, 11024, 11027};
    QTest::newRow("fuel efficiency") << 11 << "Fuel Efficiency" << "Fuel Efficiency" << 4 << 12000
                                     << L{12000, 12001, 12002, 12003};
    QTest::newRow("density") << 12 << "Density" << "Density" << 9 << 13010 << L{13010, 13021, 13025};
    QTest::newRow("acceleration") << 13 << "Acceleration" << "Acceleration" << 3 << 14000 << L{14000, 14001};
    QTest::newRow("angle") << 14 << "Angle" << "Angle" << 5 << 16000 << L{16000, 16001, 16003, 16004};
    QTest::newRow("frequency") << 15 << "Frequency" << "Frequency" << 22 << 17010
                               << L{17005, 17006, 17007, 17010, 17021};
    QTest::newRow("force") << 16 << "Force" << "Force" << 25 << 15010 << L{15007, 15010};
    QTest::newRow("thermal conductivity") << 17 << "Thermal Conductivity" << "Thermal Conductivity" << 3 << 18000
                                          << L{18000, 18001, 18002};
    QTest::newRow("thermal flux density") << 18 << "Thermal Flux Density" << "Thermal Flux Density" << 2 << 19000
                                          << L{19000, 19001};
    QTest::newRow("thermal generation") << 19 << "Thermal Generation" << "Thermal Generation" << 2 << 20000
                                        << L{20000, 20001};
    QTest::newRow("voltage") << 20 << "Voltage" << "Voltage" << 22 << 30010 << L{30005, 30006, 30007, 30010};
    QTest::newRow("electrical current") << 21 << "ElectricalCurrent" << "ElectricalCurrent" << 21 << 31010
                                        << L{31005, 31006, 31007, 31010};
    QTest::newRow("resistance") << 22 << "Resistance" << "Resistance" << 21 << 32010 << L{32005, 32006, 32007, 32010};
    QTest::newRow("permeability") << 23 << "Permeability" << "Permeability" << 3 << 33000 << L{33000, 33001, 33002};
    QTest::newRow("binary data") << 24 << "Binary Data" << "Binary Data Size" << 34 << 34033
                                 << L{34016, 34018, 34019, 34020, 34022, 34023, 34024, 34026, 34027, 34028, 34030,
                                      34031, 34032, 34033};
}

void TestCatalogue::categories()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, unitCount);
    QFETCH(int, defaultUnit);
    QFETCH(QList<int>, commonUnits);

    const UnitCategory category = Converter().category(CategoryId(id));
    QVERIFY2(!category.isNull(), qPrintable(QStringLiteral("category %1 (%2) is missing").arg(id).arg(name)));
    QCOMPARE(category.name(), name);
    QCOMPARE(category.description(), description);
    QCOMPARE(Converter().category(name), category);
    QCOMPARE(category.units().size(), unitCount);
    QCOMPARE(int(category.defaultUnit().id()), defaultUnit);

    QList<int> common;
    for (const Unit &unit : category.mostCommonUnits())
        common.append(unit.id());
    QCOMPARE(common, commonUnits);

    for (const Unit &unit : category.units()) {
        QVERIFY2(unit.isValid(), qPrintable(describe(unit)));
        QVERIFY2(unit.categoryId() == category.id(), qPrintable(describe(unit) + QLatin1String(": wrong category id")));
        QVERIFY2(unit.category() == category, qPrintable(describe(unit) + QLatin1String(": not registered here")));
        QVERIFY2(category.unit(unit.id()) == unit, qPrintable(describe(unit) + QLatin1String(": not found by id")));
    }
}

void TestCatalogue::wholeCatalogue()
{
    const QList<UnitCategory> categories = Converter().categories();
    QCOMPARE(categories.size(), 25);
    QSet<int> ids;
    int units = 0;
    for (int i = 0; i < categories.size(); ++i) {
        QCOMPARE(int(categories.at(i).id()), i);
        for (const Unit &unit : categories.at(i).units()) {
            QVERIFY2(!ids.contains(unit.id()), qPrintable(describe(unit) + QLatin1String(": identifier used twice")));
            ids.insert(unit.id());
            QVERIFY2(Converter().unit(unit.id()) == unit, qPrintable(describe(unit)));
            ++units;
        }
    }
    QCOMPARE(units, 512);
}

void TestCatalogue::sharedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("unit");

    QTest::newRow("second is time") << "second" << int(TimeCategory) << 11010;
    QTest::newRow("minute is time") << "minute" << int(TimeCategory) << 11021;
    QTest::newRow("ms is speed") << "ms" << int(SpeedCategory) << 9000;
    QTest::newRow("g is the gram") << "g" << int(MassCategory) << 4010;
    QTest::newRow("pound is mass") << "pound" << int(MassCategory) << 4023;
    QTest::newRow("pounds is mass") << "pounds" << int(MassCategory) << 4023;
    QTest::newRow("N is the Newton scale") << "N" << int(TemperatureCategory) << 6005;
    QTest::newRow("newton is mass") << "newton" << int(MassCategory) << 4026;
    QTest::newRow("kN is mass") << "kN" << int(MassCategory) << 4027;
    QTest::newRow("kilonewton is mass") << "kilonewton" << int(MassCategory) << 4027;
    QTest::newRow("kilonewtons is force") << "kilonewtons" << int(ForceCategory) << 15007;
    QTest::newRow("PA is the petaampere") << "PA" << int(ElectricalCurrentCategory) << 31003;
    QTest::newRow("Pa is the pascal") << "Pa" << int(PressureCategory) << 5010;
    QTest::newRow("nm is the nanometer") << "nm" << int(LengthCategory) << 2015;
    QTest::newRow("quotation mark is the inch") << "\"" << int(LengthCategory) << 2021;
}

void TestCatalogue::sharedNames()
{
    QFETCH(QString, name);
    QFETCH(int, category);
    QFETCH(int, unit);
    const Converter converter;
    QCOMPARE(int(converter.categoryForUnit(name).id()), category);
    QCOMPARE(int(converter.unit(name).id()), unit);
    QCOMPARE(int(converter.unit(name).categoryId()), category);
}

void TestCatalogue::everydayUnits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("unit");

    // The units people look for first, under the names they use.
    QTest::newRow("kWh") << "kWh" << int(KilowattHour);
    QTest::newRow("kilowatt-hour") << "kilowatt-hour" << int(KilowattHour);
    QTest::newRow("Wh") << "Wh" << int(WattHour);
    QTest::newRow("watt-hour") << "watt-hour" << int(WattHour);
    QTest::newRow("MWh") << "MWh" << int(MegawattHour);
    QTest::newRow("GWh") << "GWh" << int(GigawattHour);
    QTest::newRow("cal") << "cal" << int(Calorie);
    QTest::newRow("calorie") << "calorie" << int(Calorie);
    QTest::newRow("mechanical horsepower") << "mechanical horsepower" << int(MechanicalHorsepower);
    QTest::newRow("hp(I)") << "hp(I)" << int(MechanicalHorsepower);
    QTest::newRow("furlong") << "furlong" << int(Furlong);
    QTest::newRow("chain") << "chain" << int(Chain);
    QTest::newRow("qt") << "qt" << int(QuartUSLiquid);
    QTest::newRow("quart") << "quart" << int(QuartUSLiquid);
    QTest::newRow("US tsp") << "US tsp" << int(TeaspoonUS);
    QTest::newRow("US tbsp") << "US tbsp" << int(TablespoonUS);
    QTest::newRow("month") << "month" << int(Month);
    QTest::newRow("short ton") << "short ton" << int(ShortTon);
    QTest::newRow("long ton") << "long ton" << int(LongTon);
    // What the names next to them found before, they still find.
    QTest::newRow("hp") << "hp" << int(Horsepower);
    QTest::newRow("horsepower") << "horsepower" << int(Horsepower);
    QTest::newRow("kcal") << "kcal" << int(Kilocalorie);
    QTest::newRow("ton") << "ton" << int(Ton);
    QTest::newRow("t") << "t" << int(Ton);
    QTest::newRow("tsp") << "tsp" << int(Teaspoon);
    QTest::newRow("tbsp") << "tbsp" << int(Tablespoon);
    QTest::newRow("pint") << "pint" << int(PintImperial);
    QTest::newRow("gal") << "gal" << int(GallonUSLiquid);
    QTest::newRow("year") << "year" << int(Year);
    QTest::newRow("mi") << "mi" << int(Mile);
    QTest::newRow("kW") << "kW" << int(Kilowatt);
    QTest::newRow("J") << "J" << int(Joule);
}

// Each name finds its unit across the catalogue, and no other unit answers
// to it in any category: the new units took no name from the others.
void TestCatalogue::everydayUnits()
{
    QFETCH(QString, name);
    QFETCH(int, unit);
    const Converter converter;
    const Unit found = converter.unit(name);
    QCOMPARE(int(found.id()), unit);
    for (const UnitCategory &category : converter.categories()) {
        if (category.hasUnit(name) && category.unit(name) != found)
            QFAIL(qPrintable(QStringLiteral("%1 also names %2").arg(name, describe(category.unit(name)))));
    }
    // Every name of a unit leads back to it in its own category.
    for (const QString &other : found.category().allUnits()) {
        if (found.category().unit(other) == found)
            QCOMPARE(int(converter.unit(other).id()), unit);
    }
}

// Every unit converted to itself gives its number back exactly (through the
// reference unit, 0 degrees Fahrenheit came back as -5.7e-14). Currencies,
// whose conversion would look for a rate table, are left out.
void TestCatalogue::toItself()
{
    const Converter converter;
    for (const UnitCategory &category : converter.categories()) {
        if (category.hasOnlineConversionTable())
            continue;
        for (const Unit &unit : category.units()) {
            for (const double number : {0.0, 1.0, 0.1, 37.7, 1e-9, 3.3e7}) {
                const Value value(number, unit);
                const QString what = QStringLiteral("%1 %2").arg(number).arg(describe(unit));
                for (const Value &result :
                     {converter.convert(value, unit), converter.convert(value, unit.id()), value.convertTo(unit)}) {
                    QVERIFY2(result.unit() == unit, qPrintable(what));
                    QVERIFY2(result.number() == number, qPrintable(what));
                }
            }
        }
    }
}

// A unit of another category is no target, whichever form names it.
void TestCatalogue::foreignTarget()
{
    const Converter converter;
    const Value tenKm(10, QStringLiteral("km"));
    const Unit kilogram = converter.unit(QStringLiteral("kg"));
    QVERIFY(tenKm.isValid());
    QVERIFY(!kilogram.isNull());
    QVERIFY(tenKm.convertTo(kilogram).isNull());
    QVERIFY(converter.convert(tenKm, kilogram).isNull());
    QVERIFY(converter.convert(tenKm, Kilogram).isNull());
    QVERIFY(converter.convert(tenKm, QStringLiteral("kg")).isNull());
    QVERIFY(converter.category(MassCategory).convert(tenKm, kilogram).isNull());
    QVERIFY(converter.category(MassCategory).convert(tenKm, QStringLiteral("g")).isNull());
    QVERIFY(converter.category(LengthCategory).convert(tenKm, kilogram).isNull());
    // Within the category the same value converts.
    QVERIFY(tenKm.convertTo(converter.unit(QStringLiteral("m"))).number() == 10000.0);
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
