// What each unit measures: the Dimension value type (its arithmetic, text
// form, equality and hashes), the dimension that every unit of a category
// shares, the category a dimension names, and each category's reference
// unit against GNU units, in the coherent SI units of its dimension.

#include "catalogue/catalogue_p.h"
#include "core/unitcategory_p.h"

#include "support/identifiers.h"

#include <tallimo/converter.h>
#include <tallimo/dimension.h>

#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <unordered_set>

using namespace Tallimo;


namespace
{
constexpr Dimension L(Dimension::Length);
constexpr Dimension M(Dimension::Mass);
constexpr Dimension T(Dimension::Time);

QString gnuUnits()
{
    const QString configured = QString::fromUtf8(TALLIMO_GNU_UNITS);
    if (QFileInfo(configured).isExecutable())
        return configured;
    return QStandardPaths::findExecutable(QStringLiteral("units"));
}

// The coherent SI unit of `dimension` as GNU units writes it, such as
// "m^1 kg^1 s^-2". GNU units counts the radian as a plain number; the
// catalogue's money has no coherent unit there.
QString coherentUnit(const Dimension &dimension)
{
    static const char *const symbols[Dimension::BaseQuantityCount] = {"m",   "kg",     "s",   "A",  "K",
                                                                      "mol", "cd",     "radian", "bit", nullptr};
    QStringList pieces;
    for (int i = 0; i < Dimension::BaseQuantityCount; ++i) {
        const int e = dimension.exponent(Dimension::BaseQuantity(i));
        if (e != 0 && symbols[i])
            pieces << QStringLiteral("%1^%2").arg(QLatin1String(symbols[i])).arg(e);
    }
    return pieces.isEmpty() ? QStringLiteral("1") : pieces.join(QLatin1Char(' '));
}
} // namespace

class TestDimensions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textForm_data();
    void textForm();
    void arithmetic();
    void equalityAndHashes();
    void everyUnitSharesItsCategorysDimension();
    void categoryOfDimension_data();
    void categoryOfDimension();
    void referenceUnitsAgainstGnuUnits_data();
    void referenceUnitsAgainstGnuUnits();
};

void TestDimensions::textForm_data()
{
    QTest::addColumn<Dimension>("dimension");
    QTest::addColumn<QString>("text");

    QTest::newRow("number") << Dimension() << "1";
    QTest::newRow("length") << L << "L";
    QTest::newRow("speed") << L / T << "L\u00b7T\u207b\u00b9";
    // The order of the base quantities, whatever the order of the product.
    QTest::newRow("pressure") << T.power(-2) * L.inverse() * M << "L\u207b\u00b9\u00b7M\u00b7T\u207b\u00b2";
    QTest::newRow("two digits") << L.power(12) << "L\u00b9\u00b2";
    QTest::newRow("conductivity") << M * L / T.power(3) / Dimension(Dimension::Temperature)
                                  << "L\u00b7M\u00b7T\u207b\u00b3\u00b7\u0398\u207b\u00b9";
    QTest::newRow("the kinds kept apart")
        << Dimension(Dimension::PlaneAngle) * Dimension(Dimension::Information, -1) * Dimension(Dimension::Money, 2)
        << "\u03b1\u00b7B\u207b\u00b9\u00b7\u00a4\u00b2";
    QTest::newRow("every SI base quantity")
        << L * M * T * Dimension(Dimension::ElectricCurrent) * Dimension(Dimension::Temperature)
               * Dimension(Dimension::AmountOfSubstance) * Dimension(Dimension::LuminousIntensity)
        << "L\u00b7M\u00b7T\u00b7I\u00b7\u0398\u00b7N\u00b7J";
}

void TestDimensions::textForm()
{
    QFETCH(Dimension, dimension);
    QFETCH(QString, text);
    QCOMPARE(dimension.toString(), text);
    QString debugged;
    QDebug(&debugged).nospace() << dimension;
    QCOMPARE(debugged, QStringLiteral("Tallimo::Dimension(%1)").arg(text));
}

