// The converter's reading of the words of one conversion into a request:
// the quantity and its unit, the target units, the notes on names read in
// another letter case; or the failure with its code, status and message.
// Also the split of a command-line argument into words.

#include "connectingwords.h"
#include "request.h"
#include "text.h"

#include <tallimo/converter.h>

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using TallimoCli::Failure;
using TallimoCli::Request;

// Runs the converter's parsing and output helpers on tables of cases and compares the results
// exactly. Qt Test calls each test method once for each row of the _data method of the same name,
// and the method fetches its columns by name, so the two must change together. The reading tests
// make a new Converter for each row and look either at the Request or at the Failure that
// readRequest() fills in. The one state shared between tests is the default locale of the process,
// which ambiguousNumber() changes and sets to C again.
class TestRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
    void fails_data();
    void fails();
    void ambiguousNumber_data();
    void ambiguousNumber();
    void argumentWords_data();
    void argumentWords();
    void argumentWordsAtEveryCharacter();
    void connectingWords_data();
    void connectingWords();
    void terminalSafe_data();
    void terminalSafe();
};

namespace
{
// Splits at single spaces only and drops empty parts, so no row can hold an empty word or a word
// with a space in it. It does not use argumentWords(), so the reading tests do not depend on the
// splitter tested further down. The text is decoded as UTF-8 because some rows hold signs such as
// the arrow.
QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Turns units into text that a failed comparison can print. The order is kept, because for a mixed
// target it is part of the result.
QStringList symbols(const QList<Tallimo::Unit> &units)
{
    QStringList result;
    for (const Tallimo::Unit &unit : units)
        result.append(unit.symbol());
    return result;
}
} // namespace

