// Reading quantities from text: numbers in the C locale and the current
// one, unit names, and everything the library renders, read back.
//
// Rows marked "full" need units of categories other than length; they are
// skipped while only some categories are built.

#include <tallimo/converter.h>

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Tallimo;

// Lets addColumn() and QFETCH carry the enum as a test column in errors(). The macro must stand
// outside any namespace, name the type in full and come before the first use of the type in a
// column.
Q_DECLARE_METATYPE(Tallimo::ParsedValue::Error)

class TestParsing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
    void locale_data();
    void locale();
    void errors_data();
    void errors();
    void renderedTextReadsBack_data();
    void renderedTextReadsBack();
    void cleanup();
};

// With 25 categories or more the rows marked "full" run; with fewer, reads() skips them.
static bool fullCatalogue()
{
    return Converter().categories().size() >= 25;
}

// Seventeen significant digits tell any two different doubles apart, so a failure message shows
// even a difference in the last bit.
static QString exact(double x)
{
    return QString::number(x, 'g', 17);
}

// Qt Test calls this slot after each test function and each data row, failed ones included. The
// default locale is global to the process, so a Polish default left in place would affect later
// rows: "1,5 km" would then read as a number where errors() expects BadNumber.
void TestParsing::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestParsing::reads_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QList<int>>("candidates"); // the first candidates, in order

    QTest::newRow("number and symbol") << false << "10 km" << 10.0 << int(Kilometer) << QList<int>{Kilometer};
    QTest::newRow("no space") << false << "10km" << 10.0 << int(Kilometer) << QList<int>{Kilometer};
    QTest::newRow("plural name") << false << "1.5 kilometers" << 1.5 << int(Kilometer) << QList<int>{Kilometer};
    QTest::newRow("singular name") << false << "1 kilometer" << 1.0 << int(Kilometer) << QList<int>{Kilometer};
    QTest::newRow("several words") << false << "2 nautical miles" << 2.0 << int(NauticalMile)
                                   << QList<int>{NauticalMile};
    QTest::newRow("exponent") << false << "-3.2e4 m" << -32000.0 << int(Meter) << QList<int>{Meter};
    QTest::newRow("capital exponent") << false << "1E3 m" << 1000.0 << int(Meter) << QList<int>{Meter};
    QTest::newRow("leading point") << false << ".5 mi" << 0.5 << int(Mile) << QList<int>{Mile};
    QTest::newRow("plus sign") << false << "+7 ft" << 7.0 << int(Foot) << QList<int>{Foot};
    QTest::newRow("minus sign") << false << QString::fromUtf8("\u22124 ft") << -4.0 << int(Foot) << QList<int>{Foot};
    QTest::newRow("spaces around") << false << "  12   yd  " << 12.0 << int(Yard) << QList<int>{Yard};
    QTest::newRow("quotation mark") << false << "12\"" << 12.0 << int(Inch) << QList<int>{Inch};
    // No digits follow this "e", so it begins the unit name and is not an exponent, unlike the one
    // in "1E3 m".
    QTest::newRow("name beginning with e") << false << "5 exameters" << 5.0 << int(Exameter) << QList<int>{Exameter};
    QTest::newRow("infinity") << false << "inf km" << std::numeric_limits<double>::infinity() << int(Kilometer)
                              << QList<int>{Kilometer};

    QTest::newRow("square meters") << true << QString::fromUtf8("-3.2e4 m\u00b2") << -32000.0 << 1010 << QList<int>{1010};
    // Here the word comes before the number. That order is not open to units in general:
    // errors_data() expects "  km 10" to fail.
    QTest::newRow("number after the word") << true << "Mach 2" << 2.0 << 9006 << QList<int>{9006};
    // Two units go by "ms", and the space decides which one leads: "10 ms" puts 11013 first,
    // "10ms" puts 9000 first. The other one stays second.
    QTest::newRow("ms as rendered by milliseconds") << true << "10 ms" << 10.0 << 11013 << QList<int>{11013, 9000};
    QTest::newRow("ms named") << true << "10ms" << 10.0 << 9000 << QList<int>{9000, 11013};
    QTest::newRow("nm rendered by two units") << true << "5 nm" << 5.0 << int(Nanometer)
                                              << QList<int>{Nanometer, 7025};
    QTest::newRow("symbol that is no name") << true << "3 bft" << 3.0 << 9008 << QList<int>{9008};
}

void TestParsing::reads()
{
    QFETCH(bool, full);
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(int, unit);
    QFETCH(QList<int>, candidates);
    // In a test with data rows QSKIP ends the current row only, so the remaining rows still run.
    if (full && !fullCatalogue())
        QSKIP("needs the full catalogue");

    const ParsedValue parsed = Converter().parseValue(text);
    QCOMPARE(parsed.error, ParsedValue::NoError);
    QVERIFY(parsed.isValid());
    QVERIFY2(parsed.value.number() == number, qPrintable(exact(parsed.value.number()) + " != " + exact(number)));
    QCOMPARE(int(parsed.value.unit().id()), unit);
    QList<int> ids;
    for (const Unit &candidate : parsed.candidates)
        ids.append(candidate.id());
    // mid() cuts the ids found to the expected length, so a row names the leading candidates and
    // further ones are tolerated. If fewer were found, the shorter list makes the comparison fail.
    QCOMPARE(ids.mid(0, candidates.size()), candidates);
    // Position and text describe a failing part, so after a successful read they must hold 0 and
    // nothing.
    QCOMPARE(parsed.position, 0);
    QVERIFY(parsed.text.isEmpty());
}

