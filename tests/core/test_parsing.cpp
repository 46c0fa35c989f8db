// Reading quantities from text: numbers in the C locale and the current
// one, unit names, and everything the library renders, read back.
//
// Rows marked "full" need units of categories other than length; they are
// skipped while only some categories are built.

#include "support/identifiers.h"

#include <tallimo/converter.h>

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Tallimo;

// Feeds text to Converter::parseValue() and checks what comes back: number, unit and candidates on
// success, or error, position and named text on failure. Each test slot runs once for each row
// that its _data partner lays out, and fetches the columns by name, so a column has to be changed
// in both places. Several tests replace the default QLocale, which is global state that parsing
// depends on, and cleanup() restores it before the next row runs. Expected numbers are compared
// with == throughout, because reading, summing and rendering back are held to the exact double.
Q_DECLARE_METATYPE(Tallimo::ParsedValue::Error)

class TestParsing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its rows through the _data suffix alone. Renaming one without the
    // other leaves the test without the columns it fetches.
    void reads_data();
    void reads();
    void locale_data();
    void locale();
    void thousands_data();
    void thousands();
    void errors_data();
    void errors();
    void sums_data();
    void sums();
    void cannotAdd_data();
    void cannotAdd();
    void renderedTextReadsBack_data();
    void renderedTextReadsBack();
    // Qt Test recognises this name and calls it after every row, also when the row failed or was
    // skipped, so no test has to restore the locale itself.
    void cleanup();
};

// Builds a converter just to count its categories. Tests that need more than lengths ask this
// first and skip, so a build with few categories doesn't report failures for units it doesn't
// have.
static bool fullCatalogue()
{
    return Converter().categories().size() >= 25;
}

static QString exact(double x)
{
    // Seventeen significant digits tell any two different doubles apart. With fewer, a failure
    // message could show the same text on both sides of the "!=".
    return QString::number(x, 'g', 17);
}

void TestParsing::cleanup()
{
    // The C locale is the state that reads_data() and errors_data() count on: "1,5 km" is an error
    // there but 1.5 under a Polish default left over from another test.
    QLocale::setDefault(QLocale::c());
}

