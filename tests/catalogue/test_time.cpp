/*
 * Checks the catalogue's time units against literal tables of symbols, names, sizes, conversions
 * and rendered texts. The tests with rows work in pairs: Qt Test calls the function ending in
 * _data to fill a table, then runs its namesake once per row, which fetches the columns by name
 * and passes them to a CatalogueChecks macro. A helper from the same support code declares the
 * columns first, so the values of a row must be streamed in that order and with those types. The
 * category is fetched afresh for each check, so the tests share no state and can run singly.
 */
#include "support/catalogue_checks.h"

using namespace Tallimo;
using namespace CatalogueChecks;

class TestTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitsInRegistrationOrder();
    void mostCommonUnits();
    void lookup_data();
    void lookup();
    void registryLookup_data();
    void registryLookup();
    void conversion_data();
    void conversion();
    void rendering_data();
    void rendering();
    void unitTexts_data();
    void unitTexts();
};

// The converter is a temporary that is gone once this returns, so the checks work on a category
// that has outlived the converter it came from.
static UnitCategory timeCategory()
{
    return Converter().category(TimeCategory);
}

void TestTime::unitsInRegistrationOrder()
{
    CHECK_HEADER(TimeCategory, QStringLiteral("Time"), QStringLiteral("Time"));
    // The separator is a bar because "mean mo" holds a space. The 34 symbols are 21 decimal steps
    // from Ys to ys, then 13 other spans.
    const QStringList expected = QStringLiteral("Ys|Zs|Es|Ps|Ts|Gs|Ms|ks|hs|das|s|ds|cs|ms|\u00b5s|ns|ps|fs|as|zs|ys|"
                                                "min|h|d|w|a|lpy|y|mo|mean mo|fortnight|decade|century|millennium")
                                     .split(QLatin1Char('|'));
    // Symbols and ids are paired by position. The fourteenth symbol, ms, is id 11013 in the
    // command-line tests, which fits one unbroken range; a unit added in the middle shifts the
    // pairs after it.
    CHECK_UNIT_ORDER(timeCategory(), expected, idRange(Yottasecond, Millennium));
}

void TestTime::mostCommonUnits()
{
    // A space can separate these, as none of the symbols contains one. The last argument is the
    // default unit, the one that an empty target stands for in conversion_data().
    CHECK_COMMON_UNITS(timeCategory(), QStringLiteral("s min h d w y").split(QLatin1Char(' ')), Second);
}

void TestTime::lookup_data()
{
    // The columns must exist before the first row is streamed.
    lookupColumns();

    QTest::newRow("s") << "s" << Second;
    QTest::newRow("ms") << "ms" << Millisecond;
    // Names are told apart by case: ms is 1e-3 seconds and Ms is 1e6.
    QTest::newRow("Ms") << "Ms" << Megasecond;
    QTest::newRow("micro sign") << "\u00b5s" << Microsecond;
    QTest::newRow("ascii micro") << "us" << Microsecond;
    // The Greek mu looks like the micro sign but is another code point. The names hold the micro
    // sign and the ASCII "us", so this spelling finds nothing.
    QTest::newRow("greek mu") << "\u03bcs" << InvalidUnit;
    QTest::newRow("min") << "min" << Minute;
    QTest::newRow("h") << "h" << Hour;
    QTest::newRow("d") << "d" << Day;
    QTest::newRow("week") << "week" << Week;
    QTest::newRow("weeks") << "weeks" << Week;
    // A symbol is not automatically a name: the week is written "w", yet its names are just "week"
    // and "weeks", as unitTexts_data() lists them. The leap year's "lpy" below is the same case.
    QTest::newRow("week symbol") << "w" << InvalidUnit;
    QTest::newRow("a") << "a" << JulianYear;
    QTest::newRow("Julian year") << "Julian year" << JulianYear;
    QTest::newRow("julian year") << "julian year" << InvalidUnit;
    QTest::newRow("leap year") << "leap year" << LeapYear;
    QTest::newRow("leap years") << "leap years" << LeapYear;
    QTest::newRow("leap year symbol") << "lpy" << InvalidUnit;
    QTest::newRow("y") << "y" << Year;
    QTest::newRow("years") << "years" << Year;
    QTest::newRow("month") << "month" << Month;
    QTest::newRow("months") << "months" << Month;
}

void TestTime::lookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_LOOKUP(timeCategory(), name, id);
}

void TestTime::registryLookup_data()
{
    lookupColumns();

    // Angle's arc minute and arc second share these names; time is consulted first.
    QTest::newRow("second") << "second" << Second;
    // The name alone goes to the whole converter here, so the order in which categories are
    // consulted decides the answer.
    QTest::newRow("minute") << "minute" << Minute;
}

void TestTime::registryLookup()
{
    QFETCH(QString, name);
    QFETCH(UnitId, id);
    CHECK_CONVERTER_ANSWERS(name, id);
}