void TestParsing::locale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("decimal comma") << "1,5 km" << 1.5;
    QTest::newRow("no space") << "1,5km" << 1.5;
    QTest::newRow("exponent") << "-3,2e4 km" << -32000.0;
    // A point still reads under the Polish default, so both notations give 1.5 there, whereas the
    // C locale rejects the comma.
    QTest::newRow("C notation still reads") << "1.5 km" << 1.5;
    QTest::newRow("whole") << "1234 km" << 1234.0;
}

// Under a Polish locale the decimal separator is a comma.
void TestParsing::locale()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    // The setting is not undone here; cleanup() resets it even when a check below fails.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const ParsedValue parsed = Converter().parseValue(text);
    QCOMPARE(parsed.error, ParsedValue::NoError);
    QVERIFY2(parsed.value.number() == number, qPrintable(exact(parsed.value.number())));
    QCOMPARE(parsed.value.unit().id(), Kilometer);
}

// The position is an index into the untrimmed input, and the part is the offending piece without
// blanks around it. For "  km 10" that is 2 and "km"; for "10 km away " it is 3 and "km away".
void TestParsing::errors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ParsedValue::Error>("error");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("part");

    QTest::newRow("empty") << "" << ParsedValue::BadNumber << 0 << "";
    QTest::newRow("spaces") << "   " << ParsedValue::BadNumber << 0 << "";
    QTest::newRow("word for a number") << "ten km" << ParsedValue::BadNumber << 0 << "ten";
    QTest::newRow("unit first") << "  km 10" << ParsedValue::BadNumber << 2 << "km";
    QTest::newRow("sign alone") << "- km" << ParsedValue::BadNumber << 0 << "-";
    QTest::newRow("comma in the C locale") << "1,5 km" << ParsedValue::BadNumber << 0 << "1,5";
    QTest::newRow("no unit") << "10" << ParsedValue::BadUnit << 2 << "";
    QTest::newRow("no unit, spaces") << "10  " << ParsedValue::BadUnit << 2 << "";
    QTest::newRow("unknown unit") << "10 zorkmids" << ParsedValue::BadUnit << 3 << "zorkmids";
    QTest::newRow("case matters") << "10 KM" << ParsedValue::BadUnit << 3 << "KM";
    // The whole rest after the number has to be a unit, so "km" is not picked out of "km away".
    QTest::newRow("trailing text") << "10 km away " << ParsedValue::BadUnit << 3 << "km away";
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
    // A failed read hands back nothing of what was understood: for "10 zorkmids" the value is
    // null, although the 10 was readable.
    QVERIFY(parsed.value.isNull());
    QVERIFY(parsed.candidates.isEmpty());
    QCOMPARE(parsed.position, position);
    QCOMPARE(parsed.text, part);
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
// same text, and the unit that rendered it is among the candidates.
void TestParsing::renderedTextReadsBack()
{
    QFETCH(QString, locale);
    // Rendering and reading both run under this default locale; cleanup() restores the C locale
    // before the next row.
    QLocale::setDefault(QLocale(locale));
    const Converter converter;
    const double numbers[] = {0.0, 1.0, 2.0, 5.0, 22.0, -1.0, 1.5, 0.25, 1234.5, -3.2e4, 1e-7, 2.5e12};
    for (const UnitCategory &category : converter.categories()) {
        for (const Unit &unit : category.units()) {
            for (const double number : numbers) {
                const Value value(number, unit);
                if (!value.isValid())
                    continue; // a temperature below absolute zero renders nothing
                for (const QString &text : {value.toString(), value.toSymbolString()}) {
                    const ParsedValue parsed = converter.parseValue(text);
                    QVERIFY2(parsed.isValid(), qPrintable(text));
                    QVERIFY2(parsed.value.number() == number, qPrintable(text + ": " + exact(parsed.value.number())));
                    // The candidates are searched, and not just the chosen unit compared, because
                    // units can share a text: "5 nm" rendered by the photon wavelength reads as
                    // Nanometer first.
                    QVERIFY2(parsed.candidates.contains(unit), qPrintable(text));
                    // The comparison with value.toString() tells which of the two forms is being
                    // read. The parsed value may hold another unit than the one that rendered the
                    // text, but its rendering in that form must be identical.
                    QCOMPARE(text == value.toString() ? parsed.value.toString() : parsed.value.toSymbolString(), text);
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestParsing)
#include "test_parsing.moc"
