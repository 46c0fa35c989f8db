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

static UnitCategory timeCategory()
{
    return Converter().category(TimeCategory);
}

void TestTime::unitsInRegistrationOrder()
{
    checkHeader(TimeCategory, QStringLiteral("Time"), QStringLiteral("Time"));
    const QStringList expected = QStringLiteral("Ys Zs Es Ps Ts Gs Ms ks hs das s ds cs ms \u00b5s ns ps fs as zs ys "
                                                "min h d w a lpy y mo")
                                     .split(QLatin1Char(' '));
    checkUnitOrder(timeCategory(), expected, idRange(11000, 11028));
}

void TestTime::mostCommonUnits()
{
    checkCommonUnits(timeCategory(), QStringLiteral("s min h d w y").split(QLatin1Char(' ')), Second);
}

void TestTime::lookup_data()
{
    lookupColumns();

    QTest::newRow("s") << "s" << int(Second);
    QTest::newRow("ms") << "ms" << int(Millisecond);
    QTest::newRow("Ms") << "Ms" << int(Megasecond);
    QTest::newRow("micro sign") << "\u00b5s" << int(Microsecond);
    QTest::newRow("ascii micro") << "us" << int(Microsecond);
    QTest::newRow("greek mu") << "\u03bcs" << int(InvalidUnit);
    QTest::newRow("min") << "min" << int(Minute);
    QTest::newRow("h") << "h" << int(Hour);
    QTest::newRow("d") << "d" << int(Day);
    QTest::newRow("week") << "week" << int(Week);
    QTest::newRow("weeks") << "weeks" << int(Week);
    QTest::newRow("week symbol") << "w" << int(InvalidUnit);
    QTest::newRow("a") << "a" << int(JulianYear);
    QTest::newRow("Julian year") << "Julian year" << int(JulianYear);
    QTest::newRow("julian year") << "julian year" << int(InvalidUnit);
    QTest::newRow("leap year") << "leap year" << int(LeapYear);
    QTest::newRow("leap years") << "leap years" << int(LeapYear);
    QTest::newRow("leap year symbol") << "lpy" << int(InvalidUnit);
    QTest::newRow("y") << "y" << int(Year);
    QTest::newRow("years") << "years" << int(Year);
    QTest::newRow("month") << "month" << int(Month);
    QTest::newRow("months") << "months" << int(Month);
}

void TestTime::lookup()
{
    checkLookup(timeCategory());
}

void TestTime::registryLookup_data()
{
    lookupColumns();

    // Angle's arc minute and arc second share these names; time is consulted first.
    QTest::newRow("second") << "second" << int(Second);
    QTest::newRow("minute") << "minute" << int(Minute);
}

void TestTime::registryLookup()
{
    checkConverterLookup();
}

void TestTime::conversion_data()
{
    conversionColumns();

    QTest::newRow("year to days") << 1.0 << "y" << "d" << 365.0;
    QTest::newRow("Julian year to days") << 1.0 << "a" << "d" << 365.25;
    QTest::newRow("leap year to days") << 1.0 << "leap year" << "d" << 366.0;
    QTest::newRow("week to days") << 1.0 << "week" << "d" << 7.0;
    QTest::newRow("day to hours") << 1.0 << "d" << "h" << 24.0;
    QTest::newRow("hour to minutes") << 1.0 << "h" << "min" << 60.0;
    QTest::newRow("minutes to default") << 2.0 << "min" << "" << 120.0;
    QTest::newRow("s to ms") << 1.0 << "s" << "ms" << 1000.0;
    QTest::newRow("Ys to ys") << 1.0 << "Ys" << "ys" << 1e48;
}

void TestTime::conversion()
{
    checkConversion(timeCategory());
}

void TestTime::rendering_data()
{
    renderingColumns();
    QTest::addColumn<int>("precision");

    // The year is written in the singular except in the plural whole-number text.
    QTest::newRow("fraction of years") << 2.5 << "y" << "2.5 year" << "2.5 y" << -1;
    QTest::newRow("years") << 2.0 << "y" << "2 years" << "2 y" << -1;
    QTest::newRow("one year") << 1.0 << "y" << "1 year" << "1 y" << -1;
    QTest::newRow("years, precision above 0") << 2.0 << "y" << "2 year" << "2 y" << 1;
    QTest::newRow("Julian years") << 1.5 << "a" << "1.5 Julian years" << "1.5 a" << -1;
    QTest::newRow("one week") << 1.0 << "week" << "1 week" << "1 w" << -1;
    QTest::newRow("leap years") << 2.0 << "leap year" << "2 leap years" << "2 lpy" << -1;
    QTest::newRow("milliseconds") << 0.5 << "ms" << "0.5 milliseconds" << "0.5 ms" << -1;
}

void TestTime::rendering()
{
    QFETCH(int, precision);
    checkRendering(timeCategory(), precision);
}

void TestTime::unitTexts_data()
{
    unitColumns();

    QTest::newRow("yottasecond") << 11000 << "Ys" << "yottaseconds" << 1e24 << "yottasecond;yottaseconds;Ys";
    QTest::newRow("decasecond") << 11009 << "das" << "decaseconds" << 1e1 << "decasecond;decaseconds;das";
    QTest::newRow("second") << 11010 << "s" << "seconds" << 1.0 << "second;seconds;s";
    QTest::newRow("millisecond") << 11013 << "ms" << "milliseconds" << 1e-3 << "millisecond;milliseconds;ms";
    QTest::newRow("microsecond") << 11014 << "\u00b5s" << "microseconds" << 1e-6
                                 << "microsecond;microseconds;\u00b5s;us";
    QTest::newRow("yoctosecond") << 11020 << "ys" << "yoctoseconds" << 1e-24 << "yoctosecond;yoctoseconds;ys";
    QTest::newRow("minute") << 11021 << "min" << "minutes" << 60.0 << "minute;minutes;min";
    QTest::newRow("hour") << 11022 << "h" << "hours" << 3600.0 << "hour;hours;h";
    QTest::newRow("day") << 11023 << "d" << "days" << 86400.0 << "day;days;d";
    QTest::newRow("week") << 11024 << "w" << "weeks" << 604800.0 << "week;weeks";
    QTest::newRow("Julian year") << 11025 << "a" << "Julian years" << 31557600.0 << "Julian year;Julian years;a";
    QTest::newRow("leap year") << 11026 << "lpy" << "leap years" << 31622400.0 << "leap year;leap years";
    QTest::newRow("year") << 11027 << "y" << "year" << 31536000.0 << "year;years;y";
}

void TestTime::unitTexts()
{
    checkUnit(timeCategory());
}

QTEST_GUILESS_MAIN(TestTime)
#include "test_time.moc"
