// Unit expressions against GNU units, to 1e-12 relative: each expression,
// written as Tallimo reads it and as GNU units reads it, converted on both
// sides to the coherent SI units of its dimension (m, kg, s, A, K, radian,
// bit, euro and their products, written as products of single units: "m·m"
// is no alias of the square meter). The rows touch the dimension of every
// category, and some that no category measures. Where Tallimo defines a
// unit otherwise than GNU units does, the row says so and writes Tallimo's
// definition on the GNU side.
//
// Skipped where the `units` program is not installed.

#include "support/identifiers.h"

#include <tallimo/converter.h>
#include <tallimo/dimension.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

using namespace Tallimo;

namespace
{
struct Row {
    const char *ours;
    const char *gnu;
    const char *reason = nullptr; // why the GNU side is not GNU units' own unit of that name
};

constexpr const char *itCalorie = "the International Table calorie; GNU units' calorie is the thermochemical one";
constexpr const char *reciprocal = "a distance per volume converts in fuel efficiency as its reciprocal, "
                                   "the volume per distance";
constexpr const char *metricHorsepower = "\"hp\" is the metric horsepower; GNU units' hp is the mechanical one";

// Expressions whose dimension is each category's, and some of no category.
const Row rows[] = {
    // Length, area, volume
    {"km\u00b7m/mi", "km m / mile"},
    {"ft\u00b7mi", "ft mile"},
    {"in\u00b7yd", "inch yard"},
    {"ft\u00b7in\u00b7yd", "ft inch yard"},
    {"L\u00b7km/m", "l km / m"},
    {"cm\u00b7mm\u00b7\u00b5m", "cm mm micrometer"},
    // A temperature step
    {"\u00b0F\u00b7s/s", "degF"},
    {"\u00b0C\u00b7min/s", "degC min / s"},
    // Speed
    {"mi/min", "mile/min"},
    {"ft/min", "ft/min"},
    {"km/s", "km/s"},
    {"in/h", "inch/hr"},
    {"yd/s", "yard/s"},
    {"kilometers per second", "km/s"},
    // Mass
    {"lb\u00b7ft/in", "lb ft / inch"},
    {"oz\u00b7m/cm", "oz m / cm"},
    // Pressure
    {"N/mm\u00b2", "N/mm^2"},
    {"kN/m\u00b2", "kN/m^2"},
    {"kgf/mm\u00b2", "kgf/mm^2"},
    {"lbf/(in\u00b7in)", "lbf/inch^2"},
    {"kg/(m\u00b7s\u00b2)", "kg/(m s^2)"},
    // Energy
    {"N m", "N m"},
    {"N\u00b7m", "N m"},
    {"lbf ft", "lbf ft"},
    {"W\u00b7min", "W min"},
    {"kW\u00b7min", "kW min"},
    {"hp\u00b7h", "metrichorsepower hr", metricHorsepower},
    {"kg\u00b7m\u00b2/s\u00b2", "kg m^2/s^2"},
    {"Pa\u00b7m\u00b3", "Pa m^3"},
    {"BTU\u00b7s/s", "btu"},
    // Currency, with its fixed euro rates
    {"EUR\u00b7kg/kg", "euro"},
    {"DEM\u00b7s/s", "germanymark"},
    {"EUR/kg", "euro/kg"},
    {"DEM/kg", "germanymark/kg"},
    // Power
    {"J/s", "J/s"},
    {"BTU/h", "btu/hr"},
    {"kcal/h", "kcal_IT/hr", itCalorie},
    {"lbf\u00b7ft/s", "lbf ft / s"},
    {"kWh/d", "kWh/day"},
    {"V\u00b7A", "V A"},
    // Time
    {"h\u00b7m/km", "hr m / km"},
    {"min\u00b7mi/ft", "min mile / ft"},
    // Fuel efficiency: a volume per distance, and its reciprocal
    {"gal/mi", "usgallon/mile"},
    {"mi/L", "l/mile", reciprocal},
    {"km/gal", "usgallon/km", reciprocal},
    // Density
    {"lb/gal", "lb/usgallon"},
    {"g/mm\u00b3", "g/mm^3"},
    {"kg/dm3", "kg/dm^3"},
    {"oz/(in\u00b7in\u00b7in)", "oz/inch^3"},
    // Acceleration
    {"m/min\u00b2", "m/min^2"},
    {"km/(h\u00b7s)", "km/(hr s)"},
    {"mi/h/s", "mile/hr/s"},
    {"meters per second squared", "m/s^2"},
    // Angle and frequency
    {"rad\u00b7s/s", "radian"},
    {"\u00b0\u00b7m/m", "degree"},
    {"1/min", "1/min"},
    {"1/h", "1/hr"},
    {"s\u207b\u00b9", "1/s"},
    // Angular speed, a dimension of no category yet
    {"rad/s", "radian/s"},
    {"\u00b0/s", "degree/s"},
    // Force
    {"kg\u00b7m/s\u00b2", "kg m/s^2"},
    {"lb\u00b7ft/s\u00b2", "lb ft/s^2"},
    {"g\u00b7cm/s\u00b2", "dyne"},
    {"J/m", "J/m"},
    // Thermal quantities
    {"W/(m\u00b7K)", "W/(m K)"},
    {"W/m K", "W/(m K)"},
    {"BTU/(h\u00b7ft\u00b7\u00b0F)", "btu/(hr ft degF)"},
    {"kcal/(h\u00b7m\u00b7\u00b0C)", "kcal_IT/(hr m degC)", itCalorie},
    {"W/cm\u00b2", "W/cm^2"},
    {"BTU/(h\u00b7ft\u00b2)", "btu/(hr ft^2)"},
    {"W/cm\u00b3", "W/cm^3"},
    {"BTU/(h\u00b7ft\u00b3)", "btu/(hr ft^3)"},
    // Electrical quantities
    {"W/A", "W/A"},
    {"mW/mA", "mW/mA"},
    {"W/V", "W/V"},
    {"kW/kV", "kW/kV"},
    {"V/A", "V/A"},
    {"kV/mA", "kV/mA"},
    {"W/(A\u00b7A)", "W/A^2"},
    // Permeability measures an area: covered with it; binary data
    {"B\u00b7s/s", "byte"},
    {"kB\u00b7min/s", "kB min / s"},
    // Flows, data rates, and dimensions of no category
    {"g/cm\u00b2", "g/cm^2"},
    {"Mbit/s", "megabit/s"},
    {"MiB/s", "mebibyte/s"},
    {"gal/min", "usgallon/min"},
    {"ft\u00b3/min", "ft^3/min"},
    {"cubic feet per minute", "ft^3/min"},
    {"m\u00b3/h", "m^3/hr"},
    {"\u00b0C/min", "degC/min"},
    {"kg/s", "kg/s"},
    {"L/h", "l/hr"},
    {"mm/km", "mm/km"},
    {"W\u00b7s/(m\u00b7K)", "W s / (m K)"},
    {"N\u00b7m/rad", "N m / radian"},
};

// Pieces that are divided by each unit of time below: more rows, each a
// unit of the catalogue per a unit of time.
const Row numerators[] = {
    {"km", "km"},   {"mi", "mile"}, {"ft", "ft"},       {"in", "inch"},  {"yd", "yard"},     {"cm", "cm"},
    {"mm", "mm"},   {"\u00b5m", "micrometer"},          {"lb", "lb"},    {"oz", "oz"},       {"kg", "kg"},
    {"g", "g"},     {"t", "tonne"}, {"N", "N"},         {"lbf", "lbf"},  {"J", "J"},         {"BTU", "btu"},
    {"kWh", "kWh"}, {"W", "W"},     {"kW", "kW"},       {"Pa", "Pa"},    {"psi", "psi"},     {"bar", "bar"},
    {"L", "l"},     {"gal", "usgallon"},                {"A", "A"},      {"V", "V"},         {"b", "bit"},
    {"B", "byte"},  {"kB", "kB"},   {"MiB", "mebibyte"}, {"mL", "ml"},   {"atm", "atm"},     {"eV", "eV"},
};
const Row times[] = {{"s", "s"}, {"min", "min"}, {"h", "hr"}, {"d", "day"}};

QString gnuUnits()
{
    const QString configured = QString::fromUtf8(TALLIMO_GNU_UNITS);
    if (QFileInfo(configured).isExecutable())
        return configured;
    return QStandardPaths::findExecutable(QStringLiteral("units"));
}

// The coherent unit of `dimension` as a product of single units, in
// Tallimo's syntax ("kg·m·m/(s·s)") and in GNU units' ("kg m^2 / s^2").
void coherentUnits(const Dimension &dimension, QString *ours, QString *gnu)
{
    static const char *const oursSymbols[Dimension::BaseQuantityCount] = {"m",   "kg",  "s", "A",  "K",
                                                                          "mol", "cd",  "rad", "b", "EUR"};
    static const char *const gnuSymbols[Dimension::BaseQuantityCount] = {"m",   "kg", "s",      "A",   "K",
                                                                         "mol", "cd", "radian", "bit", "euro"};
    QStringList above;
    QStringList below;
    QStringList gnuPieces;
    for (int i = 0; i < Dimension::BaseQuantityCount; ++i) {
        const int e = dimension.exponent(Dimension::BaseQuantity(i));
        for (int k = 0; k < std::abs(e); ++k)
            (e > 0 ? above : below) << QString::fromUtf8(oursSymbols[i]);
        if (e != 0)
            gnuPieces << QStringLiteral("%1^%2").arg(QString::fromUtf8(gnuSymbols[i])).arg(e);
    }
    const QChar dot(0x00b7);
    // A pure number in the catalogue's percent: "1" alone names no unit.
    if (above.isEmpty() && below.isEmpty()) {
        *ours = QStringLiteral("%");
        *gnu = QStringLiteral("percent");
        return;
    }
    *ours = above.isEmpty() ? QStringLiteral("1") : above.join(dot);
    if (below.size() == 1)
        *ours += QLatin1Char('/') + below.first();
    else if (below.size() > 1)
        *ours += QStringLiteral("/(") + below.join(dot) + QLatin1Char(')');
    *gnu = gnuPieces.isEmpty() ? QStringLiteral("1") : gnuPieces.join(QLatin1Char(' '));
}
} // namespace