void TestParsing::reads_data()
{
    // Rows that set this are skipped by reads() when fullCatalogue() is false; the others use
    // length units alone.
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<UnitId>("unit");
    QTest::addColumn<QList<UnitId>>("candidates"); // the first candidates, in order

    QTest::newRow("number and symbol") << false << "10 km" << 10.0 << Kilometer << QList<UnitId>{Kilometer};
    QTest::newRow("no space") << false << "10km" << 10.0 << Kilometer << QList<UnitId>{Kilometer};
    QTest::newRow("plural name") << false << "1.5 kilometers" << 1.5 << Kilometer << QList<UnitId>{Kilometer};
    QTest::newRow("singular name") << false << "1 kilometer" << 1.0 << Kilometer << QList<UnitId>{Kilometer};
    QTest::newRow("several words") << false << "2 nautical miles" << 2.0 << NauticalMile
                                   << QList<UnitId>{NauticalMile};
    QTest::newRow("exponent") << false << "-3.2e4 m" << -32000.0 << Meter << QList<UnitId>{Meter};
    QTest::newRow("capital exponent") << false << "1E3 m" << 1000.0 << Meter << QList<UnitId>{Meter};
    QTest::newRow("leading point") << false << ".5 mi" << 0.5 << Mile << QList<UnitId>{Mile};
    QTest::newRow("plus sign") << false << "+7 ft" << 7.0 << Foot << QList<UnitId>{Foot};
    // U+2212 is the typographic minus, a different character from the ASCII hyphen, and has to
    // negate the number just the same.
    QTest::newRow("minus sign") << false << QString::fromUtf8("\u22124 ft") << -4.0 << Foot << QList<UnitId>{Foot};
    // Right-to-left locales write direction marks around the signs of a number.
    QTest::newRow("direction marks around the sign") << false << QString::fromUtf8("\u200e-\u200e2.5 km") << -2.5
                                                     << Kilometer << QList<UnitId>{Kilometer};
    // U+061C, the Arabic letter mark, stands between the "e" and its minus sign. It has to be
    // passed over without ending the exponent, so that the text reads as 1e-3.
    QTest::newRow("direction mark in the exponent") << false << QString::fromUtf8("1e\u061c-3 m") << 0.001
                                                    << Meter << QList<UnitId>{Meter};
    QTest::newRow("spaces around") << false << "  12   yd  " << 12.0 << Yard << QList<UnitId>{Yard};
    QTest::newRow("quotation mark") << false << "12\"" << 12.0 << Inch << QList<UnitId>{Inch};
    // The unit's first letter follows a number, as an exponent mark would, but no digits come
    // after it. The number is 5 and the "e" stays with the name.
    QTest::newRow("name beginning with e") << false << "5 exameters" << 5.0 << Exameter << QList<UnitId>{Exameter};
    // Infinity counts as a number here, and the result is valid. That differs from "1e400", which
    // is written as a finite number and is refused as out of range in errors_data().
    QTest::newRow("infinity") << false << "inf km" << std::numeric_limits<double>::infinity() << Kilometer
                              << QList<UnitId>{Kilometer};

    QTest::newRow("square meters") << true << QString::fromUtf8("-3.2e4 m\u00b2") << -32000.0 << SquareMeter
                                   << QList<UnitId>{SquareMeter};
    QTest::newRow("number after the word") << true << "Mach 2" << 2.0 << Mach << QList<UnitId>{Mach};
    // The space decides between two units that share these letters. With it, the text is what
    // milliseconds render and Millisecond comes first; without it, in the next row, MeterPerSecond
    // does. The other unit stays in the list as the second candidate.
    QTest::newRow("ms as rendered by milliseconds") << true << "10 ms" << 10.0 << Millisecond
                                                    << QList<UnitId>{Millisecond, MeterPerSecond};
    QTest::newRow("ms named") << true << "10ms" << 10.0 << MeterPerSecond << QList<UnitId>{MeterPerSecond, Millisecond};
    // Both units are kept as candidates, and their order matters because the first one becomes the
    // unit of the value.
    QTest::newRow("nm rendered by two units") << true << "5 nm" << 5.0 << Nanometer
                                              << QList<UnitId>{Nanometer, PhotonWavelength};
    QTest::newRow("symbol that is no name") << true << "3 bft" << 3.0 << Beaufort << QList<UnitId>{Beaufort};
    // An "e" with no digits after it is no exponent but the unit's first letter.
    QTest::newRow("symbol beginning with e") << true << "3eV" << 3.0 << Electronvolt << QList<UnitId>{Electronvolt};

    // Typed input: spellings the catalogue does not hold, another letter case
    // where it names one unit, fractions and mixed numbers.
    QTest::newRow("British spelling") << false << "10 kilometres" << 10.0 << Kilometer << QList<UnitId>{Kilometer};
    QTest::newRow("British spelling, singular") << false << "2 metre" << 2.0 << Meter << QList<UnitId>{Meter};
    // Letter case is forgiven here because one unit alone fits. "10 MM" in errors_data() fits
    // several and is refused.
    QTest::newRow("another case, one unit") << false << "10 Km" << 10.0 << Kilometer << QList<UnitId>{Kilometer};
    // The smallest positive double is about 4.9e-324, so this becomes zero and is accepted. Too
    // small is not an error, while too large is.
    QTest::newRow("too small for a double") << false << "1e-400 m" << 0.0 << Meter << QList<UnitId>{Meter};
    QTest::newRow("fraction") << false << "1/2 in" << 0.5 << Inch << QList<UnitId>{Inch};
    // U+2044 is the fraction slash, which has to divide as the ASCII "/" does: 3 / 4 = 0.75.
    QTest::newRow("fraction slash") << false << QString::fromUtf8("3\u20444 in") << 0.75 << Inch
                                    << QList<UnitId>{Inch};
    QTest::newRow("mixed number") << false << "1 1/2 ft" << 1.5 << Foot << QList<UnitId>{Foot};
    // The sign covers the whole mixed number: -(1 + 1/2) = -1.5. Applying it to the 1 alone would
    // give -0.5.
    QTest::newRow("negative mixed number") << false << "-1 1/2 ft" << -1.5 << Foot << QList<UnitId>{Foot};
    QTest::newRow("vulgar fraction") << false << QString::fromUtf8("\u00be ft") << 0.75 << Foot
                                     << QList<UnitId>{Foot};
    // U+00BD is the single character for one half. It adds to the whole number before it, 1 + 0.5,
    // whether or not a space separates them, as the next row shows.
    QTest::newRow("number and vulgar fraction") << false << QString::fromUtf8("1\u00bd ft") << 1.5 << Foot
                                                << QList<UnitId>{Foot};
    QTest::newRow("number, space, vulgar fraction") << false << QString::fromUtf8("2 \u00bc ft") << 2.25
                                                    << Foot << QList<UnitId>{Foot};
    QTest::newRow("capital L") << true << "5 L" << 5.0 << Liter << QList<UnitId>{Liter};
    QTest::newRow("mL") << true << "500 mL" << 500.0 << Milliliter << QList<UnitId>{Milliliter};
    QTest::newRow("litres") << true << "5 litres" << 5.0 << Liter << QList<UnitId>{Liter};
    QTest::newRow("celsius") << true << "0 celsius" << 0.0 << Celsius << QList<UnitId>{Celsius};
    QTest::newRow("degF") << true << "98.6 degF" << 98.6 << Fahrenheit << QList<UnitId>{Fahrenheit};
    QTest::newRow("deg C") << true << "37 deg C" << 37.0 << Celsius << QList<UnitId>{Celsius};
    // U+00BA is the masculine ordinal indicator, which looks like the degree sign U+00B0 and is
    // accepted in its place.
    QTest::newRow("ordinal indicator") << true << QString::fromUtf8("20 \u00baC") << 20.0 << Celsius
                                       << QList<UnitId>{Celsius};
    QTest::newRow("degrees Fahrenheit") << true << "212 degrees Fahrenheit" << 212.0 << Fahrenheit
                                        << QList<UnitId>{Fahrenheit};
    QTest::newRow("ha") << true << "1 ha" << 1.0 << SquareHectometer << QList<UnitId>{SquareHectometer};
    QTest::newRow("rpm") << true << "1000 rpm" << 1000.0 << RevolutionPerMinute << QList<UnitId>{RevolutionPerMinute};
    QTest::newRow("KB") << true << "1 KB" << 1.0 << Kilobyte << QList<UnitId>{Kilobyte};
    QTest::newRow("lower-case currency code") << true << "100 usd" << 100.0 << Usd << QList<UnitId>{Usd};
    // The digit belongs to the unit. Taken as a new number, it would begin a second amount with no
    // unit, as in "5 ft 11".
    QTest::newRow("ft2") << true << "3 ft2" << 3.0 << SquareFoot << QList<UnitId>{SquareFoot};
    QTest::newRow("ft^2") << true << "3 ft^2" << 3.0 << SquareFoot << QList<UnitId>{SquareFoot};
    // Digits stand on both sides of the letters: the first 2 is the amount and the final 3 is part
    // of the unit.
    QTest::newRow("in3") << true << "2in3" << 2.0 << CubicInch << QList<UnitId>{CubicInch};
    // A number inside the unit's own text, directly followed by another unit name, must not be
    // split off as a further amount of a sum.
    QTest::newRow("L/100km") << true << "5 L/100km" << 5.0 << LiterPer100Kilometers
                             << QList<UnitId>{LiterPer100Kilometers};
    QTest::newRow("food Calories") << true << "200 Cal" << 200.0 << FoodCalorie << QList<UnitId>{FoodCalorie};
    QTest::newRow("hours abbreviated") << true << "1.5 hrs" << 1.5 << Hour << QList<UnitId>{Hour};
    QTest::newRow("light years unhyphenated") << true << "4.2 light years" << 4.2 << LightYear
                                              << QList<UnitId>{LightYear};
    QTest::newRow("kilos") << true << "2 kilos" << 2.0 << Kilogram << QList<UnitId>{Kilogram};
    QTest::newRow("gm") << true << "250gm" << 250.0 << Gram << QList<UnitId>{Gram};
    QTest::newRow("g/cm3") << true << "7.87 g/cm3" << 7.87 << GramPerMilliliter << QList<UnitId>{GramPerMilliliter};
    QTest::newRow("bits written out") << true << "100 Mbit" << 100.0 << Megabit << QList<UnitId>{Megabit};
    QTest::newRow("fraction of a cup") << true << "1/2 cup" << 0.5 << Cup << QList<UnitId>{Cup};
    // Prices: the currency before its amount.
    QTest::newRow("price, dollar sign") << true << "$100" << 100.0 << Usd << QList<UnitId>{Usd};
    QTest::newRow("price, euro sign and space") << true << QString::fromUtf8("\u20ac 2.50") << 2.5 << Eur
                                                << QList<UnitId>{Eur};
    QTest::newRow("price, code") << true << "CHF 100" << 100.0 << Chf << QList<UnitId>{Chf};
    QTest::newRow("price, code in lower case") << true << "usd 20" << 20.0 << Usd << QList<UnitId>{Usd};
    // The sign may stand between the currency and the amount, and negates the amount: -5 pounds.
    QTest::newRow("price, negative") << true << QString::fromUtf8("\u00a3-5") << -5.0 << Gbp << QList<UnitId>{Gbp};
    QTest::newRow("price, mixed number") << true << "$1 1/2" << 1.5 << Usd << QList<UnitId>{Usd};
    QTest::newRow("Deutsche Mark as DM") << true << "100 DM" << 100.0 << Dem << QList<UnitId>{Dem};
    QTest::newRow("mixed number of cups") << true << "1 1/2 cups" << 1.5 << Cup << QList<UnitId>{Cup};
}

