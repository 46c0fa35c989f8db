// The plural rules that the shipped catalogues carry, as the library reads
// and applies them: every sample number that the Unicode CLDR lists for a
// category of the language falls in that category, fractions included; and
// each form's count falls in the form's own category.

#include "core/mocatalogue_p.h"
#include "core/pluralrules_p.h"

#include <QFile>
#include <QHash>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

using namespace Tallimo;
using namespace Tallimo::I18n;

namespace
{
// Where Debian's unicode-cldr-core package puts the file. If it can't be opened, cldrSamples()
// returns an empty hash and the comparison with the CLDR is skipped, not failed.
const QString pluralsFile = QStringLiteral("/usr/share/unicode/cldr/common/supplemental/plurals.xml");

QStringList shippedLanguages()
{
    // The build passes the languages as one string separated by semicolons. Empty parts are
    // dropped, so a trailing semicolon adds no test row without a name.
    return QString::fromUtf8(TALLIMO_LANGUAGES).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// A sample list of CLDR ("0, 2~16, 100, 1000, 10000, …"): every number it
// names, the ranges of whole numbers written out, a range of decimals by its
// ends; numbers in compact notation ("1c6") are left out.
QStringList samples(const QString &list)
{
    QStringList numbers;
    for (QString item : list.split(QLatin1Char(','))) {
        item = item.trimmed();
        // Only plain decimal numbers go on to the operand reader. The ellipsis that ends an open
        // list is dropped in both its spellings, and so is a compact number, whether written with
        // c or e.
        if (item.isEmpty() || item == QStringLiteral("\u2026") || item == QStringLiteral("...")
            || item.contains(QLatin1Char('c')) || item.contains(QLatin1Char('e')))
            continue;
        const int tilde = int(item.indexOf(QLatin1Char('~')));
        if (tilde < 0) {
            numbers.append(item);
            continue;
        }
        // "0.0~1.5" adds just 0.0 and 1.5, because the step between decimals isn't written in the
        // list. The texts are kept as they stand, since 1.0 and 1 can differ in category.
        const QString low = item.left(tilde);
        const QString high = item.mid(tilde + 1);
        if (low.contains(QLatin1Char('.'))) {
            numbers << low << high;
            continue;
        }
        // Both ends are included: "2~16" yields the fifteen numbers from 2 to 16.
        for (qlonglong n = low.toLongLong(); n <= high.toLongLong(); ++n)
            numbers.append(QString::number(n));
    }
    return numbers;
}

// CLDR's cardinal samples: locale -> category -> sample numbers.
QHash<QString, QHash<QByteArray, QStringList>> cldrSamples()
{
    QHash<QString, QHash<QByteArray, QStringList>> result;
    QFile file(pluralsFile);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    bool cardinal = false;
    QStringList locales;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("plurals")) {
            // The flag holds for the elements nested in this one, so the ordinal rules further on
            // add no samples. A missing type counts as cardinal.
            cardinal = xml.attributes().value(QLatin1String("type")) != QLatin1String("ordinal");
        } else if (cardinal && xml.name() == QLatin1String("pluralRules")) {
            // One element can serve several locales, separated by spaces. The list stays in force
            // for the pluralRule elements that follow, up to the next pluralRules.
            locales = xml.attributes().value(QLatin1String("locales")).toString().split(QLatin1Char(' '),
                                                                                      Qt::SkipEmptyParts);
        } else if (cardinal && xml.name() == QLatin1String("pluralRule")) {
            // The attribute has to be read before readElementText(), which moves the reader on to
            // the end tag, where there are no attributes.
            const QByteArray category = xml.attributes().value(QLatin1String("count")).toString().toUtf8();
            const QString text = xml.readElementText();
            QStringList numbers;
            // The text is the condition, then "@integer …" and "@decimal …". Splitting at the at
            // sign puts the condition first, and mid(1) drops it; the first word of each remaining
            // part tells its kind, and the rest is the list.
            for (const QString &part : text.split(QLatin1Char('@')).mid(1)) {
                const QString kind = part.section(QLatin1Char(' '), 0, 0);
                if (kind == QLatin1String("integer") || kind == QLatin1String("decimal"))
                    numbers += samples(part.section(QLatin1Char(' '), 1));
            }
            // The entry is made even when the list is empty, so a category without usable samples
            // still marks the locale as known.
            for (const QString &locale : qAsConst(locales))
                result[locale][category] = numbers;
        }
    }
    return result;
}

// The CLDR locale whose rules a catalogue's language follows.
QString cldrLocale(const QString &language, const QHash<QString, QHash<QByteArray, QStringList>> &known)
{
    // A modifier plays no part in the plural rules, so "ca@valencia" is looked up as "ca".
    const QString plain = language.section(QLatin1Char('@'), 0, 0);
    if (known.contains(plain))
        return plain;
    // The full name is tried first, because a regional variant may have rules of its own. Only
    // when the CLDR doesn't list it is the region cut off: "pt_BR" becomes "pt".
    return plain.section(QLatin1Char('_'), 0, 0);
}