class TestGnuUnitsCompound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void agrees_data();
    void agrees();
    void everyCategorysDimension();
};

void TestGnuUnitsCompound::initTestCase()
{
    if (gnuUnits().isEmpty())
        QSKIP("GNU units (the program `units`) is not installed: the reference comparison is skipped");
}

void TestGnuUnitsCompound::agrees_data()
{
    QTest::addColumn<QString>("ours");
    QTest::addColumn<QString>("gnu");
    for (const Row &row : rows)
        QTest::newRow(row.ours) << QString::fromUtf8(row.ours) << QString::fromUtf8(row.gnu);
    const Converter converter;
    for (const Row &top : numerators) {
        for (const Row &time : times) {
            const QString ours = QString::fromUtf8(top.ours) + QLatin1Char('/') + QString::fromUtf8(time.ours);
            // An alias of typed input ("mi/h") is the catalogue's, not an expression.
            const QList<UnitMatch> known = converter.lookupUnit(ours);
            if (!known.isEmpty() && known.first().kind == UnitMatch::Alias)
                continue;
            QTest::newRow(qPrintable(ours)) << ours
                                            << QString::fromUtf8(top.gnu) + QStringLiteral(" / ") + QString::fromUtf8(time.gnu);
        }
    }
}

void TestGnuUnitsCompound::agrees()
{
    QFETCH(QString, ours);
    QFETCH(QString, gnu);
    const Converter converter;
    const Unit unit = converter.unit(ours);
    QVERIFY2(unit.isValid(), qPrintable(converter.unitError(ours)));
    QString oursTarget;
    QString gnuTarget;
    coherentUnits(unit.dimension(), &oursTarget, &gnuTarget);
    const Value converted = converter.convert(Value(1, unit), oursTarget);
    QVERIFY2(converted.isValid(), qPrintable(QStringLiteral("%1 (%2) does not convert to %3: %4")
                                                 .arg(ours, unit.category().name(), oursTarget,
                                                      converter.unitError(oursTarget))));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.remove(QStringLiteral("MYUNITSFILE"));
    process.setProcessEnvironment(environment);
    // -f '' reads the standard definitions only, never a personal file.
    process.start(gnuUnits(), {QStringLiteral("-f"), QString(), QStringLiteral("-t"), QStringLiteral("-d"),
                               QStringLiteral("15"), gnu, gnuTarget});
    QVERIFY(process.waitForFinished(30000));
    const QByteArray output = process.readAllStandardOutput().trimmed();
    bool ok = false;
    const double expected = output.toDouble(&ok);
    QVERIFY2(ok && process.exitCode() == 0,
             qPrintable(QStringLiteral("GNU units cannot convert \"%1\" to \"%2\": %3")
                            .arg(gnu, gnuTarget, QString::fromUtf8(output + process.readAllStandardError()))));
    const double actual = converted.number();
    QVERIFY2(std::fabs(actual - expected) <= 1e-12 * std::fabs(expected),
             qPrintable(QStringLiteral("1 %1 is %2 %3 here, but GNU units makes %4 %5 of \"%6\"")
                            .arg(ours)
                            .arg(actual, 0, 'g', 17)
                            .arg(oursTarget)
                            .arg(expected, 0, 'g', 17)
                            .arg(gnuTarget, gnu)));
}

// The rows reach the dimension of every category of the catalogue.
void TestGnuUnitsCompound::everyCategorysDimension()
{
    const Converter converter;
    QSet<Dimension> reached;
    for (const Row &row : rows)
        reached.insert(converter.unit(QString::fromUtf8(row.ours)).dimension());
    for (const UnitCategory &category : converter.categories())
        QVERIFY2(reached.contains(category.dimension()),
                 qPrintable(QStringLiteral("no row measures %1 (%2)").arg(category.name(), category.dimension().toString())));
}

QTEST_GUILESS_MAIN(TestGnuUnitsCompound)
#include "test_gnu_units_compound.moc"