void TestParsing::reads()
{
    QFETCH(bool, full);
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(UnitId, unit);
    QFETCH(QList<UnitId>, candidates);
    // Skipping comes before parsing, since a unit that isn't built would make the text fail with a
    // unit error.
    if (full && !fullCatalogue())
        QSKIP("needs the full catalogue");

    // The converter is a temporary that is gone after this statement. The checks below use the
    // units in the result, so the result has to outlive the converter that made it.
    const ParsedValue parsed = Converter().parseValue(text);
    QCOMPARE(parsed.error, ParsedValue::NoError);
    QVERIFY(parsed.isValid());
    // QCOMPARE on doubles allows a small relative difference. The parser has to give the very
    // double that the compiler gives for the literal, so == is used and both values are printed in
    // full.
    QVERIFY2(parsed.value.number() == number, qPrintable(exact(parsed.value.number()) + " != " + exact(number)));
    QCOMPARE(parsed.value.unit().id(), unit);
    QList<UnitId> ids;
    for (const Unit &candidate : parsed.candidates)
        ids.append(candidate.id());
    // Compares as many candidates as the row lists, so a unit may have more behind them. If there
    // are fewer than listed, mid() returns a shorter list and the comparison fails.
    QCOMPARE(ids.mid(0, candidates.size()), candidates);
    // Position and text describe an error, so a successful reading leaves them at zero and empty.
    QCOMPARE(parsed.position, 0);
    QVERIFY(parsed.text.isEmpty());
}

