// The translation layer against a small Polish catalogue compiled for the
// tests: texts rendered when the catalogue is built keep the language of
// that moment, templates follow the language of each output, plural forms
// follow the catalogue's rule, and English stands in for missing entries.

#include "core/localizedstring_p.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"
#include "registry/registry_p.h"

#include <tallimo/converter.h>

#include <QLocale>
#include <QTest>

#include <clocale>
#include <libintl.h>

using namespace Tallimo;

// Drives one process-wide setup through many renderings and readings: initTestCase() points
// gettext at the test catalogues and builds the unit catalogue while Polish is current, and the
// later tests depend on that. The LANGUAGE variable and the default QLocale are shared state; a
// test changes them freely and cleanup() restores Polish and the C locale before the next test or
// data row. Some tests check the message layer directly, others go through Value and Converter,
// and two compare a fast path with the slower one it must agree with.
class TestTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void layer_data();
    void layer();
    void renderIsSubstitution_data();
    void renderIsSubstitution();
    void untranslatedLanguageGivesWay();
    void catalogueTextsKeepTheirLanguage();
    void templatesFollowTheCurrentLanguage();
    void pluralFormsFollowTheLanguage_data();
    void pluralFormsFollowTheLanguage();
    void numbersFollowTheLocale();
    void renderedAmountsReadBack_data();
    void renderedAmountsReadBack();
    void readingFollowsTheCurrentLanguage();
    void templateScanAnswersAsTheIndex_data();
    void templateScanAnswersAsTheIndex();
    void cleanup();
};

// Affects the whole process and lasts until the next call. A language without a catalogue, such as
// "xx", is accepted too and leads to the English source texts.
static void setLanguage(const char *language)
{
    qputenv("LANGUAGE", language);
    // gettext caches translations until its catalogue counter changes; setting
    // the default domain again advances it.
    textdomain(textdomain(nullptr));
}

void TestTranslation::initTestCase()
{
    // gettext ignores LANGUAGE in the plain C locale.
    QVERIFY(std::setlocale(LC_MESSAGES, "C.UTF-8"));
    // The directory has to be set before the Converter below renders the unit names, because those
    // names keep whatever was found at that moment.
    I18n::setLocaleDirectory(TALLIMO_TEST_LOCALE_DIR);
    setLanguage("pl");
    // More than a check: this first use builds the unit catalogue, so its names are Polish for the
    // rest of the run, whatever language a later test sets.
    QCOMPARE(Converter().category(LengthCategory).name(), QStringLiteral("Długość"));
}

// Qt Test calls this after every test function and every data row, even a failed one. Tests such
// as templatesFollowTheCurrentLanguage() compare Polish text without setting a language first, so
// they rely on it.
void TestTranslation::cleanup()
{
    setLanguage("pl");
    QLocale::setDefault(QLocale::c());
}

void TestTranslation::layer_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pl translated") << "pl" << "kilometry";
    QTest::newRow("en source text") << "en" << "kilometers";
    QTest::newRow("unknown language") << "xx" << "kilometers";
}

void TestTranslation::layer()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    setLanguage(language.toLatin1().constData());
    const LumoLocalizedString message = lumoi18ndc(I18n::domain, "unit description in lists", "kilometers");
    QCOMPARE(message.toString(), expected);
    // Untranslated messages, with or without context, render their source text.
    QCOMPARE(lumoi18ndc(I18n::domain, "unit description in lists", "meters").toString(), QStringLiteral("meters"));
    QCOMPARE(lumoi18nd(I18n::domain, "Area").toString(), QStringLiteral("Area"));
    // Substituting never changes the stored message.
    const LumoLocalizedString real = lumoi18ndc(I18n::domain, "amount in units (real)", "%1 meters");
    // Two substitutions on one object show that the first left it alone: had "1.5" replaced the
    // placeholder in place, the next line would find no %1 and still give "1.5 meters".
    QCOMPARE(real.subs(1.5).toString(), QStringLiteral("1.5 meters"));
    QCOMPARE(real.subs(2.5).toString(), QStringLiteral("2.5 meters"));
    QCOMPARE(real.toString(), QStringLiteral("%1 meters"));
    // Arguments fill placeholders by number, whatever their order in the text.
    const LumoLocalizedString swapped = lumoi18ndc(I18n::domain, "test", "%2 before %1");
    // The first call supplies %1 and the second %2, so "a" lands at the end of the text although
    // it was given first.
    QCOMPARE(swapped.subs(QStringLiteral("a")).subs(QStringLiteral("b")).toString(), QStringLiteral("b before a"));
}

