// Prepared conversions (Conversion) against the conversion of values: for
// every ordered pair of units of every category, on numbers that reach the
// corners of the arithmetic, the same bits as Value::convertTo() and
// UnitCategory::convert() give. Currencies convert with the rates of a
// cache file written under this test's own data directory (downloads are
// switched off).

#include "support/checks.h"

#include "currency/currency_p.h"

#include <tallimo/conversion.h>
#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include <unistd.h>

using namespace Tallimo;

namespace
{
// The numbers every pair converts: zeros of both signs, ordinary amounts,
// the extremes of the range, infinities, NaN and a subnormal.
const double numbers[] = {0.0,
                          -0.0,
                          1.0,
                          -1.0,
                          0.1,
                          2.5,
                          1e-300,
                          1e300,
                          123456.789,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::denorm_min() * 12345};

// The same bits, or both NaN (whatever the payload).
bool sameBits(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A currency conversion made before main ends and called after the
// catalogue's own reference has gone (static destructors run in reverse
// order of construction; the catalogue's is made in main, after these).
Conversion survivor;
double survivorExpected = 0.0;
struct CallSurvivorAtExit {
    ~CallSurvivorAtExit()
    {
        if (!survivor.isValid())
            return; // the test did not get as far
        if (!sameBits(survivor(100.0), survivorExpected)) {
            std::fprintf(stderr, "test_conversion: FAIL: a conversion that outlived main converts differently\n");
            std::fflush(stderr);
            _exit(1);
        }
    }
};
CallSurvivorAtExit callSurvivorAtExit;
} // namespace

class TestConversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void currencyReadsTheCacheFile();
    void everyPair_data();
    void everyPair();
    void belowAbsoluteZero();
    void invalid_data();
    void invalid();
    void outlivesItsMaker();
    void currencyRatesAtEachCall();

private:
    QTemporaryDir m_data;
};

void TestConversion::initTestCase()
{
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    qputenv(CurrencyTable::noDownloadVariable, "1");
    QCoreApplication::setApplicationName(QStringLiteral("test-conversion"));
    const QString path = CurrencyCategoryPrivate::conversionTableCachePath();
    QVERIFY(path.startsWith(m_data.path() + QLatin1Char('/')));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(QFile::copy(QStringLiteral(TALLIMO_TEST_DATA "/eurofxref-daily.xml"), path));
}

// Before any value was converted, preparing reads the cache file's rates.
void TestConversion::currencyReadsTheCacheFile()
{
    const Converter converter;
    const Conversion dollars = converter.conversion(converter.unit(Usd), converter.unit(Eur));
    QVERIFY(dollars.isValid());
    const double prepared = dollars(1.0);
    QVERIFY2(prepared == 1.0 / 1.1712, qPrintable(QString::number(prepared, 'g', 17)));
    COMPARE_NUMBER(prepared, Value(1.0, converter.unit(Usd)).convertTo(Eur).number());
}

void TestConversion::everyPair_data()
{
    QTest::addColumn<UnitCategory>("category");
    for (const UnitCategory &category : Converter().categories())
        QTest::newRow(qPrintable(category.name())) << category;
}

// Both ways of preparing, against both ways of converting a value.
void TestConversion::everyPair()
{
    QFETCH(UnitCategory, category);
    const Converter converter;
    const QList<Unit> units = category.units();
    QVERIFY(units.size() > 1);
    for (const Unit &from : units) {
        for (const Unit &to : units) {
            const Conversion prepared = converter.conversion(from, to);
            const Conversion ofCategory = category.conversion(from, to);
            QVERIFY(prepared.isValid());
            QVERIFY(ofCategory.isValid());
            QVERIFY(prepared.from() == from && prepared.to() == to);
            QVERIFY(ofCategory.from() == from && ofCategory.to() == to);
            for (const double x : numbers) {
                const double byValue = Value(x, from).convertTo(to).number();
                const double byCategory = category.convert(Value(x, from), to).number();
                const double actual = prepared(x);
                const QByteArray where = from.symbol().toUtf8() + " -> " + to.symbol().toUtf8() + " of "
                    + QByteArray::number(x, 'g', 17) + ": ";
                QVERIFY2(sameBits(actual, byValue), where + TestSupport::mismatch(actual, byValue));
                QVERIFY2(sameBits(actual, byCategory), where + TestSupport::mismatch(actual, byCategory));
                QVERIFY2(sameBits(ofCategory(x), byValue), where + TestSupport::mismatch(ofCategory(x), byValue));
            }
        }
    }
}