void TestDimensions::arithmetic()
{
    const Dimension energy = M * L.power(2) / T.power(2);
    QCOMPARE(energy.exponent(Dimension::Mass), 1);
    QCOMPARE(energy.exponent(Dimension::Length), 2);
    QCOMPARE(energy.exponent(Dimension::Time), -2);
    QCOMPARE(energy.exponent(Dimension::Money), 0);
    QCOMPARE(energy.exponent(Dimension::BaseQuantity(-1)), 0);
    QCOMPARE(energy.exponent(Dimension::BaseQuantity(Dimension::BaseQuantityCount)), 0);
    QVERIFY((energy / energy).isDimensionless());
    QVERIFY(!energy.isDimensionless());
    QCOMPARE(energy.inverse() * energy, Dimension());
    QCOMPARE(energy.power(0), Dimension());
    QCOMPARE(L.power(3) / L, L.power(2));
    // Far beyond any unit, the exponents saturate instead of wrapping round.
    QCOMPARE(L.power(1000).power(1000).exponent(Dimension::Length), 127);
    QCOMPARE(L.power(-100) * L.power(-100), L.power(-127));
    QCOMPARE(Dimension(Dimension::Length, 100000), L.power(127));
}

void TestDimensions::equalityAndHashes()
{
    const Dimension force = M * L / T.power(2);
    const Dimension sameForce = L * M * T.inverse() * T.inverse();
    QVERIFY(force == sameForce);
    QVERIFY(!(force != sameForce));
    QVERIFY(force != L / T);
    QVERIFY(Dimension() != Dimension(Dimension::PlaneAngle));
    QCOMPARE(qHash(force, 7), qHash(sameForce, 7));
    QCOMPARE(std::hash<Dimension>()(force), std::hash<Dimension>()(sameForce));

    // Dimensions that differ in one place only, or only in where a value
    // sits, are told apart by a hash set.
    QSet<Dimension> set;
    std::unordered_set<Dimension> stdSet;
    for (int i = 0; i < Dimension::BaseQuantityCount; ++i) {
        for (int e = -3; e <= 3; ++e) {
            set.insert(Dimension(Dimension::BaseQuantity(i), e));
            stdSet.insert(Dimension(Dimension::BaseQuantity(i), e));
        }
    }
    // Exponent 0 is the plain number for every base quantity.
    QCOMPARE(set.size(), Dimension::BaseQuantityCount * 6 + 1);
    QCOMPARE(int(stdSet.size()), Dimension::BaseQuantityCount * 6 + 1);
    QVariant variant = QVariant::fromValue(force);
    QCOMPARE(variant.value<Dimension>(), force);
}

// Every unit of the catalogue measures what its category measures, and no
// category but the proportions (a fraction of a whole) is left measuring a
// plain number.
void TestDimensions::everyUnitSharesItsCategorysDimension()
{
    const QList<UnitCategory> categories = Converter().categories();
    QVERIFY(!categories.isEmpty());
    for (const UnitCategory &category : categories) {
        QVERIFY2(category.dimension().isDimensionless() == (category.id() == ProportionCategory),
                 qPrintable(category.name()));
        for (const Unit &unit : category.units()) {
            QVERIFY2(unit.dimension() == category.dimension(),
                     qPrintable(QStringLiteral("%1 (%2) measures %3, its category %4 %5")
                                    .arg(unit.symbol(), QString::number(unit.id()), unit.dimension().toString(),
                                         category.name(), category.dimension().toString())));
        }
    }
    QCOMPARE(Unit().dimension(), Dimension());
    QCOMPARE(UnitCategory().dimension(), Dimension());
}

void TestDimensions::categoryOfDimension_data()
{
    QTest::addColumn<Dimension>("dimension");
    QTest::addColumn<CategoryId>("category");

    QTest::newRow("speed") << L / T << SpeedCategory;
    QTest::newRow("mass") << M << MassCategory;
    QTest::newRow("power") << M * L.power(2) / T.power(3) << PowerCategory;
    QTest::newRow("frequency") << T.inverse() << FrequencyCategory;
    QTest::newRow("information") << Dimension(Dimension::Information) << BinaryDataCategory;
    QTest::newRow("money") << Dimension(Dimension::Money) << CurrencyCategory;
    // Area, fuel efficiency and permeability all measure an area; energy
    // and torque are both a force times a length.
    QTest::newRow("shared") << L.power(2) << InvalidCategory;
    QTest::newRow("energy and torque") << M * L.power(2) / T.power(2) << InvalidCategory;
    QTest::newRow("none") << L.power(4) << InvalidCategory;
    QTest::newRow("number") << Dimension() << ProportionCategory;
}

