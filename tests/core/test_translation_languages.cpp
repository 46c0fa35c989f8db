// The catalogues generated from the CLDR, as the build tree compiles them:
// amounts render with the plural form each language's rules choose, and
// what any shipped language renders reads back as the same value.

#include "support/identifiers.h"

#include <tallimo/converter.h>

#include "core/localizedstring_p.h"
#include "core/mocatalogue_p.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QLocale>
#include <QTest>

#include <clocale>
#include <cstring>
#include <libintl.h>

using namespace Tallimo;

class TestTranslationLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void pluralForms_data();
    void pluralForms();
    void symbolForms_data();
    void symbolForms();
    void ownRenderingFirst_data();
    void ownRenderingFirst();
    void localizedInputReads_data();
    void localizedInputReads();
    void languageFromTheLocale();
    void everyLanguageReadsBack_data();
    void everyLanguageReadsBack();
    void catalogueFileAnswersAsGettext_data();
    void catalogueFileAnswersAsGettext();
    void scopeReadsTheFileGettextReads_data();
    void scopeReadsTheFileGettextReads();
};

static void setLanguage(const QByteArray &language)
{
    qputenv("LANGUAGE", language);
    // gettext keeps its answers until its catalogue counter changes.
    textdomain(textdomain(nullptr));
}