void TestParsing::locale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    // The same kind of text is refused under the C locale, where errors_data() expects "1,5" to be
    // a bad number.
    QTest::newRow("decimal comma") << "1,5 km" << 1.5;
    QTest::newRow("no space") << "1,5km" << 1.5;
    QTest::newRow("exponent") << "-3,2e4 km" << -32000.0;
    // A decimal point is still read when the locale writes a comma, so text copied from elsewhere
    // works. One case where that is refused is a point before three digits in German; see
    // thousands_data().
    QTest::newRow("C notation still reads") << "1.5 km" << 1.5;
    QTest::newRow("whole") << "1234 km" << 1234.0;
}

// Under a Polish locale the decimal separator is a comma.
void TestParsing::locale()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    // Has to come before the parse, which takes the current default locale into account.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const ParsedValue parsed = Converter().parseValue(text);
    QCOMPARE(parsed.error, ParsedValue::NoError);
    QVERIFY2(parsed.value.number() == number, qPrintable(exact(parsed.value.number())));
    QCOMPARE(parsed.value.unit().id(), Kilometer);
}

void TestParsing::thousands_data()
{
    // Holds a name that QLocale's constructor understands, such as "de_DE".
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("rejectGroups"); // the locale's number options reject group separators
    QTest::addColumn<QString>("text");
    QTest::addColumn<ParsedValue::Error>("error");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("part"); // for an error: the text it names

    const ParsedValue::Error ok = ParsedValue::NoError;
    const ParsedValue::Error bad = ParsedValue::BadNumber;
    const ParsedValue::Error ambiguous = ParsedValue::AmbiguousNumber;
    // The C locale and English: a comma between thousands, a point before
    // the decimals.
    QTest::newRow("C: a thousand") << "C" << false << "1,000 km" << ok << 1000.0 << "";
    QTest::newRow("C: millions, decimals") << "C" << false << "-1,234,567.25 km" << ok << -1234567.25 << "";
    QTest::newRow("C: a price") << "C" << false << "\u20ac1,000" << ok << 1000.0 << "";
    QTest::newRow("C: a mixed number") << "C" << false << "1,000 1/2 km" << ok << 1000.5 << "";
    QTest::newRow("en: a thousand") << "en_US" << false << "1,000 km" << ok << 1000.0 << "";
    // The point is the decimal separator here, so the three digits after it are decimals: 1.000 is
    // 1. German refuses the same text as ambiguous.
    QTest::newRow("C: a point and three digits") << "C" << false << "1.000 km" << ok << 1.0 << "";
    // Each group after a comma needs exactly three digits, and the first has one to three. This
    // row and the next two break that rule, and the whole number is named as bad.
    QTest::newRow("C: a group of two") << "C" << false << "1,00 km" << bad << 0.0 << "1,00";
    QTest::newRow("C: a group of four") << "C" << false << "1,0000 km" << bad << 0.0 << "1,0000";
    QTest::newRow("C: four digits before the group") << "C" << false << "1000,000 km" << bad << 0.0 << "1000,000";
    // No thousands group starts with a lone zero, so this is refused as well. The German "0.500"
    // below is read as 0.5, since the leading zero rules out a group there too.
    QTest::newRow("C: a leading zero") << "C" << false << "0,500 km" << bad << 0.0 << "0,500";
    QTest::newRow("C: groups rejected") << "C" << true << "1,000 km" << bad << 0.0 << "1,000";
    // German: a point between thousands, a comma before the decimals. A
    // point before one group of three reads both ways.
    QTest::newRow("de: a point and three digits") << "de_DE" << false << "1.000 km" << ambiguous << 0.0 << "1.000";
    QTest::newRow("de: negative") << "de_DE" << false << "-12.345 km" << ambiguous << 0.0 << "-12.345";
    QTest::newRow("de: a rendered amount") << "de_DE" << false << "1.000 kilometers" << ambiguous << 0.0 << "1.000";
    // The currency sign isn't part of the named text. The expected position is therefore 2, after
    // the sign and the space.
    QTest::newRow("de: a price") << "de_DE" << false << "\u20ac 1.000" << ambiguous << 0.0 << "1.000";
    // The comma settles what the point means: with decimals after it, the point must separate
    // thousands, giving 1000.5.
    QTest::newRow("de: with decimals") << "de_DE" << false << "1.000,5 km" << ok << 1000.5 << "";
    // A number has one decimal separator at most, so two points can only be group separators and
    // nothing is ambiguous.
    QTest::newRow("de: two groups") << "de_DE" << false << "1.000.000 km" << ok << 1e6 << "";
    QTest::newRow("de: a decimal point") << "de_DE" << false << "1.5 km" << ok << 1.5 << "";
    // Four digits after the point can't be a group, which leaves the decimal reading, 1.0.
    QTest::newRow("de: four decimals") << "de_DE" << false << "1.0000 km" << ok << 1.0 << "";
    QTest::newRow("de: a leading zero") << "de_DE" << false << "0.500 km" << ok << 0.5 << "";
    // The same text means 1000 in the C locale and 1 here, because the comma is the German decimal
    // separator.
    QTest::newRow("de: a decimal comma") << "de_DE" << false << "1,000 km" << ok << 1.0 << "";
    // Two points rule out a decimal point, and one digit after the second rules out a group, so
    // neither reading is left.
    QTest::newRow("de: a point after groups") << "de_DE" << false << "1.000.5 km" << bad << 0.0 << "1.000.5";
    // With group separators rejected, the point has one meaning left and the number reads as 1.0
    // instead of being ambiguous.
    QTest::newRow("de: groups rejected") << "de_DE" << true << "1.000 km" << ok << 1.0 << "";
    // French sets thousands apart with a narrow space, Arabic with its own
    // separator; a point is no separator there.
    QTest::newRow("fr: a narrow space") << "fr_FR" << false << "1\u202f000,5 km" << ok << 1000.5 << "";
    QTest::newRow("fr: a point") << "fr_FR" << false << "1.000 km" << ok << 1.0 << "";
    // Swiss German sets thousands apart with a right single quotation mark,
    // which people type as an apostrophe; elsewhere the apostrophe is the
    // foot ("1'000 km" a sum of a foot and no kilometers).
    QTest::newRow("de_CH: the quotation mark") << "de_CH" << false << "1\u2019000.5 km" << ok << 1000.5 << "";
    QTest::newRow("de_CH: an apostrophe") << "de_CH" << false << "1'000'000 m" << ok << 1e6 << "";
    // The apostrophe separates thousands here when three digits follow. With two digits and an
    // inch mark it remains the foot: 5 * 12 + 11 = 71 inches.
    QTest::newRow("de_CH: feet and inches") << "de_CH" << false << "5'11\" " << ok << 71.0 << "";
    // One foot plus zero kilometers, given in the last unit: 0.3048 m / 1000 = 0.0003048 km.
    QTest::newRow("C: a foot") << "C" << false << "1'000 km" << ok << 0.3048 / 1000 << "";
    // The text is the Arabic-Indic digit one, the Arabic thousands separator U+066C and three
    // Arabic-Indic zeros.
    QTest::newRow("ar: Arabic digits") << "ar_EG" << false << "\u0661\u066c\u0660\u0660\u0660 km" << ok << 1000.0
                                       << "";
}