QByteArray headerField(const char *header, const char *name)
{
    // The header is a text of "Name: value" lines. The colon is part of the match, so a name that
    // merely begins like another can't be taken for it. The first match wins, and a missing field
    // gives an empty array.
    for (const QByteArray &line : QByteArray(header).split('\n')) {
        if (line.startsWith(QByteArray(name) + ':'))
            return line.mid(int(qstrlen(name)) + 1).trimmed();
    }
    return QByteArray();
}

// The number is taken as text, not as a double, because the visible digits count: "1" and "1.0"
// would be the same double but have different operands. A text that can't be read gives a string
// that is no category's name, so the comparison fails and shows it.
QByteArray categoryOf(const PluralRules &rules, const QByteArray &number)
{
    PluralOperands operands;
    if (!PluralOperands::read(number, &operands))
        return QByteArrayLiteral("(not a number)");
    return rules.category(operands);
}
} // namespace

// The tests build on each other: operands() checks how a number's text is taken apart, rules()
// applies rule strings written out here to such numbers, and everyLanguageMatchesCldr() does the
// same with the rules in each built catalogue. A failure in an earlier one usually explains those
// in the later ones.
class TestPluralRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operands_data();
    void operands();
    void rules_data();
    void rules();
    void everyLanguageMatchesCldr_data();
    void everyLanguageMatchesCldr();
};

void TestPluralRules::operands_data()
{
    // The columns are the CLDR's operands: n the absolute value, i its whole part, v and w the
    // count of fraction digits with and without trailing zeros, f and t those digits as a whole
    // number, again with and without them.
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<double>("n");
    QTest::addColumn<qlonglong>("i");
    QTest::addColumn<qlonglong>("v");
    QTest::addColumn<qlonglong>("w");
    QTest::addColumn<qlonglong>("f");
    QTest::addColumn<qlonglong>("t");
    QTest::newRow("whole") << QByteArray("5") << 5.0 << 5LL << 0LL << 0LL << 0LL << 0LL;
    QTest::newRow("fraction") << QByteArray("1.5") << 1.5 << 1LL << 1LL << 1LL << 5LL << 5LL;
    // The two digits "50" give v = 2 and f = 50; without the trailing zero, w = 1 and t = 5.
    QTest::newRow("trailing zeros") << QByteArray("1.50") << 1.5 << 1LL << 2LL << 1LL << 50LL << 5LL;
    QTest::newRow("zeros only") << QByteArray("1.00") << 1.0 << 1LL << 2LL << 0LL << 0LL << 0LL;
    // Zeros right after the point count as digits but vanish from the number they form: v is 4
    // while f is 625.
    QTest::newRow("leading zeros") << QByteArray("0.0625") << 0.0625 << 0LL << 4LL << 4LL << 625LL << 625LL;
    QTest::newRow("negative") << QByteArray("-2.3") << 2.3 << 2LL << 1LL << 1LL << 3LL << 3LL;
}

void TestPluralRules::operands()
{
    QFETCH(QByteArray, number);
    PluralOperands o;
    QVERIFY(PluralOperands::read(number, &o));
    QFETCH(double, n);
    // QCOMPARE would compare doubles with a tolerance; this asks for the exact value.
    QVERIFY(o.n == n);
    // QTEST fetches the column by the type of its first argument, so the operands are cast to the
    // type the columns were declared with.
    QTEST(qlonglong(o.i), "i");
    QTEST(qlonglong(o.v), "v");
    QTEST(qlonglong(o.w), "w");
    QTEST(qlonglong(o.f), "f");
    QTEST(qlonglong(o.t), "t");
}