static QStringList shippedLanguages()
{
    return QString::fromUtf8(TALLIMO_LANGUAGES).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

void TestTranslationLanguages::initTestCase()
{
    // gettext ignores LANGUAGE in the plain C locale.
    QVERIFY(std::setlocale(LC_MESSAGES, "C.UTF-8"));
    I18n::setLocaleDirectory(TALLIMO_BUILD_LOCALE_DIR);
    QVERIFY2(shippedLanguages().size() >= 100, TALLIMO_LANGUAGES);
    for (const QString &language : shippedLanguages()) {
        const QString mo = QStringLiteral(TALLIMO_BUILD_LOCALE_DIR "/%1/LC_MESSAGES/tallimo5.mo").arg(language);
        QVERIFY2(QFileInfo::exists(mo), qPrintable(mo));
    }
    // The catalogue's names are those of the language current when it is
    // built: Polish, so that Polish names read as unit names.
    setLanguage("pl");
    QCOMPARE(Converter().category(CurrencyCategory).name(), QStringLiteral("waluta"));
}

void TestTranslationLanguages::cleanup()
{
    setLanguage("pl");
    QLocale::setDefault(QLocale::c());
}

void TestTranslationLanguages::pluralForms_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<double>("amount");
    QTest::addColumn<UnitId>("unit");
    QTest::addColumn<QString>("expected");

    // German: one, other; real amounts take "other".
    QTest::newRow("de one") << QByteArray("de") << 1.0 << Hour << "1 Stunde";
    QTest::newRow("de other") << QByteArray("de") << 2.0 << Hour << "2 Stunden";
    QTest::newRow("de zero") << QByteArray("de") << 0.0 << Hour << "0 Stunden";
    QTest::newRow("de real") << QByteArray("de") << 1.5 << Hour << "1.5 Stunden";
    // French: "one" is 0 and 1.
    QTest::newRow("fr one") << QByteArray("fr") << 1.0 << Kilometer << "1\u00a0kilomètre";
    QTest::newRow("fr zero") << QByteArray("fr") << 0.0 << Kilometer << "0\u00a0kilomètre";
    QTest::newRow("fr other") << QByteArray("fr") << 2.0 << Kilometer << "2\u00a0kilomètres";
    QTest::newRow("fr real") << QByteArray("fr") << 2.5 << Kilometer << "2.5\u00a0kilomètres";
    // Fractions take the form of their category by CLDR's rules: in French
    // and Portuguese "one" holds 0 <= n < 2; in Czech a fraction is "many",
    // which no whole number is, so it takes the form of amounts that are not
    // whole.
    QTest::newRow("fr fraction one") << QByteArray("fr") << 1.5 << Kilometer << "1.5\u00a0kilomètre";
    QTest::newRow("fr fraction below one") << QByteArray("fr") << 0.9144 << Meter << "0.9144\u00a0mètre";
    QTest::newRow("pt fraction one") << QByteArray("pt") << 1.5 << Kilometer << "1.5 quilômetro";
    QTest::newRow("pt fraction other") << QByteArray("pt") << 2.5 << Kilometer << "2.5 quilômetros";
    QTest::newRow("cs fraction many") << QByteArray("cs") << 1.5 << Kilometer << "1.5 kilometru";
    QTest::newRow("cs few") << QByteArray("cs") << 3.0 << Kilometer << "3 kilometry";
    // Polish: one, few, many; real amounts take "other".
    QTest::newRow("pl one") << QByteArray("pl") << 1.0 << Kilometer << "1 kilometr";
    QTest::newRow("pl few") << QByteArray("pl") << 22.0 << Kilometer << "22 kilometry";
    QTest::newRow("pl many") << QByteArray("pl") << 12.0 << Kilometer << "12 kilometrów";
    QTest::newRow("pl many 0") << QByteArray("pl") << 0.0 << Kilometer << "0 kilometrów";
    QTest::newRow("pl other") << QByteArray("pl") << 1.5 << Kilometer << "1.5 kilometra";
    // Russian: one (21 too), few, many (the teens too); "other" for fractions.
    QTest::newRow("ru one") << QByteArray("ru") << 21.0 << Kilometer << "21 километр";
    QTest::newRow("ru few") << QByteArray("ru") << 3.0 << Kilometer << "3 километра";
    QTest::newRow("ru many") << QByteArray("ru") << 11.0 << Kilometer << "11 километров";
    QTest::newRow("ru other") << QByteArray("ru") << 2.5 << Kilometer << "2.5 километра";
    // Arabic, written right to left: zero, one, two, few, many, other. CLDR
    // gives the atmosphere a long name for "one" and "other" only.
    QTest::newRow("ar zero") << QByteArray("ar") << 0.0 << Atmosphere << "0 ض.ج";
    QTest::newRow("ar one") << QByteArray("ar") << 1.0 << Atmosphere << "1 ضغط جوي";
    QTest::newRow("ar two") << QByteArray("ar") << 2.0 << Atmosphere << "2 ض.ج";
    QTest::newRow("ar few") << QByteArray("ar") << 103.0 << Atmosphere << "103 ض.ج";
    QTest::newRow("ar many") << QByteArray("ar") << 11.0 << Atmosphere << "11 ض.ج";
    QTest::newRow("ar other") << QByteArray("ar") << 100.0 << Atmosphere << "100 ضغط جوي";
    QTest::newRow("ar real") << QByteArray("ar") << 2.5 << Kilometer << "2.5 كيلومتر";
    // Arabic and Hebrew write some amounts as one word without the number.
    QTest::newRow("ar one word") << QByteArray("ar") << 1.0 << Hour << "ساعة";
    QTest::newRow("ar two word") << QByteArray("ar") << 2.0 << Meter << "متران";
    QTest::newRow("ar few") << QByteArray("ar") << 3.0 << Meter << "3 أمتار";
    QTest::newRow("he one word") << QByteArray("he") << 1.0 << Hour << "שעה";
    QTest::newRow("he two word") << QByteArray("he") << 2.0 << Hour << "שעתיים";
    QTest::newRow("he two word day") << QByteArray("he") << 2.0 << Day << "יומיים";
    // Hebrew, right to left: the number follows the name in "one".
    QTest::newRow("he one") << QByteArray("he") << 1.0 << Kilometer << "קילומטר 1";
    QTest::newRow("he two") << QByteArray("he") << 2.0 << Kilometer << "2 קילומטרים";
    QTest::newRow("he many") << QByteArray("he") << 20.0 << Kilometer << "20 קילומטרים";
    QTest::newRow("he other") << QByteArray("he") << 3.0 << Kilometer << "3 קילומטרים";
    // Japanese has no plural forms.
    QTest::newRow("ja 1") << QByteArray("ja") << 1.0 << Kilometer << "1 キロメートル";
    QTest::newRow("ja 2") << QByteArray("ja") << 2.0 << Kilometer << "2 キロメートル";
    QTest::newRow("ja real") << QByteArray("ja") << 1.5 << Hour << "1.5 時間";
}

void TestTranslationLanguages::pluralForms()
{
    QFETCH(QByteArray, language);
    QFETCH(double, amount);
    QFETCH(UnitId, unit);
    QFETCH(QString, expected);
    setLanguage(language);
    QCOMPARE(Value(amount, unit).toString(), expected);
}