// The rows need not be sensible messages. They probe where a hand-written scan of UTF-8 and
// placeholders could part from substitution: repeated or missing numbers, several digits, digits
// outside ASCII, and bytes that are not valid UTF-8.
void TestTranslation::renderIsSubstitution_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << QByteArray("%1 meters");
    QTest::newRow("non-ASCII") << QByteArray("%1 \u00b5m\u00b2 \u00c5ngstr\u00f6m \u03a9");
    // One character of four bytes in UTF-8 that takes two QChars, so neither a byte count nor a
    // character count gives the length of the resulting QString.
    QTest::newRow("outside the BMP") << QByteArray("%1 \xf0\x9f\x98\x80");
    QTest::newRow("swapped") << QByteArray("%2 before %1");
    QTest::newRow("twice") << QByteArray("%1%1");
    QTest::newRow("three times") << QByteArray("%1, %1 and %1 %2");
    QTest::newRow("percent first") << QByteArray("%%1 %");
    QTest::newRow("no argument") << QByteArray("%0 and %3 and %1");
    QTest::newRow("two digits") << QByteArray("%10 and %12");
    QTest::newRow("three digits") << QByteArray("%100 %1234");
    QTest::newRow("non-ASCII digit") << QByteArray("%1\u0663 %\u0661");
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf%1 m");
    QTest::newRow("malformed") << QByteArray("%1 \xff\xc3 m \xe2\x82");
    QTest::newRow("overlong") << QByteArray("%1 \xc0\xaf \xe0\x80\xaf");
    QTest::newRow("surrogate") << QByteArray("%1 \xed\xa0\x80");
    QTest::newRow("no placeholder") << QByteArray("meters");
}

// A unit renders through LumoLocalizedString::render, which must give what
// substituting and rendering the message gives, for any text a catalogue
// might hold.
void TestTranslation::renderIsSubstitution()
{
    QFETCH(QByteArray, text);
    setLanguage("en");
    const LumoLocalizedString real = lumoi18ndc(I18n::domain, "test", text.constData());
    for (const double number : {1.5, 2.0, -0.25, 1e21}) {
        QCOMPARE(real.render(number, 0, 'g', -1, QLatin1Char(' ')),
                 real.subs(number, 0, 'g', -1, QLatin1Char(' ')).toString());
        // A wide field brings padding into the comparison: 1.50 has four characters, so a field of
        // nine leaves five to fill.
        QCOMPARE(real.render(number, 9, 'f', 2, QLatin1Char('*')),
                 real.subs(number, 9, 'f', 2, QLatin1Char('*')).toString());
        QCOMPARE(real.render(number, -7, 'e', 3, QLatin1Char('_'), QStringLiteral("k\u00b5m")),
                 real.subs(number, -7, 'e', 3, QLatin1Char('_')).subs(QStringLiteral("k\u00b5m")).toString());
    }
    const LumoLocalizedString integer =
        lumoi18ndcp(I18n::domain, "test", text.constData(), (text + " (plural)").constData());
    for (const int number : {1, 2, 0, -1, 21})
        QCOMPARE(integer.render(number), integer.subs(number, 0, 10, QLatin1Char(' ')).toString());

    // fillsAs() answers whether filled() gives a text, and only that text.
    const QString arguments[2] = {QStringLiteral("\ufdd0"), QStringLiteral("k\u00b5m")};
    // With a count of 1 only the first argument is offered, so a text containing %2 is also tried
    // with that placeholder unanswered.
    for (const int count : {1, 2}) {
        const QString filled = real.filled(arguments, count);
        QVERIFY(real.fillsAs(arguments, count, filled));
        // Near misses: one character too many, one too few, a different first character, and a
        // null string.
        for (const QString &other : {filled + QLatin1Char(' '), filled.left(filled.size() - 1),
                                     QLatin1Char('x') + filled.mid(1), QString()}) {
            // A variant may happen to equal the filled text, for instance if that already began
            // with "x"; a negative answer would then be wrong to expect.
            if (other != filled)
                QVERIFY2(!real.fillsAs(arguments, count, other), qPrintable(other));
        }
        for (const long plural : {1L, 2L, 0L}) {
            const QString filledPlural = integer.withCount(plural).filled(arguments, count);
            // The plural count goes straight to fillsAs() here, while the expected text came from
            // withCount(); both must choose the same form.
            QVERIFY(integer.fillsAs(plural, arguments, count, filledPlural));
            QVERIFY(!integer.fillsAs(plural, arguments, count, filledPlural + QLatin1Char('s')));
        }
    }
}