// Thousands set apart with the locale's group separator, and the point that
// reads both ways where it is that separator.
void TestParsing::thousands()
{
    QFETCH(QString, locale);
    QFETCH(bool, rejectGroups);
    QFETCH(QString, text);
    QFETCH(ParsedValue::Error, error);
    QFETCH(double, number);
    QFETCH(QString, part);
    QLocale current(locale);
    // The option is added to those the locale already has, so that nothing else about how it reads
    // numbers changes.
    if (rejectGroups)
        current.setNumberOptions(current.numberOptions() | QLocale::RejectGroupSeparator);
    QLocale::setDefault(current);

    const ParsedValue parsed = Converter().parseValue(text);
    QCOMPARE(parsed.error, error);
    if (error == ParsedValue::NoError) {
        QVERIFY2(parsed.value.number() == number, qPrintable(exact(parsed.value.number())));
    } else {
        QVERIFY(parsed.value.isNull());
        QCOMPARE(parsed.text, part);
        // The position is derived from where the part first occurs in the text, so a row needs no
        // column for it. A part must therefore not occur earlier in its text by chance.
        QCOMPARE(parsed.position, int(text.indexOf(part)));
    }
}

void TestParsing::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ParsedValue::Error>("error");
    QTest::addColumn<int>("position");
    // The piece of the text that the error names. Positions count from the start of the text as
    // given, leading spaces included.
    QTest::addColumn<QString>("part");

    QTest::newRow("empty") << "" << ParsedValue::BadNumber << 0 << "";
    QTest::newRow("spaces") << "   " << ParsedValue::BadNumber << 0 << "";
    QTest::newRow("word for a number") << "ten km" << ParsedValue::BadNumber << 0 << "ten";
    QTest::newRow("unit first") << "  km 10" << ParsedValue::BadNumber << 2 << "km";
    // A price has to be the whole text. With a word after it, the text is read from the start as
    // an ordinary amount, and "$100" isn't a number.
    QTest::newRow("price with text after it") << "$100 now" << ParsedValue::BadNumber << 0 << "$100";
    // The error points at the number alone, so its position is 1, just after the currency sign.
    QTest::newRow("price, too large") << "$1e400" << ParsedValue::OutOfRange << 1 << "1e400";
    QTest::newRow("sign alone") << "- km" << ParsedValue::BadNumber << 0 << "-";
    QTest::newRow("comma in the C locale") << "1,5 km" << ParsedValue::BadNumber << 0 << "1,5";
    // A missing unit is reported with an empty part where the number ends. Trailing spaces don't
    // move it, as the next row shows.
    QTest::newRow("no unit") << "10" << ParsedValue::BadUnit << 2 << "";
    QTest::newRow("no unit, spaces") << "10  " << ParsedValue::BadUnit << 2 << "";
    QTest::newRow("unknown unit") << "10 zorkmids" << ParsedValue::BadUnit << 3 << "zorkmids";
    QTest::newRow("another case, several units") << "10 MM" << ParsedValue::BadUnit << 3 << "MM";
    // All that follows the number is taken as the unit and named whole, without the spaces at the
    // end.
    QTest::newRow("trailing text") << "10 km away " << ParsedValue::BadUnit << 3 << "km away";
    QTest::newRow("exponent mark without digits") << "5e m" << ParsedValue::BadUnit << 1 << "e m";
    QTest::newRow("too large") << "1e400 m" << ParsedValue::OutOfRange << 0 << "1e400";
    QTest::newRow("too large, negative") << "-1e400 m" << ParsedValue::OutOfRange << 0 << "-1e400";
    QTest::newRow("too large, rendered") << "1e400 meters" << ParsedValue::OutOfRange << 0 << "1e400";
    // Each amount fits a double, but 1e308 km is 1e311 m, beyond the largest double of about
    // 1.8e308. No single part of the text is at fault, so none is named.
    QTest::newRow("sum that overflows") << "1e308 km 1e308 m" << ParsedValue::OutOfRange << 0 << "";
    QTest::newRow("sum, last unit missing") << "5 ft 11" << ParsedValue::BadUnit << 7 << "";
    QTest::newRow("sum, unknown unit") << "5 ft 11 xyz" << ParsedValue::BadUnit << 8 << "xyz";
    // A minus sign doesn't continue a sum, though a plus sign does in sums_data(). The rest after
    // the 5 is then one unknown unit name.
    QTest::newRow("sum with a minus sign") << "5 ft -11 in" << ParsedValue::BadUnit << 2 << "ft -11 in";
    // The division isn't accepted as a fraction, so the number ends after the 1, and "/0 in" is
    // left as the unit.
    QTest::newRow("division by zero") << "1/0 in" << ParsedValue::BadUnit << 1 << "/0 in";
    // Long inputs are read once: these took minutes when a number was read
    // again from every digit of a run.
    const QString digits(200000, QLatin1Char('1'));
    QTest::newRow("a run of 200000 digits") << digits + " m" << ParsedValue::OutOfRange << 0 << digits;
    // The number is too large and the unit is missing; the error about the number is the one
    // reported.
    QTest::newRow("a run of 200000 digits, no unit") << digits << ParsedValue::OutOfRange << 0 << digits;
    QString numbers;
    for (int i = 0; i < 100000; ++i)
        numbers += QLatin1String("1 ");
    // No unit follows the first 1, so no sum begins. The text from index 2 onward is reported as a
    // single unit name.
    QTest::newRow("100000 numbers") << numbers + "m" << ParsedValue::BadUnit << 2 << numbers.mid(2) + "m";
    // The spaces stand between two words, so they can't be trimmed and have to come back unchanged
    // in the named part.
    QTest::newRow("a million spaces") << "1 m" + QString(1000000, QLatin1Char(' ')) + "x" << ParsedValue::BadUnit
                                      << 2 << "m" + QString(1000000, QLatin1Char(' ')) + "x";
}