void TestRequest::reads_data()
{
    // The columns are filled in this order by the << of each row. A plain string literal is stored
    // as a QString, which is why single texts have QString columns.
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("unit");
    // "targets" holds the symbols of the units found, while "target" holds the target's name as it
    // was read: for "C" these are the degree symbol and "C".
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("notes");

    const QStringList mi{QStringLiteral("mi")};
    // The ways of naming a target.
    QTest::newRow("plain") << words("10 km mi") << 10.0 << "km" << mi << "mi" << QStringList();
    QTest::newRow("number and unit joined") << words("10km mi") << 10.0 << "km" << mi << "mi" << QStringList();
    QTest::newRow("to") << words("10 km to mi") << 10.0 << "km" << mi << "mi" << QStringList();
    QTest::newRow("in") << words("10 km in mi") << 10.0 << "km" << mi << "mi" << QStringList();
    QTest::newRow("arrow") << words("10 km -> mi") << 10.0 << "km" << mi << "mi" << QStringList();
    QTest::newRow("arrow sign") << words("10 km \u2192 mi") << 10.0 << "km" << mi << "mi" << QStringList();
    // -3.5e2 is -3.5 times 100, which is exactly -350. The minus belongs to the number.
    QTest::newRow("negative") << words("-3.5e2 m ft") << -350.0 << "m" << QStringList{"ft"} << "ft" << QStringList();
    // The comma groups digits here, so the number is 1000 and not 1.
    QTest::newRow("thousands") << words("1,000 km mi") << 1000.0 << "km" << mi << "mi" << QStringList();
    // Names of several words, on either side.
    QTest::newRow("words in the unit") << words("212 degrees Fahrenheit C") << 212.0 << "\u00b0F"
                                       << QStringList{"\u00b0C"} << "C" << QStringList();
    // Two words make the number: 1 + 1/2 = 1.5. The note quotes the name as typed, "cups", though
    // the symbol of the unit is "cp".
    QTest::newRow("fraction") << words("1 1/2 cups ml") << 1.5 << "cp" << QStringList{"ml"} << "ml"
                              << QStringList{"taking \"cups\" as the US cup (236.588 mL)"};
    // No target: every common unit of the category.
    QTest::newRow("no target") << words("1.5 nautical miles") << 1.5 << "nmi" << QStringList() << ""
                               << QStringList();
    // Without a target nothing decides between the readings of "ms", and the unit of time is
    // taken. The next row has the same quantity, but its target km/h turns it into m/s.
    QTest::newRow("no target, common unit first") << words("10 ms") << 10.0 << "ms" << QStringList() << ""
                                                  << QStringList();
    // A name of several units: the one whose category holds the target.
    QTest::newRow("unit chosen by the target") << words("10 ms km/h") << 10.0 << "m/s" << QStringList{"km/h"}
                                               << "km/h" << QStringList();
    // The counterpart of the row above: the target s is a time, so "ms" stays a time as well.
    QTest::newRow("same name, other category") << words("10 ms s") << 10.0 << "ms" << QStringList{"s"} << "s"
                                               << QStringList();
    // A sum is read in its smallest unit.
    QTest::newRow("sum") << words("5 ft 11 in cm") << 71.0 << "in" << QStringList{"cm"} << "cm" << QStringList();
    // A mixed target, from the largest unit down.
    QTest::newRow("mixed target") << words("180 cm ft+in") << 180.0 << "cm" << QStringList{"ft", "in"} << "ft+in"
                                  << QStringList();
    // A mixed target may have more than two parts. The quantity is kept whole: the request holds
    // 5000 s and the three units, not the 1 h 23 min 20 s that they would give.
    QTest::newRow("mixed time") << words("5000 s h+min+s") << 5000.0 << "s" << QStringList{"h", "min", "s"}
                                << "h+min+s" << QStringList();
    // Names in another letter case are taken, with a note.
    QTest::newRow("other case") << words("10 Km mi") << 10.0 << "km" << mi << "mi"
                                << QStringList{"taking \"Km\" as \"km\" (kilometers)"};
    // So are slips with one obvious fix, in the quantity, in the target and
    // in both, in names of one word and of several.
    QTest::newRow("slip in the unit") << words("10 kilometr mi") << 10.0 << "km" << mi << "mi"
                                      << QStringList{"taking \"kilometr\" as \"kilometer\""};
    // The target's name is stored as corrected, "miles", and the typed "mlies" appears only in the
    // note.
    QTest::newRow("slip in the target after to")
        << words("1 km to mlies") << 1.0 << "km" << mi << "miles" << QStringList{"taking \"mlies\" as \"miles\""};
    // Each side has its own note, the quantity's first and the target's second.
    QTest::newRow("slips on both sides")
        << words("10 kilometrs mlies") << 10.0 << "km" << mi << "miles"
        << QStringList{"taking \"kilometrs\" as \"kilometers\"", "taking \"mlies\" as \"miles\""};
    // No separator marks where the target begins. The unit must end at "km", and the two words
    // after it are corrected and quoted as one name.
    QTest::newRow("slip in a name of several words")
        << words("1 km nautical mlies") << 1.0 << "km" << QStringList{"nmi"} << "nautical miles"
        << QStringList{"taking \"nautical mlies\" as \"nautical miles\""};
    // A customary name read as the region means it (the C locale's is the
    // United States' reading), with a note once for each name.
    QTest::newRow("regional name on both sides")
        << words("3/4 cup tbsp") << 0.75 << "cp" << QStringList{"US tbsp"} << "tbsp"
        << QStringList{"taking \"cup\" as the US cup (236.588 mL)",
                       "taking \"tbsp\" as the US tablespoon (14.7868 mL)"};
    // Both names give the same unit, and a target equal to the quantity's own unit is accepted.
    // The notes are counted by name and not by unit, hence two of them.
    QTest::newRow("regional name read once") << words("1 pint to pints") << 1.0 << "US pt" << QStringList{"US pt"}
                                             << "pints"
                                             << QStringList{"taking \"pint\" as the US liquid pint (473.176 mL)",
                                                            "taking \"pints\" as the US liquid pint (473.176 mL)"};
    // "hp" also leads to a more specific symbol, hp(I), but unlike "cup" or "pint" it must not
    // produce a note.
    QTest::newRow("horsepower, no note") << words("1 hp W") << 1.0 << "hp(I)" << QStringList{"W"} << "W"
                                         << QStringList();
}

// Checks the rows that must give a request. The fetched "words" hides the helper function of that
// name inside this method.
void TestRequest::reads()
{
    QFETCH(QStringList, words);
    QFETCH(double, number);
    QFETCH(QString, unit);
    QFETCH(QStringList, targets);
    QFETCH(QString, target);
    QFETCH(QStringList, notes);

    const Tallimo::Converter converter;
    Failure failure;
    const std::optional<Request> request = TallimoCli::readRequest(converter, words, &failure);
    // A failed check leaves the method here, so the lines below may dereference the request. The
    // joined messages show why a row was refused.
    QVERIFY2(request, qPrintable(failure.messages.join(QLatin1String("; "))));
    // Compared with == because QCOMPARE allows a small difference between doubles. The sum of 5 ft
    // 11 in, for example, must be exactly 5 * 12 + 11 = 71.
    QVERIFY(request->from.number() == number);
    QCOMPARE(request->from.unit().symbol(), unit);
    QCOMPARE(symbols(request->targets), targets);
    QCOMPARE(request->target, target);
    // There is one name for each target unit. With no target both lists are empty.
    QCOMPARE(request->targetNames.size(), request->targets.size());
    // The whole list is compared, so a row with an empty list also proves that no needless note is
    // given.
    QCOMPARE(TallimoCli::caseNotes(*request), notes);
}