void TestTranslation::templateScanAnswersAsTheIndex_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<int>("stride"); // every how many units' texts are read
    QTest::newRow("without a catalogue") << QByteArray("en") << 3;
    QTest::newRow("with a catalogue") << QByteArray("pl") << 61;
}

// The first reads of rendered amounts in a language compare with each
// unit's templates instead of building the index: the answers are the
// index's, for its texts and for texts that differ from them a little.
void TestTranslation::templateScanAnswersAsTheIndex()
{
    QFETCH(QByteArray, language);
    QFETCH(int, stride);
    setLanguage(language.constData());
    const Registry *registry = Registry::instance();
    // Fetched after the language is set, since the index answers for that language's templates.
    // The shared pointer keeps it alive through the loops.
    const std::shared_ptr<const TemplateIndex> index = registry->templateIndex();
    // U+FDD0 is a Unicode noncharacter, so it can mark the place of the number without being
    // mistaken for part of a unit's text.
    const QString marker(QChar(0xfdd0));
    int read = 0;
    int found = 0;
    for (const UnitCategory &category : registry->categories) {
        for (const Unit &unit : category.units()) {
            // The counter advances before validity is tested, so invalid units use up positions as
            // well. With a stride of 61, the units at positions 0, 61, 122 and so on are tried.
            if (read++ % stride != 0 || !unit.isValid())
                continue;
            const UnitPrivate *data = Internal::Access::data(unit);
            const QString markerAndSymbol[2] = {marker, data->symbol};
            // Counts 1 and 5 pick different Polish forms, as in "1 kilometr" and "5 kilometrów".
            // The symbol template takes two arguments, the number's marker first and the symbol
            // second.
            const QStringList renderings{data->realTemplate().filled(&marker, 1),
                                         data->integerTemplate().withCount(1).filled(&marker, 1),
                                         data->integerTemplate().withCount(5).filled(&marker, 1),
                                         data->symbolTemplate().filled(markerAndSymbol, 2)};
            for (const QString &rendering : renderings) {
                for (const QString &text : {rendering, rendering.left(rendering.size() - 1), rendering + QLatin1Char('s'),
                                            rendering + marker, rendering.toUpper()}) {
                    const QList<Unit> expected = index->units(text.constData(), int(text.size()));
                    found += expected.isEmpty() ? 0 : 1;
                    // QList compares element by element, so the scan must return the same units in
                    // the same order as the index, and nothing where the index has nothing.
                    QVERIFY2(registry->scanTemplates(text) == expected, qPrintable(text));
                }
            }
        }
    }
    // Two empty answers also count as equal, so without this the test would pass even if no text
    // had ever matched a unit.
    QVERIFY(found > 0);
}