void TestParsing::errors()
{
    QFETCH(QString, text);
    QFETCH(ParsedValue::Error, error);
    QFETCH(int, position);
    QFETCH(QString, part);
    const ParsedValue parsed = Converter().parseValue(text);
    QCOMPARE(parsed.error, error);
    QVERIFY(!parsed.isValid());
    QVERIFY(parsed.value.isNull());
    // These errors offer no units. CannotAdd is different: cannotAdd() expects the two units that
    // clash.
    QVERIFY(parsed.candidates.isEmpty());
    QCOMPARE(parsed.position, position);
    QCOMPARE(parsed.text, part);
}

void TestParsing::sums_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("text");
    // Pairs up with the units by index, one entry for each amount in the text.
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QList<UnitId>>("units"); // the sum is in the last one

    QTest::newRow("feet and inches") << false << "5 ft 11 in" << QList<double>{5, 11} << QList<UnitId>{Foot, Inch};
    QTest::newRow("foot and inch marks") << false << "5'11\"" << QList<double>{5, 11} << QList<UnitId>{Foot, Inch};
    QTest::newRow("no spaces") << false << "5ft11in" << QList<double>{5, 11} << QList<UnitId>{Foot, Inch};
    QTest::newRow("names") << false << "5 feet 11 inches" << QList<double>{5, 11} << QList<UnitId>{Foot, Inch};
    QTest::newRow("meters and centimeters") << false << "2 m 30 cm" << QList<double>{2, 30}
                                            << QList<UnitId>{Meter, Centimeter};
    QTest::newRow("plus") << false << "2 m + 30 cm" << QList<double>{2, 30} << QList<UnitId>{Meter, Centimeter};
    QTest::newRow("plus sign") << false << "2 m +30 cm" << QList<double>{2, 30} << QList<UnitId>{Meter, Centimeter};
    QTest::newRow("three amounts") << false << "1 km 2 m 3 cm" << QList<double>{1, 2, 3}
                                   << QList<UnitId>{Kilometer, Meter, Centimeter};
    QTest::newRow("fractions") << false << "1 1/2 ft 1/2 in" << QList<double>{1.5, 0.5} << QList<UnitId>{Foot, Inch};
    // The leading sign carries over to the amounts after it: -1 ft 6 in is -12 - 6 = -18 inches,
    // not -6.
    QTest::newRow("negative") << false << "-1 ft 6 in" << QList<double>{-1, -6} << QList<UnitId>{Foot, Inch};
    QTest::newRow("hours and minutes") << true << "1 h 30 min" << QList<double>{1, 30} << QList<UnitId>{Hour, Minute};
    QTest::newRow("pounds and ounces") << true << "1 lb 3 oz" << QList<double>{1, 3} << QList<UnitId>{Pound, Ounce};
}