void TestTime::conversion_data()
{
    conversionColumns();

    // Three years of different length are told apart: y is 365 days (31536000 s), a is 365.25 days
    // (31557600 s) and the leap year is 366 days (31622400 s).
    QTest::newRow("year to days") << 1.0 << "y" << "d" << 365.0;
    QTest::newRow("Julian year to days") << 1.0 << "a" << "d" << 365.25;
    QTest::newRow("leap year to days") << 1.0 << "leap year" << "d" << 366.0;
    QTest::newRow("week to days") << 1.0 << "week" << "d" << 7.0;
    QTest::newRow("day to hours") << 1.0 << "d" << "h" << 24.0;
    QTest::newRow("hour to minutes") << 1.0 << "h" << "min" << 60.0;
    // An empty target means the category's default unit, the second: 2 * 60 = 120.
    QTest::newRow("minutes to default") << 2.0 << "min" << "" << 120.0;
    QTest::newRow("s to ms") << 1.0 << "s" << "ms" << 1000.0;
    // The two ends of the decimal prefixes, 1e24 / 1e-24 = 1e48.
    QTest::newRow("Ys to ys") << 1.0 << "Ys" << "ys" << 1e48;
    // Twelve months make a year, and the longer spans are whole years.
    QTest::newRow("12 months to years") << 12.0 << "month" << "y" << 1.0;
    QTest::newRow("18 months to years") << 18.0 << "months" << "y" << 1.5;
    QTest::newRow("decade to years") << 1.0 << "decade" << "y" << 10.0;
    QTest::newRow("century to years") << 1.0 << "century" << "y" << 100.0;
    QTest::newRow("millennium to years") << 1.0 << "millennium" << "y" << 1000.0;
    QTest::newRow("fortnight to days") << 1.0 << "fortnight" << "d" << 14.0;
    // The mean Gregorian month is 365.2425 / 12 = 30.436875 days. It is a different unit from the
    // plain month, which is a twelfth of the 365-day year, about 30.4167 days.
    QTest::newRow("mean Gregorian month to days") << 1.0 << "mean Gregorian month" << "d" << 30.436875;
}

void TestTime::conversion()
{
    QFETCH(double, number);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);
    CHECK_CONVERSION(timeCategory(), number, from, to, expected);
}

void TestTime::rendering_data()
{
    renderingColumns();
    // The shared columns stop at the symbol text, so the precision is the last value of a row.
    // Rows that are not about precision give -1.
    QTest::addColumn<int>("precision");

    // The year is written in the singular except in the plural whole-number text.
    QTest::newRow("fraction of years") << 2.5 << "y" << "2.5 year" << "2.5 y" << -1;
    QTest::newRow("years") << 2.0 << "y" << "2 years" << "2 y" << -1;
    QTest::newRow("one year") << 1.0 << "y" << "1 year" << "1 y" << -1;
    // With a precision of 1 the amount no longer takes the whole-number text, so the unit stays
    // "year" although the figure is still written "2".
    QTest::newRow("years, precision above 0") << 2.0 << "y" << "2 year" << "2 y" << 1;
    QTest::newRow("Julian years") << 1.5 << "a" << "1.5 Julian years" << "1.5 a" << -1;
    QTest::newRow("one week") << 1.0 << "week" << "1 week" << "1 w" << -1;
    QTest::newRow("leap years") << 2.0 << "leap year" << "2 leap years" << "2 lpy" << -1;
    QTest::newRow("milliseconds") << 0.5 << "ms" << "0.5 milliseconds" << "0.5 ms" << -1;
}

void TestTime::rendering()
{
    QFETCH(int, precision);
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, symbolText);
    // The unit is found by name, which is why the rows say "week" and "leap year": their symbols w
    // and lpy would not be found.
    CHECK_RENDERS(Value(number, timeCategory().unit(unit)), text, symbolText, precision);
}

void TestTime::unitTexts_data()
{
    unitColumns();

    // The names are joined by semicolons: singular, plural, the symbol where it can be looked up,
    // then further spellings such as "us". The multiplier is the unit's size in seconds.
    QTest::newRow("yottasecond") << Yottasecond << "Ys" << "yottaseconds" << 1e24 << "yottasecond;yottaseconds;Ys";
    QTest::newRow("decasecond") << Decasecond << "das" << "decaseconds" << 1e1 << "decasecond;decaseconds;das";
    QTest::newRow("second") << Second << "s" << "seconds" << 1.0 << "second;seconds;s";
    QTest::newRow("millisecond") << Millisecond << "ms" << "milliseconds" << 1e-3 << "millisecond;milliseconds;ms";
    QTest::newRow("microsecond") << Microsecond << "\u00b5s" << "microseconds" << 1e-6
                                 << "microsecond;microseconds;\u00b5s;us";
    QTest::newRow("yoctosecond") << Yoctosecond << "ys" << "yoctoseconds" << 1e-24 << "yoctosecond;yoctoseconds;ys";
    QTest::newRow("minute") << Minute << "min" << "minutes" << 60.0 << "minute;minutes;min";
    QTest::newRow("hour") << Hour << "h" << "hours" << 3600.0 << "hour;hours;h";
    QTest::newRow("day") << Day << "d" << "days" << 86400.0 << "day;days;d";
    QTest::newRow("week") << Week << "w" << "weeks" << 604800.0 << "week;weeks";
    QTest::newRow("Julian year") << JulianYear << "a" << "Julian years" << 31557600.0 << "Julian year;Julian years;a";
    QTest::newRow("leap year") << LeapYear << "lpy" << "leap years" << 31622400.0 << "leap year;leap years";
    // The description is singular here, unlike those of the other rows, while the plural is still
    // among the names.
    QTest::newRow("year") << Year << "y" << "year" << 31536000.0 << "year;years;y";
}

void TestTime::unitTexts()
{
    QFETCH(UnitId, id);
    QFETCH(QString, symbol);
    QFETCH(QString, description);
    QFETCH(double, multiplier);
    QFETCH(QString, names);
    CHECK_UNIT(timeCategory(), id, symbol, description, multiplier, names);
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc output is
// included below it because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestTime)
#include "test_time.moc"