// The layer remembers that a language has no catalogue; a new LANGUAGE,
// even one set without telling gettext, is looked up again.
void TestTranslation::untranslatedLanguageGivesWay()
{
    const Value value(1.5, QStringLiteral("km"));
    setLanguage("xx");
    QCOMPARE(value.toString(), QStringLiteral("1.5 kilometers"));
    // The repetition matters: the first call meets the missing catalogue, and this one renders
    // after that result has been remembered.
    QCOMPARE(value.toString(), QStringLiteral("1.5 kilometers"));
    // Deliberately bypasses setLanguage(), so gettext's catalogue counter does not move and the
    // layer has to notice the new value itself.
    qputenv("LANGUAGE", "pl");
    QCOMPARE(value.toString(), QStringLiteral("1.5 kilometra"));
}

void TestTranslation::catalogueTextsKeepTheirLanguage()
{
    // The catalogue was built while Polish was current (initTestCase).
    setLanguage("en");
    const UnitCategory length = Converter().category(LengthCategory);
    QCOMPARE(length.name(), QStringLiteral("Długość"));
    QCOMPARE(length.unit(Kilometer).description(), QStringLiteral("kilometry"));
    QVERIFY(length.hasUnit(QStringLiteral("kilometrów")));
    // Kilometer has Polish entries, so its English name was not kept when the catalogue was built,
    // and switching to English now does not add it.
    QVERIFY(!length.hasUnit(QStringLiteral("kilometers")));
    // Entries the catalogue lacks were rendered in English.
    QCOMPARE(length.unit(Meter).description(), QStringLiteral("meters"));
    QCOMPARE(Converter().unit(QStringLiteral("meter")).id(), Meter);
}

void TestTranslation::templatesFollowTheCurrentLanguage()
{
    // The same Value is rendered under three language settings in turn, which shows that it does
    // not hold on to a text from an earlier call.
    const Value value(1.5, QStringLiteral("km"));
    QCOMPARE(value.toString(), QStringLiteral("1.5 kilometra"));
    // The Polish addition after "km" comes from the translated template around the symbol; in
    // English the same value gives plain "1.5 km".
    QCOMPARE(value.toSymbolString(), QStringLiteral("1.5 km (dł.)"));
    setLanguage("en");
    QCOMPARE(value.toString(), QStringLiteral("1.5 kilometers"));
    QCOMPARE(value.toSymbolString(), QStringLiteral("1.5 km"));
    setLanguage("pl");
    QCOMPARE(value.toString(), QStringLiteral("1.5 kilometra"));
}

// Whole amounts use the counted template and its plural forms, even though the number is a double.
// Polish takes the "few" form for numbers ending in 2 to 4 except 12 to 14, so 22 gives
// "kilometry" but 12 gives "kilometrów".
void TestTranslation::pluralFormsFollowTheLanguage_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::newRow("1") << 1.0 << "1 kilometr" << "1 kilometer";
    QTest::newRow("2") << 2.0 << "2 kilometry" << "2 kilometers";
    QTest::newRow("4") << 4.0 << "4 kilometry" << "4 kilometers";
    QTest::newRow("5") << 5.0 << "5 kilometrów" << "5 kilometers";
    QTest::newRow("12") << 12.0 << "12 kilometrów" << "12 kilometers";
    QTest::newRow("22") << 22.0 << "22 kilometry" << "22 kilometers";
    QTest::newRow("0") << 0.0 << "0 kilometrów" << "0 kilometers";
    // The form follows the magnitude. Passed to gettext with its sign, -1 would become a huge
    // unsigned count and select a form other than the singular.
    QTest::newRow("-1") << -1.0 << "-1 kilometr" << "-1 kilometer";
}