// A sum is given in the unit of its last amount; each earlier amount is
// converted to it, left to right.
void TestParsing::sums()
{
    QFETCH(bool, full);
    QFETCH(QString, text);
    QFETCH(QList<double>, numbers);
    QFETCH(QList<UnitId>, units);
    if (full && !fullCatalogue())
        QSKIP("needs the full catalogue");

    const Converter converter;
    const Unit last = converter.unit(UnitId(units.last()));
    double total = 0;
    // Stops before the last amount, which is already in the unit of the sum. For "5 ft 11 in" the
    // loop gives 60, and adding 11 below makes 71.
    for (int i = 0; i + 1 < numbers.size(); ++i)
        total += converter.convert(Value(numbers.at(i), converter.unit(UnitId(units.at(i)))), last).number();
    total += numbers.last();

    const ParsedValue parsed = converter.parseValue(text);
    QCOMPARE(parsed.error, ParsedValue::NoError);
    // Floating-point sums depend on the order of the additions, so an exact match requires the
    // loop above to add in the same order as the parser.
    QVERIFY2(parsed.value.number() == total, qPrintable(exact(parsed.value.number()) + " != " + exact(total)));
    QCOMPARE(parsed.value.unit().id(), units.last());
    // The size is checked first because the loop below indexes names by the number of units.
    QCOMPARE(parsed.names.size(), units.size());
    for (int i = 0; i < units.size(); ++i)
        QCOMPARE(parsed.names.at(i).unit.id(), units.at(i));
}