// Each row gives the code, the exit status and the complete messages. The first message states the
// failure; where there is a second, it offers names that are close to the one typed.
void TestRequest::fails_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("messages");

    // The usage status goes with words that are missing, left over or badly joined. The other
    // status goes with words that are in place but do not read, or do not go together.
    const int usage = TallimoCli::ExitUsage;
    const int bad = TallimoCli::ExitBadInput;
    // What is missing or left over.
    QTest::newRow("nothing") << QStringList() << "usage" << usage
                             << QStringList{"expected VALUE UNIT [TARGET]; see --help"};
    // The message quotes the separator that was typed, "to" here and "->" in the next row.
    QTest::newRow("no unit after to") << words("10 km to") << "usage" << usage
                                      << QStringList{"expected a unit after \"to\""};
    QTest::newRow("no unit after arrow") << words("10 km ->") << "usage" << usage
                                         << QStringList{"expected a unit after \"->\""};
    // The message quotes both the word left over and the words that did form a conversion.
    QTest::newRow("left over") << words("10 km mi extra") << "usage" << usage
                               << QStringList{"unexpected \"extra\" after the conversion \"10 km mi\""};
    // Splitting "ft+" at the plus leaves an empty name on the right. That counts as a usage error
    // and not as an unknown unit, and the message quotes the target whole.
    QTest::newRow("empty part after +") << words("10 km ft+") << "usage" << usage
                                        << QStringList{"expected a unit name on each side of \"+\" in \"ft+\""};
    QTest::newRow("empty part before +") << words("10 km +ft") << "usage" << usage
                                         << QStringList{"expected a unit name on each side of \"+\" in \"+ft\""};
    // Numbers and units that do not read.
    QTest::newRow("bad number") << words("abc km") << "bad-number" << bad << QStringList{"not a number: \"abc\""};
    // The text is a well-formed number, but it lies beyond the largest double, about 1.8e308. It
    // has its own code and must not be read as infinity.
    QTest::newRow("out of range") << words("1e999 km mi") << "out-of-range" << bad
                                  << QStringList{"out of range: \"1e999\""};
    // A slip without one obvious fix: the names as close are offered.
    QTest::newRow("unknown unit, with an offer")
        << words("10 yrad mi") << "unknown-unit" << bad
        << QStringList{"unknown unit \"yrad\"",
                       "did you mean \"yard\" (yards, Length), \"rad\" (radians, Angle) or \"grad\" (gradians, Angle)?"};
    // With a separator, the side that does not read is named, not the
    // words around the separator.
    QTest::newRow("unknown target after to")
        << words("1 km to yrad") << "unknown-unit" << bad
        << QStringList{"unknown unit \"yrad\"", "did you mean \"yard\" (yards, Length)?"};
    // No known name is close enough, so the list has a single message and no offer.
    QTest::newRow("unknown target after arrow") << words("1 km -> zorkmid") << "unknown-unit" << bad
                                                << QStringList{"unknown unit \"zorkmid\""};
    // "in" is also the symbol of inches. It has to be taken as the separator here, so that the
    // message names "zorkmid" alone.
    QTest::newRow("unknown target after in, not a word after inches")
        << words("10 km in zorkmid") << "unknown-unit" << bad << QStringList{"unknown unit \"zorkmid\""};
    // The offer for the quantity's unit is not narrowed by the target: angles are listed although
    // mi is a length. For an unknown target it is narrowed, as "1 km to yrad" above offers only
    // the yard.
    QTest::newRow("unknown unit before to")
        << words("1 yrad to mi") << "unknown-unit" << bad
        << QStringList{"unknown unit \"yrad\"",
                       "did you mean \"yard\" (yards, Length), \"rad\" (radians, Angle) or \"grad\" (gradians, Angle)?"};
    // A target of several words after a quantity that reads: what the
    // target is, not a name made of the quantity's unit and the target's
    // first word.
    QTest::newRow("partial target of several words")
        << words("1 km nautical mi") << "unknown-unit" << bad
        << QStringList{"unknown unit \"nautical mi\"", "did you mean \"nautical mile\" (nautical miles, Length)?"};
    // The two words name one known unit, so the failure is about the categories. The message gives
    // symbols and not the words typed.
    QTest::newRow("target of several words, other category")
        << words("1 km square feet") << "cannot-convert" << bad
        << QStringList{"cannot convert km (Length) to ft\u00b2 (Area)"};
    // If only "miles" were taken as the target, "per hour" would be left over and the code would
    // be "usage".
    QTest::newRow("target of several words, other category, not left over")
        << words("1 km miles per hour") << "cannot-convert" << bad
        << QStringList{"cannot convert km (Length) to mph (Speed)"};
    // Only the word that does not read is named, although valid units stand on both sides of it.
    QTest::newRow("unknown word of a sum") << words("5 ft 11 zorkmid cm") << "unknown-unit" << bad
                                           << QStringList{"unknown unit \"zorkmid\""};
    // The quoted conversion includes the separator as typed.
    QTest::newRow("left over after to") << words("10 km to mi extra") << "usage" << usage
                                        << QStringList{"unexpected \"extra\" after the conversion \"10 km to mi\""};
    // Ignoring case, the alias fits megaohms and milliohms, which differ by a factor of 10^9.
    // Neither is chosen; a note, as for "Km", is given only where one unit fits.
    QTest::newRow("alias in another case for two units")
        << words("1 MOHM ohm") << "unknown-unit" << bad
        << QStringList{"unknown unit \"MOHM\"",
                       "did you mean \"M\u03a9\" (megaohms, Resistance) or \"m\u03a9\" (milliohms, Resistance)?"};
    // The word holds one control byte, and the message must show it as the four characters \x01.
    // The z after the escape is no hexadecimal digit, so the escape ends there.
    QTest::newRow("control characters quoted") << words("10 km zzz\x01zzz") << "unknown-unit" << bad
                                               << QStringList{"unknown unit \"zzz\\x01zzz\""};
    // Units that do not go together.
    QTest::newRow("other category") << words("10 km kg") << "cannot-convert" << bad
                                    << QStringList{"cannot convert km (Length) to kg (Mass)"};
    // A second number and unit make a sum, which needs units of one category. This has a code of
    // its own, apart from "cannot-convert".
    QTest::newRow("sum of categories") << words("5 ft 3 kg") << "cannot-add" << bad
                                       << QStringList{"cannot add ft (Length) and kg (Mass)"};
    // The same units as in ft+in, which reads_data() accepts, but with the smaller one first.
    QTest::newRow("mixed target upwards")
        << words("180 cm in+ft") << "bad-target" << bad
        << QStringList{"a mixed result names units of one kind from the largest down, as in ft+in, lb+oz, st+lb "
                       "or h+min+s, not \"in+ft\""};
}