void TestDimensions::categoryOfDimension()
{
    QFETCH(Dimension, dimension);
    QFETCH(CategoryId, category);
    QCOMPARE(dimension.categoryId(), category);
    QCOMPARE(dimension.category().id(), category);
    if (category != InvalidCategory)
        QCOMPARE(dimension.category().dimension(), dimension);
}

void TestDimensions::referenceUnitsAgainstGnuUnits_data()
{
    QTest::addColumn<CategoryId>("category");
    QTest::addColumn<QString>("gnu");

    // Each category's reference unit as GNU units writes it; the currencies
    // have no such reference.
    const struct {
        CategoryId category;
        const char *gnu;
    } rows[] = {
        {LengthCategory, "m"},
        {AreaCategory, "m^2"},
        {VolumeCategory, "m^3"},
        {TemperatureCategory, "K"},
        {SpeedCategory, "m/s"},
        {MassCategory, "g"},
        {PressureCategory, "Pa"},
        {EnergyCategory, "J"},
        {PowerCategory, "W"},
        {TimeCategory, "s"},
        {FuelEfficiencyCategory, "l / (100 km)"},
        {DensityCategory, "kg/m^3"},
        {AccelerationCategory, "m/s^2"},
        {AngleCategory, "degree"},
        {FrequencyCategory, "Hz"},
        {ForceCategory, "N"},
        {ThermalConductivityCategory, "W / (m K)"},
        {ThermalFluxDensityCategory, "W/m^2"},
        {ThermalGenerationCategory, "W/m^3"},
        {VoltageCategory, "V"},
        {ElectricalCurrentCategory, "A"},
        {ElectricalResistanceCategory, "ohm"},
        {PermeabilityCategory, "darcy"},
        {BinaryDataCategory, "bit"},
        {DataRateCategory, "bit/s"},
        {TorqueCategory, "N m"},
        {VolumetricFlowCategory, "m^3/s"},
        {AngularSpeedCategory, "radian/s"},
        {ProportionCategory, "1"},
    };
    QSet<CategoryId> listed;
    for (const auto &row : rows) {
        QTest::newRow(row.gnu) << row.category << QString::fromUtf8(row.gnu);
        listed.insert(row.category);
    }
    for (const UnitCategory &category : Converter().categories()) {
        if (category.id() != CurrencyCategory && !listed.contains(category.id()))
            QTest::newRow(qPrintable(category.name())) << category.id() << QString();
    }
}

// The reference unit in the coherent SI units of the category's dimension,
// as GNU units converts it: a wrong dimension is a conformability error
// there, a wrong scale a different figure.
void TestDimensions::referenceUnitsAgainstGnuUnits()
{
    QFETCH(CategoryId, category);
    QFETCH(QString, gnu);
    QVERIFY2(!gnu.isEmpty(), "the category needs a row here: its reference unit as GNU units writes it");
    if (gnuUnits().isEmpty())
        QSKIP("GNU units (the program `units`) is not installed");

    const UnitCategory ours = Converter().category(category);
    const UnitCategoryPrivate *data = Internal::Access::data(ours);
    const QString coherent = coherentUnit(ours.dimension());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.remove(QStringLiteral("MYUNITSFILE"));
    process.setProcessEnvironment(environment);
    process.start(gnuUnits(), {QStringLiteral("-f"), QString(), QStringLiteral("-t"), QStringLiteral("-d"),
                               QStringLiteral("15"), gnu, coherent});
    QVERIFY(process.waitForFinished(30000));
    const QByteArray output = process.readAllStandardOutput().trimmed();
    bool ok = false;
    const double expected = output.toDouble(&ok);
    QVERIFY2(ok && process.exitCode() == 0,
             qPrintable(QStringLiteral("GNU units cannot convert \"%1\" to \"%2\" (%3): %4")
                            .arg(gnu, coherent, ours.dimension().toString(), QString::fromUtf8(output))));
    QVERIFY2(std::fabs(data->referenceScale - expected) <= 1e-12 * std::fabs(expected),
             qPrintable(QStringLiteral("%1 is %2 %3 here, %4 for GNU units")
                            .arg(gnu)
                            .arg(data->referenceScale, 0, 'g', 17)
                            .arg(coherent)
                            .arg(expected, 0, 'g', 17)));
}

QTEST_GUILESS_MAIN(TestDimensions)
#include "test_dimensions.moc"