void TestTranslationLanguages::symbolForms_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<double>("amount");
    QTest::addColumn<UnitId>("unit");
    QTest::addColumn<QString>("expected");

    // Polish writes the pound's symbol by the amount: one, few, many, and
    // the form of fractions.
    QTest::newRow("pl one") << QByteArray("pl") << 1.0 << Pound << "1 funt";
    QTest::newRow("pl few") << QByteArray("pl") << 2.0 << Pound << "2 funty";
    QTest::newRow("pl many") << QByteArray("pl") << 5.0 << Pound << "5 funtów";
    QTest::newRow("pl fraction") << QByteArray("pl") << 1.5 << Pound << "1.5 funta";
    QTest::newRow("uk one") << QByteArray("uk") << 1.0 << Inch << "1 дюйм";
    QTest::newRow("cs one") << QByteArray("cs") << 1.0 << Day << "1 den";
    QTest::newRow("fr one") << QByteArray("fr") << 1.0 << Cup << "1 tasse";
    QTest::newRow("fr other") << QByteArray("fr") << 2.0 << Cup << "2 tasses";
    QTest::newRow("fr fraction one") << QByteArray("fr") << 1.5 << Cup << "1.5 tasse";
    // Chinese writes no space before the symbol.
    QTest::newRow("zh no space") << QByteArray("zh_CN") << 10.0 << Kilometer << "10公里";
    // A symbol that is the same for every amount keeps the symbol template.
    QTest::newRow("pl kilometer") << QByteArray("pl") << 2.0 << Kilometer << "2 km";
    QTest::newRow("de kilometer") << QByteArray("de") << 1.5 << Kilometer << "1.5 km";
}

void TestTranslationLanguages::symbolForms()
{
    QFETCH(QByteArray, language);
    QFETCH(double, amount);
    QFETCH(UnitId, unit);
    QFETCH(QString, expected);
    setLanguage(language);
    const Value value(amount, unit);
    QCOMPARE(value.toSymbolString(), expected);
    // And it reads back.
    const ParsedValue parsed = Converter().parseValue(expected);
    QCOMPARE(parsed.error, ParsedValue::NoError);
    QVERIFY(parsed.candidates.contains(value.unit()));
    QVERIFY(parsed.value.number() == amount);
}

void TestTranslationLanguages::ownRenderingFirst_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<UnitId>("first");
    QTest::addColumn<UnitId>("other");
    // Dutch writes one day by its name and one decagram by its symbol alike:
    // a name comes before a symbol (mass would come first by its category).
    QTest::newRow("nl day by name") << QByteArray("nl") << "1 dag" << Day << Decagram;
}

void TestTranslationLanguages::ownRenderingFirst()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, text);
    QFETCH(UnitId, first);
    QFETCH(UnitId, other);
    setLanguage(language);
    const ParsedValue parsed = Converter().parseValue(text);
    QCOMPARE(parsed.error, ParsedValue::NoError);
    QVERIFY(!parsed.candidates.isEmpty());
    QCOMPARE(parsed.candidates.first().id(), first);
    QCOMPARE(parsed.value.unit().id(), first);
    bool otherIsCandidate = false;
    for (const Unit &unit : parsed.candidates)
        otherIsCandidate = otherIsCandidate || unit.id() == other;
    QVERIFY(otherIsCandidate);
}

void TestTranslationLanguages::localizedInputReads_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("amount");
    QTest::addColumn<UnitId>("unit");
    QTest::newRow("de real") << QByteArray("de") << "de_DE" << "1,5 Kilometer" << 1.5 << Kilometer;
    QTest::newRow("de plural") << QByteArray("de") << "de_DE" << "2 Stunden" << 2.0 << Hour;
    QTest::newRow("pl real") << QByteArray("pl") << "pl_PL" << "1,5 kilometra" << 1.5 << Kilometer;
    QTest::newRow("pl many") << QByteArray("pl") << "pl_PL" << "5 kilometrów" << 5.0 << Kilometer;
    QTest::newRow("pl few") << QByteArray("pl") << "pl_PL" << "22 kilometry" << 22.0 << Kilometer;
    QTest::newRow("ru few") << QByteArray("ru") << "ru_RU" << "3 километра" << 3.0 << Kilometer;
    QTest::newRow("ru real") << QByteArray("ru") << "ru_RU" << "2,5 километра" << 2.5 << Kilometer;
    QTest::newRow("fr fraction one") << QByteArray("fr") << "fr_FR" << "1,5\u00a0kilomètre" << 1.5 << Kilometer;
    // A word that is an amount by itself reads as that amount.
    QTest::newRow("ar two meters") << QByteArray("ar") << "ar_EG" << "متران" << 2.0 << Meter;
    QTest::newRow("ar one hour") << QByteArray("ar") << "ar_EG" << "ساعة" << 1.0 << Hour;
    QTest::newRow("he two hours") << QByteArray("he") << "he_IL" << "שעתיים" << 2.0 << Hour;
    QTest::newRow("he two hours, spaced") << QByteArray("he") << "he_IL" << "  שעתיים " << 2.0 << Hour;
    QTest::newRow("he two days") << QByteArray("he") << "he_IL" << "יומיים" << 2.0 << Day;
}