// Checks the rows that must be refused. Messages are compared in full, so a change of their
// wording has to be made in the table too.
void TestRequest::fails()
{
    QFETCH(QStringList, words);
    QFETCH(QString, code);
    QFETCH(int, status);
    QFETCH(QStringList, messages);

    const Tallimo::Converter converter;
    Failure failure;
    const std::optional<Request> request = TallimoCli::readRequest(converter, words, &failure);
    QVERIFY(!request);
    QCOMPARE(failure.code, code);
    QCOMPARE(failure.status, status);
    QCOMPARE(failure.messages, messages);
}

// The message repeats the number as typed and then offers it without grouping and with commas.
// Every row has exactly three digits after the point, the form of a group of thousands.
void TestRequest::ambiguousNumber_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("message");
    QTest::newRow("quantity and target") << words("1.000 km mi")
                                         << "ambiguous number: \"1.000\", where the point also separates "
                                            "thousands: write \"1000\" or \"1,000\"";
    // The sign is kept in both spellings offered.
    QTest::newRow("after to") << words("-12.345 m to ft")
                              << "ambiguous number: \"-12.345\", where the point also separates thousands: write "
                                 "\"-12345\" or \"-12,345\"";
    QTest::newRow("no target") << words("1.000 km")
                               << "ambiguous number: \"1.000\", where the point also separates "
                                  "thousands: write \"1000\" or \"1,000\"";
}