void TestParsing::cannotAdd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QList<UnitId>>("units");

    QTest::newRow("length and mass") << "5 ft 3 kg" << 7 << "kg" << QList<UnitId>{Foot, Kilogram};
    QTest::newRow("time and length") << "1 h 30 m" << 7 << "m" << QList<UnitId>{Hour, Meter};
    // Here the first unit is named, at position 3, since a Celsius amount can't be part of a sum
    // at all. In the rows above, it is the later unit that doesn't fit the one before.
    QTest::newRow("temperatures") << QString::fromUtf8("20 \u00b0C 5 K") << 3 << QString::fromUtf8("\u00b0C")
                                  << QList<UnitId>{Celsius, Kelvin};
}

// Amounts of different categories, or of a scale that converts by formula,
// are not added; the error names both units.
void TestParsing::cannotAdd()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, part);
    QFETCH(QList<UnitId>, units);
    // Each row uses a unit other than a length, so the whole test is skipped and no "full" column
    // is needed.
    if (!fullCatalogue())
        QSKIP("needs the full catalogue");

    const ParsedValue parsed = Converter().parseValue(text);
    QCOMPARE(parsed.error, ParsedValue::CannotAdd);
    QVERIFY(parsed.value.isNull());
    QCOMPARE(parsed.position, position);
    QCOMPARE(parsed.text, part);
    QList<UnitId> ids;
    for (const Unit &unit : parsed.candidates)
        ids.append(unit.id());
    // The candidates aren't alternatives here but the two units that can't be added, in the order
    // of the text.
    QCOMPARE(ids, units);
}

void TestParsing::renderedTextReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("Polish numbers") << "pl_PL";
    QTest::newRow("German numbers") << "de_DE";
}

// Every unit, rendered with its name and with its symbol, for whole, negative,
// fractional and exponent amounts, reads back to a value that renders the
// same text, and the unit that rendered it is among the candidates. Where
// the text names a customary unit that the region decides ("2 tons", "1
// hp"), the region's unit is read first, and the one that rendered it
// follows among the candidates.
void TestParsing::renderedTextReadsBack()
{
    QFETCH(QString, locale);
    // Rendering and parsing both follow the default locale, so it is set before either happens.
    QLocale::setDefault(QLocale(locale));
    const Converter converter;
    const double numbers[] = {0.0, 1.0, 2.0, 5.0, 22.0, -1.0, 1.5, 0.25, 1234.5, -3.2e4, 1e-7, 2.5e12};
    for (const UnitCategory &category : converter.categories()) {
        for (const Unit &unit : category.units()) {
            for (const double number : numbers) {
                const Value value(number, unit);
                if (!value.isValid())
                    continue; // a temperature below absolute zero renders nothing
                // The name and the symbol are separate texts and may be read through different
                // matches, so both have to survive the round trip.
                for (const QString &text : {value.toString(), value.toSymbolString()}) {
                    const ParsedValue parsed = converter.parseValue(text);
                    QVERIFY2(parsed.isValid(), qPrintable(text));
                    QVERIFY2(parsed.value.number() == number, qPrintable(text + ": " + exact(parsed.value.number())));
                    QVERIFY2(parsed.candidates.contains(unit), qPrintable(text));
                    // True where the first name was matched as a regional unit, or as an alias
                    // that led to a unit other than the one that rendered the text.
                    const bool byRegion = !parsed.names.isEmpty()
                        && (parsed.names.first().kind == UnitMatch::Regional
                            || (parsed.names.first().kind == UnitMatch::Alias && parsed.value.unit() != unit));
                    // The region's unit may render differently from the text, so the comparison
                    // below doesn't apply. The number and the candidates have been checked by now.
                    if (byRegion)
                        continue;
                    // The value may be in another unit than the one that rendered it, as with the
                    // two units that share "nm"; it still has to render the same text. The
                    // comparison with toString() picks the matching form, name or symbol.
                    QCOMPARE(text == value.toString() ? parsed.value.toString() : parsed.value.toSymbolString(), text);
                }
            }
        }
    }
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestParsing)
#include "test_parsing.moc"