// Input typed in the language and the locale's number format. (The names
// the catalogue matches are those of the language it was built in, Polish
// here; the rendered forms of every language read at any time.)
void TestTranslationLanguages::localizedInputReads()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, amount);
    QFETCH(UnitId, unit);
    setLanguage(language);
    QLocale::setDefault(QLocale(locale));
    const ParsedValue parsed = Converter().parseValue(text);
    QCOMPARE(parsed.error, ParsedValue::NoError);
    QCOMPARE(parsed.value.unit().id(), unit);
    QVERIFY(parsed.value.number() == amount);
}

// With no LANGUAGE, gettext takes the language from the message locale, as
// a program that calls setlocale(LC_ALL, "") under LC_ALL=pl_PL.UTF-8 does.
void TestTranslationLanguages::languageFromTheLocale()
{
    const QTemporaryDir locales;
    QVERIFY(locales.isValid());
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("pl_PL"), QStringLiteral("-f"),
                                                  QStringLiteral("UTF-8"), locales.filePath(QStringLiteral("pl_PL.UTF-8"))});
    if (!localedef.waitForFinished(60000) || localedef.exitStatus() != QProcess::NormalExit || localedef.exitCode() != 0)
        QSKIP("localedef cannot make the pl_PL.UTF-8 locale here (glibc's locale sources are missing)");
    qputenv("LOCPATH", locales.path().toLocal8Bit());
    qunsetenv("LANGUAGE");
    const bool set = std::setlocale(LC_MESSAGES, "pl_PL.UTF-8") != nullptr;
    textdomain(textdomain(nullptr));
    QLocale::setDefault(QLocale(QStringLiteral("pl_PL")));
    const QString five = Value(5.0, Kilometer).toString();
    const ParsedValue parsed = Converter().parseValue(QStringLiteral("1,5 kilometra"));
    // The message locale's name leads to the catalogue "pl" alone.
    const bool readsFile = I18n::CatalogueScope(I18n::CatalogueScope::ReadCatalogueFile).readsCatalogueFile();
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    qunsetenv("LOCPATH");
    QVERIFY(set);
    QVERIFY(readsFile);
    QCOMPARE(five, QStringLiteral("5 kilometrów"));
    QCOMPARE(parsed.error, ParsedValue::NoError);
    QCOMPARE(parsed.value.unit().id(), Kilometer);
    QVERIFY(parsed.value.number() == 1.5);
}

void TestTranslationLanguages::everyLanguageReadsBack_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Renders a sample of units at amounts that reach every plural form, with
// the language's own digits and separators, and reads each text back.
void TestTranslationLanguages::everyLanguageReadsBack()
{
    QFETCH(QString, language);
    setLanguage(language.toUtf8());
    QLocale::setDefault(QLocale(language.section(QLatin1Char('@'), 0, 0)));
    const Converter converter;
    const UnitId units[] = {Kilometer, Meter, Kilogram, Liter, Second, Hour, Day, Kelvin, Atmosphere,
                            Kilowatt, Megahertz, Byte, Eur};
    const double amounts[] = {0, 1, 2, 3, 5, 11, 21, 22, 100, 101, 1.5, -2.5, 1e-7};
    for (const UnitId id : units) {
        for (const double amount : amounts) {
            const Value value(amount, id);
            if (!value.isValid())
                continue; // a temperature below absolute zero renders nothing
            for (const QString &text : {value.toString(), value.toSymbolString()}) {
                const ParsedValue parsed = converter.parseValue(text);
                const QByteArray what = (text + QLatin1String(" (") + value.unit().description() + QLatin1Char(')'))
                                            .toUtf8();
                QVERIFY2(parsed.error == ParsedValue::NoError, what.constData());
                QVERIFY2(parsed.candidates.contains(value.unit()), what.constData());
                QVERIFY2(parsed.value.number() == amount, what.constData());
            }
        }
    }
}