// Where the point separates thousands (German), "1.000" is a thousand or
// one: the converter names both spellings that read one way.
void TestRequest::ambiguousNumber()
{
    QFETCH(QStringList, words);
    QFETCH(QString, message);
    // Set before the converter is made and the words are read, since a default-constructed QLocale
    // takes the default in force at that moment.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Tallimo::Converter converter;
    Failure failure;
    const std::optional<Request> request = TallimoCli::readRequest(converter, words, &failure);
    // Done before the checks, because a failed check returns from the method at once and would
    // leave the German locale to the tests that follow.
    QLocale::setDefault(QLocale::c());
    QVERIFY(!request);
    QCOMPARE(failure.code, QStringLiteral("ambiguous-number"));
    QCOMPARE(failure.status, int(TallimoCli::ExitBadInput));
    QCOMPARE(failure.messages, QStringList{message});
}

namespace
{
// What the converter's arguments were split with before: the words between
// runs of white space as a regular expression finds them.
QStringList splitByExpression(const QString &argument)
{
    // Compiled once, as the test of every character calls this more than two million times.
    // Without the Unicode properties option, \s matches ASCII white space only.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // White space at either end would otherwise add an empty word there.
    return argument.split(space, Qt::SkipEmptyParts);
}
} // namespace

void TestRequest::argumentWords_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("words");

    // A low surrogate with no high one before it, so a string that holds it is not valid UTF-16.
    const QChar stray(0xdcff); // the byte 0xff of an argument that is not UTF-8
    QTest::newRow("one word") << QStringLiteral("km") << QStringList{"km"};
    QTest::newRow("three words") << QStringLiteral("10 km mi") << QStringList{"10", "km", "mi"};
    // A run of mixed white space separates once, and the ends add no words.
    QTest::newRow("runs and ends") << QStringLiteral("  10 \t\n km\r\n") << QStringList{"10", "km"};
    QTest::newRow("vertical tab, form feed") << QStringLiteral("a\vb\fc") << QStringList{"a", "b", "c"};
    // No text gives an empty list, not a list with one empty word.
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("white space only") << QStringLiteral(" \t ") << QStringList();
    // The no-break space is not ASCII and stays inside the word, as do the em space and the next
    // line control in the row below.
    QTest::newRow("no-break space") << QStringLiteral("10\u00a0km") << QStringList{"10\u00a0km"};
    QTest::newRow("em space, next line") << QStringLiteral("10\u2003km\u0085") << QStringList{"10\u2003km\u0085"};
    // One character in two code units, d835 and dd3c. In the right order they are valid text, and
    // the argument splits as usual.
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001d53c m") << QStringList{"\U0001d53c", "m"};
    // The expression does not match in a string that is not valid UTF-16, so the whole argument
    // stays one word with its spaces.
    QTest::newRow("stray byte") << QStringLiteral("10 km") + stray + QStringLiteral(" mi")
                                << QStringList{QStringLiteral("10 km") + stray + QStringLiteral(" mi")};
    // Even the spaces at the ends are kept in this case.
    QTest::newRow("stray byte and spaces") << QStringLiteral(" ") + stray + QStringLiteral(" ")
                                           << QStringList{QStringLiteral(" ") + stray + QStringLiteral(" ")};
    // The unpaired half comes last, after a space where the text could have been split. The whole
    // argument must therefore be known to be valid before a word is cut off.
    QTest::newRow("high surrogate at the end") << QStringLiteral("1 m") + QChar(0xd835)
                                               << QStringList{QStringLiteral("1 m") + QChar(0xd835)};
    // The two halves of the pair above in the wrong order, so neither completes the other.
    QTest::newRow("pair reversed") << QStringLiteral("a ") + QChar(0xdd3c) + QChar(0xd835)
                                   << QStringList{QStringLiteral("a ") + QChar(0xdd3c) + QChar(0xd835)};
}

void TestRequest::argumentWords()
{
    QFETCH(QString, argument);
    QFETCH(QStringList, words);
    QCOMPARE(TallimoCli::argumentWords(argument), words);
    // Ties the table to the expression as well, so an expected value cannot drift away from what
    // the expression gives.
    QCOMPARE(TallimoCli::argumentWords(argument), splitByExpression(argument));
}

// Every character, between two words and alone, splits as with the expression.
void TestRequest::argumentWordsAtEveryCharacter()
{
    for (char32_t c = 0; c <= 0x10ffff; ++c) {
        // The length is given because a single char32_t has no terminator after it. It also makes
        // U+0000 a string of one character and not an empty one.
        const QString character = QString::fromUcs4(&c, 1);
        // Between two letters a space gives two words, while alone it gives none. Another
        // character gives one word in both places.
        for (const QString &argument : {QStringLiteral("a") + character + QStringLiteral("b"), character}) {
            const QStringList words = TallimoCli::argumentWords(argument);
            // The text is put together only on a mismatch, and the first mismatch ends the test.
            // The code point has at least four hexadecimal digits, so a tab would show as U+0009.
            if (words != splitByExpression(argument))
                QFAIL(qPrintable(QStringLiteral("U+%1: %2 words").arg(uint(c), 4, 16, QLatin1Char('0')).arg(words.size())));
        }
    }
}