void TestPluralRules::rules_data()
{
    QTest::addColumn<QByteArray>("rules");
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QByteArray>("category");
    const QByteArray french = "one: i = 0,1; many: e = 0 and i != 0 and i % 1000000 = 0 and v = 0 or e != 0..5";
    QTest::newRow("fr 1.5 one") << french << QByteArray("1.5") << QByteArray("one");
    QTest::newRow("fr 0.9144 one") << french << QByteArray("0.9144") << QByteArray("one");
    QTest::newRow("fr 2.5 other") << french << QByteArray("2.5") << QByteArray("other");
    QTest::newRow("fr million many") << french << QByteArray("1000000") << QByteArray("many");
    // The half makes v = 1, which rules out the first alternative of "many", and e is 0 in a
    // number without an exponent, which rules out the second.
    QTest::newRow("fr million and a half other") << french << QByteArray("1000000.5") << QByteArray("other");
    const QByteArray czech = "one: i = 1 and v = 0; few: i = 2..4 and v = 0; many: v != 0";
    QTest::newRow("cs 1 one") << czech << QByteArray("1") << QByteArray("one");
    // i is 1, but the visible zero makes v = 1, so "one" fails and "many" applies.
    QTest::newRow("cs 1.0 many") << czech << QByteArray("1.0") << QByteArray("many");
    QTest::newRow("cs 3 few") << czech << QByteArray("3") << QByteArray("few");
    // No condition holds for 5, and "other" isn't in the rule string: it is what remains when
    // nothing matches.
    QTest::newRow("cs 5 other") << czech << QByteArray("5") << QByteArray("other");
    // A range holds whole values only.
    const QByteArray range = "one: n = 0..1";
    QTest::newRow("n range 0.5") << range << QByteArray("0.5") << QByteArray("other");
    QTest::newRow("n range 1.0") << range << QByteArray("1.0") << QByteArray("one");
    // A modulus of a fraction keeps the fraction (Latvian-style f and v rules too).
    const QByteArray latvian = "zero: n % 10 = 0 or n % 100 = 11..19 or v = 2 and f % 100 = 11..19; "
                               "one: n % 10 = 1 and n % 100 != 11 or v = 2 and f % 10 = 1 and f % 100 != 11 "
                               "or v != 2 and f % 10 = 1";
    // 0.1 % 10 must stay 0.1. Cut to a whole number it would be 0 and match "zero"; instead v = 1
    // and f = 1 lead to the last alternative of "one".
    QTest::newRow("lv 0.1 one") << latvian << QByteArray("0.1") << QByteArray("one");
    QTest::newRow("lv 0.11 zero") << latvian << QByteArray("0.11") << QByteArray("zero");
    QTest::newRow("lv 21 one") << latvian << QByteArray("21") << QByteArray("one");
    QTest::newRow("lv 2.5 other") << latvian << QByteArray("2.5") << QByteArray("other");
}

void TestPluralRules::rules()
{
    QFETCH(QByteArray, rules);
    QFETCH(QByteArray, number);
    PluralRules parsed;
    QVERIFY(PluralRules::parse(rules, &parsed));
    QTEST(categoryOf(parsed, number), "category");
}

void TestPluralRules::everyLanguageMatchesCldr_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestPluralRules::everyLanguageMatchesCldr()
{
    // Static, so that the XML is parsed once and shared by the rows of all languages.
    static const QHash<QString, QHash<QByteArray, QStringList>> cldr = cldrSamples();
    if (cldr.isEmpty())
        QSKIP("the Unicode CLDR's plurals.xml is not installed (Debian: unicode-cldr-core)");
    QFETCH(QString, language);
    const QByteArray path = QByteArray(TALLIMO_BUILD_LOCALE_DIR "/") + language.toUtf8() + "/LC_MESSAGES/tallimo5.mo";
    const std::unique_ptr<MoCatalogue> catalogue = MoCatalogue::open(path);
    QVERIFY(catalogue);
    const char *header = catalogue->find("");
    QVERIFY(header);
    PluralRules rules;
    QVERIFY2(PluralRules::parse(headerField(header, "X-Plural-Rules"), &rules), header);
    const QString locale = cldrLocale(language, cldr);
    // Without this check an unknown locale would have no samples, and the loop below would pass
    // without comparing anything.
    QVERIFY2(cldr.contains(locale), qPrintable(locale));
    const QHash<QByteArray, QStringList> &expected = cldr.value(locale);
    for (auto category = expected.cbegin(); category != expected.cend(); ++category) {
        for (const QString &number : category.value()) {
            const QByteArray found = categoryOf(rules, number.toUtf8());
            QVERIFY2(found == category.key(), qPrintable(QStringLiteral("%1: %2 is %3, not %4")
                                                             .arg(locale, number, QString::fromUtf8(category.key()),
                                                                  QString::fromUtf8(found))));
        }
    }
    // Each form's count is a number of the form's own category.
    const QByteArray forms = headerField(header, "X-Plural-Categories");
    // The field is a list such as "one=1;few=3;other=5": a category, an equals sign and the count
    // that stands for the form. The loop reads each count with the catalogue's own rules and
    // expects the category beside it.
    QVERIFY2(!forms.isEmpty(), header);
    for (const QByteArray &form : forms.split(';')) {
        const int equals = form.indexOf('=');
        const QByteArray category = form.left(equals).trimmed();
        const QByteArray count = form.mid(equals + 1).trimmed();
        QCOMPARE(categoryOf(rules, count), category);
    }
}

QTEST_GUILESS_MAIN(TestPluralRules)
#include "test_plural_rules.moc"