void TestTranslationLanguages::catalogueFileAnswersAsGettext_data()
{
    everyLanguageReadsBack_data();
}

// Every message of every shipped catalogue, and keys that are in none, have
// the same translation (or the same lack of one) read from the file as
// through gettext.
void TestTranslationLanguages::catalogueFileAnswersAsGettext()
{
    QFETCH(QString, language);
    setLanguage(language.toUtf8());
    const QByteArray path = QByteArray(TALLIMO_BUILD_LOCALE_DIR "/") + language.toUtf8() + "/LC_MESSAGES/tallimo5.mo";
    const std::unique_ptr<I18n::MoCatalogue> catalogue = I18n::MoCatalogue::open(path);
    QVERIFY(catalogue);
    QVERIFY(catalogue->size() > 1);
    for (std::uint32_t i = 0; i < catalogue->size(); ++i) {
        const char *key = catalogue->original(i);
        const char *found = catalogue->find(key);
        QVERIFY2(found == catalogue->translation(i), key);
        QVERIFY2(std::strcmp(found, dgettext(I18n::domain, key)) == 0, key);
    }
    for (const char *missing : {"unit description in lists\004no such unit", "unit description in lists\004",
                                "unit description in lists", "kilometers", "\004", "zzzz"}) {
        QVERIFY2(!catalogue->find(missing), missing);
        QVERIFY2(dgettext(I18n::domain, missing) == missing, missing);
    }
}

void TestTranslationLanguages::scopeReadsTheFileGettextReads_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("readsFile");
    QTest::addColumn<QString>("kilometers");
    QTest::newRow("one language") << QByteArray("de") << true << QStringLiteral("Kilometer");
    QTest::newRow("a territory and codeset without a catalogue") << QByteArray("de_AT.UTF-8") << true
                                                                 << QStringLiteral("Kilometer");
    QTest::newRow("one language, the list ended by C") << QByteArray("de:C:fr") << true << QStringLiteral("Kilometer");
    QTest::newRow("one language named twice") << QByteArray("de::de") << true << QStringLiteral("Kilometer");
    // gettext takes a text it does not find in German from French.
    QTest::newRow("two languages") << QByteArray("de:fr") << false << QStringLiteral("Kilometer");
    QTest::newRow("a language without a catalogue first") << QByteArray("xx:de") << false
                                                          << QStringLiteral("Kilometer");
    // gettext tries "sr" for "sr", and "sr@latin", then "sr", for "sr@latin".
    QTest::newRow("a language that has a variant") << QByteArray("sr") << true << QStringLiteral("километри");
    QTest::newRow("a variant, and its language") << QByteArray("sr@latin") << false << QStringLiteral("kilometri");
    QTest::newRow("no catalogue") << QByteArray("xx") << false << QStringLiteral("kilometers");
}

// Where the scope reads the catalogue file itself, and that its texts are
// gettext's either way.
void TestTranslationLanguages::scopeReadsTheFileGettextReads()
{
    QFETCH(QByteArray, language);
    QFETCH(bool, readsFile);
    QFETCH(QString, kilometers);
    setLanguage(language);
    const QString throughGettext = lumoi18ndcString(I18n::domain, "unit description in lists", "kilometers");
    const I18n::CatalogueScope scope(I18n::CatalogueScope::ReadCatalogueFile);
    QCOMPARE(scope.readsCatalogueFile(), readsFile);
    QCOMPARE(lumoi18ndcString(I18n::domain, "unit description in lists", "kilometers"), kilometers);
    QCOMPARE(throughGettext, kilometers);
    // A scope inside it that goes through gettext, and the outer one again.
    {
        const I18n::CatalogueScope inner;
        QVERIFY(!inner.readsCatalogueFile());
        QCOMPARE(lumoi18ndcString(I18n::domain, "unit description in lists", "kilometers"), kilometers);
    }
    QCOMPARE(lumoi18ndcString(I18n::domain, "unit description in lists", "no such unit"),
             QStringLiteral("no such unit"));
}

QTEST_GUILESS_MAIN(TestTranslationLanguages)
#include "test_translation_languages.moc"