// The lists are compared in order. The language may be a bare code or a locale name with a
// territory, an encoding or a modifier, which must not affect the lookup.
void TestRequest::connectingWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("French") << "fr" << QStringList{"en", "\u00e0", "vers"};
    // Everything after "pt" is set aside.
    QTest::newRow("a locale name") << "pt_BR.UTF-8" << QStringList{"a", "em", "para"};
    QTest::newRow("a modifier") << "de@euro" << QStringList{"in", "nach", "zu"};
    QTest::newRow("Russian") << "ru_RU" << QStringList{"\u0432", "\u0432\u043e"};
    // A language without an entry gives an empty list.
    QTest::newRow("no entry") << "fi_FI.UTF-8" << QStringList();
    QTest::newRow("no language") << "" << QStringList();
}

void TestRequest::connectingWords()
{
    QFETCH(QString, language);
    // QTEST compares with the named column of the current row, so "words" needs no QFETCH.
    QTEST(TallimoCli::connectingWordsOf(language), "words");
}

void TestRequest::terminalSafe_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain text") << QByteArray("10 kilometers\n") << QByteArray("10 kilometers\n");
    QTest::newRow("tabs and newlines") << QByteArray("a\tb\nc\n") << QByteArray("a\tb\nc\n");
    // The last two characters, U+200D and U+2060, are invisible but must be kept. They lie close
    // to the reordering marks U+200E and U+2066, which are replaced in a row below.
    QTest::newRow("other scripts and signs")
        << QByteArray("10 \xd0\xba\xd0\xbc \xe2\x82\xac \xe2\x80\xb0 \xe2\x80\x8d \xe2\x81\xa0")
        << QByteArray("10 \xd0\xba\xd0\xbc \xe2\x82\xac \xe2\x80\xb0 \xe2\x80\x8d \xe2\x81\xa0");
    // Only the escape and bell bytes are rewritten. The rest of each sequence stays as ordinary
    // text.
    QTest::newRow("escape sequences") << QByteArray("\x1b[2J\x1b]0;title\x07meters")
                                      << QByteArray("\\x1b[2J\\x1b]0;title\\x07meters");
    // The NUL is appended separately, because a QByteArray made from a C string ends at the first
    // NUL.
    QTest::newRow("carriage return, backspace, DEL, NUL")
        << QByteArray("ok\rfake\x08\x7f").append('\0') << QByteArray("ok\\x0dfake\\x08\\x7f\\x00");
    // The bytes c2 9b encode U+009B and are replaced together as one character. The literal is
    // broken before "31m" because the digits would otherwise be read as part of the \x9b escape.
    QTest::newRow("C1 controls") << QByteArray("\xc2\x9b" "31m\xc2\x85\xc2\x80") << QByteArray("\\u{009b}31m\\u{0085}\\u{0080}");
    // These share the lead byte c2 with the C1 controls, but U+00A0 is just past their end at
    // U+009F. The second byte has to decide.
    QTest::newRow("C1 neighbours kept") << QByteArray("\xc2\xa0\xc2\xb5") << QByteArray("\xc2\xa0\xc2\xb5");
    // The literal is broken before "abc", as these letters are hexadecimal digits too.
    QTest::newRow("reordering marks")
        << QByteArray("\xe2\x80\xae" "abc\xe2\x80\x8e\xe2\x80\x8f\xe2\x81\xa6\xe2\x81\xa9")
        << QByteArray("\\u{202e}abc\\u{200e}\\u{200f}\\u{2066}\\u{2069}");
    QTest::newRow("line and paragraph separators") << QByteArray("a\xe2\x80\xa8" "b\xe2\x80\xa9")
                                                   << QByteArray("a\\u{2028}b\\u{2029}");
    // Nothing follows the control, so replacing it must not depend on a later byte.
    QTest::newRow("a control last") << QByteArray("end\x1b") << QByteArray("end\\x1b");
}

void TestRequest::terminalSafe()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, written);
    QCOMPARE(TallimoCli::terminalSafe(text), written);
}

// A QCoreApplication is enough for these tests, so no display is needed. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestRequest)
#include "test_request.moc"