// No check for absolute zero: the number the (invalid) converted value holds.
void TestConversion::belowAbsoluteZero()
{
    const Converter converter;
    const Unit celsius = converter.unit(Celsius);
    const Unit kelvin = converter.unit(Kelvin);
    const Unit fahrenheit = converter.unit(Fahrenheit);
    QVERIFY(celsius.isValid() && kelvin.isValid() && fahrenheit.isValid());
    const Value converted = Value(-300.0, celsius).convertTo(kelvin);
    QVERIFY(!converted.isNull());
    QVERIFY(!converted.isValid());
    COMPARE_NUMBER(converter.conversion(celsius, kelvin)(-300.0), converted.number());
    COMPARE_NUMBER(converter.conversion(celsius, kelvin)(-300.0), -300.0 + 273.15);
    COMPARE_NUMBER(converter.conversion(kelvin, fahrenheit)(-1.0),
                   Value(-1.0, kelvin).convertTo(fahrenheit).number());
}

void TestConversion::invalid_data()
{
    const Converter converter;
    QTest::addColumn<Unit>("from");
    QTest::addColumn<Unit>("to");
    QTest::addColumn<bool>("ofCategoryToo");
    QTest::newRow("categories differ") << converter.unit(Kilometer) << converter.unit(Kilogram) << true;
    QTest::newRow("currency and length") << converter.unit(Eur) << converter.unit(Mile) << true;
    QTest::newRow("null from") << Unit() << converter.unit(Mile) << true;
    QTest::newRow("null to") << converter.unit(Kilometer) << Unit() << true;
    QTest::newRow("both null") << Unit() << Unit() << true;
    // Two units of one category, asked of another category.
    QTest::newRow("other category") << converter.unit(Kilogram) << converter.unit(Kilogram) << false;
}

void TestConversion::invalid()
{
    QFETCH(Unit, from);
    QFETCH(Unit, to);
    QFETCH(bool, ofCategoryToo);
    const Converter converter;
    const UnitCategory length = converter.category(LengthCategory);
    QList<Conversion> conversions{Conversion(), length.conversion(from, to), UnitCategory().conversion(from, to)};
    if (ofCategoryToo)
        conversions.append(converter.conversion(from, to));
    for (const Conversion &conversion : qAsConst(conversions)) {
        QVERIFY(!conversion.isValid());
        QVERIFY(conversion.from().isNull());
        QVERIFY(conversion.to().isNull());
        for (const double x : numbers)
            QVERIFY(std::isnan(conversion(x)));
    }
}

// Copies, moves, and the last handle of the catalogue.
void TestConversion::outlivesItsMaker()
{
    Conversion miles;
    Conversion fahrenheit;
    Conversion dollars;
    {
        const Converter converter;
        const UnitCategory temperature = converter.category(TemperatureCategory);
        Conversion made = converter.conversion(converter.unit(Kilometer), converter.unit(Mile));
        miles = made;
        fahrenheit = temperature.conversion(temperature.unit(Celsius),
                                            temperature.unit(Fahrenheit));
        dollars = Conversion(converter.conversion(converter.unit(Eur), converter.unit(Usd)));
        // A fixed rate, which no later table changes.
        survivor = converter.conversion(converter.unit(Dem), converter.unit(Eur));
        survivorExpected = Value(100.0, converter.unit(Dem)).convertTo(Eur).number();
    }
    COMPARE_NUMBER(miles(10.0), Value(10.0, QStringLiteral("km")).convertTo(QStringLiteral("mi")).number());
    const Converter converter;
    COMPARE_NUMBER(fahrenheit(100.0), Value(100.0, converter.unit(Celsius)).convertTo(Fahrenheit).number());
    COMPARE_NUMBER(dollars(1.0), Value(1.0, converter.unit(Eur)).convertTo(Usd).number());
    QVERIFY(std::fabs(dollars(1.0) - 1.1712) < 1e-12);
    QCOMPARE(miles.to().symbol(), QStringLiteral("mi"));

    Conversion moved = std::move(miles);
    QVERIFY(moved.isValid());
    QVERIFY(!miles.isValid()); // NOLINT(bugprone-use-after-move): the moved-from state is specified
    QVERIFY(std::isnan(miles(1.0)));
    swap(moved, miles);
    QVERIFY(miles.isValid() && !moved.isValid());
    COMPARE_NUMBER(miles(0.0), 0.0);
}

// The rates of the table at the time of the call: a table applied after the
// conversion was prepared is the one it converts with.
void TestConversion::currencyRatesAtEachCall()
{
    const Converter converter;
    UnitCategory currency = converter.category(CurrencyCategory);
    const Conversion dollars = converter.conversion(converter.unit(Usd), converter.unit(Eur));
    const double daily = dollars(1.0);

    const QString path = CurrencyCategoryPrivate::conversionTableCachePath();
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::copy(QStringLiteral(TALLIMO_TEST_DATA "/eurofxref-2010-06-01.xml"), path));
    // An hour old: due for a sync of no age, which reads it (downloads are
    // off), but not for the conversion of a value.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    currency.syncConversionTable(std::chrono::seconds(0));
    const double older = dollars(1.0);
    QVERIFY(older != daily);
    COMPARE_NUMBER(older, Value(1.0, converter.unit(Usd)).convertTo(Eur).number());
}

QTEST_GUILESS_MAIN(TestConversion)

#include "test_conversion.moc"