void TestTranslation::pluralFormsFollowTheLanguage()
{
    QFETCH(double, number);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    const Value value(number, QStringLiteral("km"));
    QCOMPARE(value.toString(), polish);
    setLanguage("en");
    QCOMPARE(value.toString(), english);
}

void TestTranslation::numbersFollowTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const Value value(1234.5, QStringLiteral("km"));
    // The decimal comma comes from the default QLocale, and no separator is put between the
    // thousands.
    QCOMPARE(value.toString(), QStringLiteral("1234,5 kilometra"));
    // 1234 ends in 34, so it takes the "few" form, like 4 and 22.
    QCOMPARE(Value(1234.0, QStringLiteral("km")).toString(), QStringLiteral("1234 kilometry"));
}

void TestTranslation::renderedAmountsReadBack_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("pl real") << "pl" << 1.5 << "1,5 kilometra" << "1,5 km (dł.)";
    QTest::newRow("pl one") << "pl" << 1.0 << "1 kilometr" << "1 km (dł.)";
    QTest::newRow("pl few") << "pl" << 22.0 << "22 kilometry" << "22 km (dł.)";
    QTest::newRow("pl many") << "pl" << 5.0 << "5 kilometrów" << "5 km (dł.)";
    QTest::newRow("pl negative") << "pl" << -1234.5 << "-1234,5 kilometra" << "-1234,5 km (dł.)";
    // Words follow LANGUAGE and digits follow the default QLocale, independently: English names
    // appear here with a decimal comma, because the test sets a Polish locale for every row.
    QTest::newRow("en real") << "en" << 1.5 << "1,5 kilometers" << "1,5 km";
    QTest::newRow("en one") << "en" << 1.0 << "1 kilometer" << "1 km";
}

// Amounts rendered in Polish, with a Polish locale's decimal comma, read back.
void TestTranslation::renderedAmountsReadBack()
{
    QFETCH(QString, language);
    QFETCH(double, number);
    QFETCH(QString, named);
    QFETCH(QString, symbol);
    setLanguage(language.toLatin1().constData());
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // Built from the unit's identifier rather than a name, so creating the value does not depend
    // on the language under test.
    const Value value(number, Kilometer);
    QCOMPARE(value.toString(), named);
    QCOMPARE(value.toSymbolString(), symbol);
    for (const QString &text : {named, symbol}) {
        const ParsedValue parsed = Converter().parseValue(text);
        QVERIFY2(parsed.isValid(), qPrintable(text));
        QVERIFY2(parsed.value == value, qPrintable(text));
    }
}

// The templates read are those of the language current at each call.
void TestTranslation::readingFollowsTheCurrentLanguage()
{
    // One converter serves all the calls below, so a language fixed when it was constructed would
    // make the English reads fail.
    const Converter converter;
    const QString polish = QStringLiteral("1.5 kilometra");
    QCOMPARE(converter.parseValue(polish).value, Value(1.5, Kilometer));
    setLanguage("en");
    const ParsedValue english = converter.parseValue(polish);
    QCOMPARE(english.error, ParsedValue::BadUnit);
    // The number was read, and the error's text holds only the word that could not be matched.
    // "kilometra" is known through the Polish template alone, so it stops reading once English is
    // current.
    QCOMPARE(english.text, QStringLiteral("kilometra"));
    // This succeeds through the English template: the catalogue's own names are Polish and do not
    // include "kilometers", as catalogueTextsKeepTheirLanguage() checks.
    QCOMPARE(converter.parseValue(QStringLiteral("1.5 kilometers")).value, Value(1.5, Kilometer));
    setLanguage("pl");
    QCOMPARE(converter.parseValue(polish).value, Value(1.5, Kilometer));
}

// Runs the tests under a QCoreApplication, without a display. The class is declared in a source
// file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestTranslation)
#include "test_translation.moc"
