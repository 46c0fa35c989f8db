// The catalogues' texts against ICU's MeasureFormat, an independent writer
// of the same CLDR data: for common units at amounts that reach the plural
// forms, in the most-used languages, the long texts and the symbol texts
// Tallimo writes equal ICU's (the kind of space aside), and ICU's long
// texts read back as the same unit and number. ICU is a reference here
// only; the library does not use it.
//
// Cells where ICU's own CLDR release writes a text differently from the
// release the catalogues were generated from are listed in knownDifferences
// with the reason, and are not counted. Set TALLIMO_ICU_REPORT to a file
// name to have the figures and every differing cell written there.

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/value.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QLocale>
#include <QTest>

#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/uversion.h>

#include <clocale>

using namespace Tallimo;

namespace
{
struct Language {
    const char *gettext; // the catalogue's name
    const char *icu;     // the ICU locale
};

const Language comparedLanguages[] = {
    {"de", "de"}, {"fr", "fr"}, {"es", "es"}, {"it", "it"}, {"pt", "pt"}, {"nl", "nl"}, {"pl", "pl"},
    {"ru", "ru"}, {"uk", "uk"}, {"cs", "cs"}, {"ar", "ar"}, {"he", "he"}, {"ja", "ja"}, {"zh_CN", "zh"},
    {"ko", "ko"}, {"tr", "tr"}, {"hi", "hi"}, {"fi", "fi"}, {"sv", "sv"},
};

struct CommonUnit {
    const char *icu;  // ICU's identifier
    const char *name; // the catalogue's English name
};

const CommonUnit units[] = {
    {"kilometer", "kilometer"}, {"meter", "meter"}, {"centimeter", "centimeter"}, {"millimeter", "millimeter"},
    {"mile", "mile"}, {"yard", "yard"}, {"foot", "foot"}, {"inch", "inch"}, {"nautical-mile", "nautical mile"},
    {"square-kilometer", "square kilometer"}, {"square-meter", "square meter"}, {"hectare", "hectare"},
    {"acre", "acre"}, {"square-foot", "square foot"}, {"square-mile", "square mile"},
    {"liter", "liter"}, {"milliliter", "milliliter"}, {"cubic-meter", "cubic meter"},
    {"cubic-centimeter", "cubic centimeter"},
    {"kilogram", "kilogram"}, {"gram", "gram"}, {"milligram", "milligram"}, {"pound", "pound"},
    {"ounce", "ounce"}, {"stone", "stone"}, {"tonne", "tonne"},
    {"second", "second"}, {"minute", "minute"}, {"hour", "hour"}, {"day", "day"}, {"week", "week"},
    {"year", "year"}, {"millisecond", "millisecond"},
    {"kilometer-per-hour", "kilometer per hour"}, {"meter-per-second", "meter per second"},
    {"mile-per-hour", "mile per hour"}, {"knot", "knot"},
    {"celsius", "degree Celsius"}, {"fahrenheit", "degree Fahrenheit"}, {"kelvin", "kelvin"},
    {"joule", "joule"}, {"kilojoule", "kilojoule"}, {"calorie", "calorie"}, {"kilowatt-hour", "kilowatt hour"},
    {"watt", "watt"}, {"kilowatt", "kilowatt"}, {"horsepower", "horsepower"},
    {"pascal", "pascal"}, {"hectopascal", "hectopascal"}, {"bar", "bar"}, {"atmosphere", "atmosphere"},
    {"hertz", "hertz"}, {"kilohertz", "kilohertz"}, {"megahertz", "megahertz"},
    {"volt", "volt"}, {"ampere", "ampere"}, {"ohm", "ohm"},
    {"byte", "byte"}, {"kilobyte", "kilobyte"}, {"megabyte", "megabyte"}, {"gigabyte", "gigabyte"},
    {"degree", "degree"}, {"radian", "radian"},
};

// Amounts that reach every plural form of these languages, fractions among them.
const double amounts[] = {0, 1, 2, 3, 5, 11, 12, 21, 22, 100, 101, 0.5, 1.5, 2.5};

// Where ICU's CLDR release writes a cell differently from the one the
// catalogues come from (ICU 72 carries CLDR 42; the catalogues Debian's
// CLDR 41): the language, the ICU unit (null: every unit), the width ("long"
// for the long text and its read-back, "short"; null: both) and the amount
// (negative: every amount), and why. Such cells are listed in the report,
// not counted.
struct KnownDifference {
    const char *language;
    const char *unit;
    const char *width;
    double amount;
    const char *reason;
};

const KnownDifference knownDifferences[] = {
    {"he", nullptr, nullptr, 0.5,
     "CLDR 42 puts Hebrew fractions with a whole part of 0 into \"one\" (i = 0 and v != 0; CLDR 41: \"other\"); "
     "ICU then writes the form for one, some of them without the number"},
    {"he", nullptr, nullptr, 100,
     "CLDR 42 drops Hebrew's \"many\" (20, 30, ... 100): ICU writes \"100 ימים\" where CLDR 41's \"many\" "
     "form is \"100 יום\""},
    {"sv", "mile", nullptr, -1,
     "CLDR 42 writes \"mile\", \"mi\" in Swedish (CLDR 41: \"engelska mil\", \"eng. mil\")"},
    {"sv", "yard", nullptr, -1, "CLDR 42: \"yard\", \"yd\" (CLDR 41: \"engelska yard\", \"eng. yard\")"},
    {"sv", "square-mile", nullptr, -1,
     "CLDR 42: \"kvadratmile\", \"kv.mile\" (CLDR 41: \"engelska kvadratmil\", \"eng.mil²\")"},
    {"sv", "square-foot", "short", -1, "CLDR 42: \"kv.fot\" (CLDR 41: \"kvadratfot\")"},
    {"sv", "mile-per-hour", nullptr, -1, "CLDR 42: \"mile per timme\" (CLDR 41: \"engelska mil per timme\")"},
    {"it", "week", "short", -1, "CLDR 42 abbreviates the week \"sett.\" (CLDR 41 writes \"settimane\")"},
    {"pt", "second", "short", -1, "CLDR 42: \"s\" (CLDR 41: \"seg\")"},
    {"hi", "joule", "short", -1, "CLDR 42 gives Hindi its own short form \"जू॰\" (CLDR 41: \"J\")"},
    {"hi", "kilojoule", "short", -1, "CLDR 42: \"कि॰जू॰\" (CLDR 41: \"kJ\")"},
    {"hi", "tonne", "short", -1, "CLDR 42: \"मी टन\" (CLDR 41: \"मीट्रिक टन\")"},
    // Where CLDR gives two of the catalogue's units one symbol, the catalogue
    // keeps a symbol of its own for one of them, so that its texts read back.
    {"ar", "calorie", "short", -1,
     "CLDR writes the calorie and the food Calorie alike (\"سع\"): the calorie keeps \"cal\""},
    {"zh", "calorie", "short", -1,
     "CLDR writes the calorie and the food Calorie alike (\"卡\"): the calorie keeps \"cal\""},
    {"es", "horsepower", "short", -1,
     "CLDR writes the mechanical horsepower \"CV\", the Spanish symbol of the metric one (caballo de vapor), "
     "which typed input reads as the metric horsepower: the mechanical one keeps \"hp(I)\""},
    {"pl", "horsepower", "short", -1,
     "CLDR writes the mechanical horsepower \"KM\", which it also gives the metric one (koń mechaniczny): "
     "the mechanical one keeps \"hp(I)\""},
    {"ar", "horsepower", "short", -1,
     "CLDR writes the mechanical and the metric horsepower alike (\"حصان\"): the mechanical one keeps \"hp(I)\""},
    {"zh", "horsepower", "short", -1,
     "CLDR writes the mechanical and the metric horsepower alike (\"马力\"): the mechanical one keeps \"hp(I)\""},
};

const KnownDifference *knownDifference(const char *language, const char *unit, const char *width, double amount)
{
    for (const KnownDifference &known : knownDifferences) {
        if (qstrcmp(known.language, language) == 0 && (!known.unit || qstrcmp(known.unit, unit) == 0)
            && (!known.width || qstrcmp(known.width, width) == 0) && (known.amount < 0 || known.amount == amount))
            return &known;
    }
    return nullptr;
}

// Every kind of space as a plain one, and no direction marks.
QString normalised(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QChar(0x200e) || c == QChar(0x200f) || c == QChar(0x061c))
            continue;
        out.append(c.isSpace() || c == QChar(0x202f) || c == QChar(0x00a0) ? QChar(QLatin1Char(' ')) : c);
    }
    return out.simplified();
}

QString icuText(const icu::MeasureFormat &format, const char *unit, double amount)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::MeasureUnit measureUnit = icu::MeasureUnit::forIdentifier(unit, status);
    if (U_FAILURE(status))
        return QString();
    icu::Measure measure(icu::Formattable(amount), measureUnit.clone(), status);
    icu::UnicodeString out;
    icu::FieldPosition position;
    format.formatMeasures(&measure, 1, out, position, status);
    if (U_FAILURE(status))
        return QString();
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

// The catalogue's unit by its English name, as a user's input finds it.
Unit englishUnit(const CommonUnit &unit)
{
    const QList<UnitMatch> matches = Converter().lookupUnit(QString::fromUtf8(unit.name));
    return matches.isEmpty() ? Unit() : matches.first().unit;
}

struct Tally {
    int cells = 0;
    int equal = 0;
    int known = 0;
    double percent() const { return cells ? 100.0 * equal / cells : 100.0; }
};
} // namespace

// Compares one language, the catalogue built in it; writes the percentages
// of equal long texts, symbol texts and read-back, the cells and the known
// differences on one line, then one line for each cell that differs.
int compareLanguage(const QByteArray &name)
{
    const Language *found = nullptr;
    for (const Language &language : comparedLanguages) {
        if (name == language.gettext)
            found = &language;
    }
    if (!found)
        return 2;
    const Language &language = *found;
    // gettext ignores LANGUAGE in the plain C locale.
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8"))
        return 2;
    qputenv("LANGUAGE", language.gettext);
    QLocale::setDefault(QLocale(QString::fromLatin1(language.gettext)));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(language.icu);
    const icu::MeasureFormat wide(locale, UMEASFMT_WIDTH_WIDE, status);
    const icu::MeasureFormat shortFormat(locale, UMEASFMT_WIDTH_SHORT, status);
    if (U_FAILURE(status))
        return 2;

    const Converter converter;
    Tally longTexts, symbols, readBack;
    QStringList differences;
    for (const CommonUnit &unit : units) {
        const Unit ours = englishUnit(unit);
        if (ours.isNull())
            return 3;
        for (const double amount : amounts) {
            const Value value(amount, ours);
            const QString expectedLong = icuText(wide, unit.icu, amount);
            const QString expectedShort = icuText(shortFormat, unit.icu, amount);
            const struct {
                Tally *tally;
                const char *width;
                QString ours;
                QString icu;
            } comparisons[] = {{&longTexts, "long", value.toString(), expectedLong},
                               {&symbols, "short", value.toSymbolString(), expectedShort}};
            for (const auto &c : comparisons) {
                if (c.icu.isEmpty())
                    continue;
                const bool same = normalised(c.ours) == normalised(c.icu);
                if (!same && knownDifference(language.icu, unit.icu, c.width, amount)) {
                    ++c.tally->known;
                    continue;
                }
                ++c.tally->cells;
                if (same)
                    ++c.tally->equal;
                else
                    differences.append(QStringLiteral("  %1 %2 %3 %4: ours \"%5\", ICU \"%6\"")
                                           .arg(QLatin1String(language.gettext), QLatin1String(c.width),
                                                QLatin1String(unit.icu), QString::number(amount), c.ours, c.icu));
            }
            if (expectedLong.isEmpty())
                continue;
            const ParsedValue parsed = converter.parseValue(expectedLong);
            const bool read = parsed.error == ParsedValue::NoError && parsed.candidates.contains(ours)
                && parsed.value.number() == amount;
            if (!read && knownDifference(language.icu, unit.icu, "long", amount)) {
                ++readBack.known;
                continue;
            }
            ++readBack.cells;
            if (read)
                ++readBack.equal;
            else
                differences.append(QStringLiteral("  %1 read %2 %3: \"%4\" is not read back")
                                       .arg(QLatin1String(language.gettext), QLatin1String(unit.icu),
                                            QString::number(amount), expectedLong));
        }
    }
    QTextStream out(stdout);
    out << QString::number(longTexts.percent(), 'f', 2) << ' ' << QString::number(symbols.percent(), 'f', 2) << ' '
        << QString::number(readBack.percent(), 'f', 2) << ' ' << longTexts.cells << ' '
        << (longTexts.known + symbols.known + readBack.known) << '\n';
    for (const QString &line : qAsConst(differences))
        out << line << '\n';
    out.flush();
    return 0;
}

class TestIcuComparison : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void knownDifferencesAreSo();
    void everyLanguage_data();
    void everyLanguage();
    void cleanupTestCase();

private:
    QStringList m_report;
    QStringList m_differences;
};

void TestIcuComparison::initTestCase()
{
    for (const CommonUnit &unit : units)
        QVERIFY2(!englishUnit(unit).isNull(), unit.name);
    m_report.append(QStringLiteral("ICU %1 (CLDR %2) against the catalogues (CLDR 41): %3 units at %4 amounts")
                        .arg(QLatin1String(U_ICU_VERSION),
                             U_ICU_VERSION_MAJOR_NUM == 72 ? QStringLiteral("42")
                                                           : QStringLiteral("of ICU %1").arg(U_ICU_VERSION_MAJOR_NUM))
                        .arg(int(std::size(units)))
                        .arg(int(std::size(amounts))));
    m_report.append(QStringLiteral("language    long   symbols  read back"));
}

void TestIcuComparison::knownDifferencesAreSo()
{
    // Each entry names a language compared and a unit compared.
    for (const KnownDifference &known : knownDifferences) {
        bool language = false;
        for (const Language &compared : comparedLanguages)
            language = language || qstrcmp(compared.icu, known.language) == 0;
        QVERIFY2(language, known.language);
        bool unit = !known.unit;
        for (const CommonUnit &compared : units)
            unit = unit || qstrcmp(compared.icu, known.unit) == 0;
        QVERIFY2(unit, known.unit);
    }
}

void TestIcuComparison::everyLanguage_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(comparedLanguages)); ++i)
        QTest::newRow(comparedLanguages[i].gettext) << i;
}

// The figures of one language, from a process of its own that builds the
// catalogue in that language, as a program started in it does.
void TestIcuComparison::everyLanguage()
{
    QFETCH(int, index);
    const Language &language = comparedLanguages[index];
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALLIMO_ICU_LANGUAGE"), QString::fromLatin1(language.gettext));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                    Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    // The first line: the figures; then the cells that differ.
    const QStringList figures = lines.first().split(QLatin1Char(' '));
    QCOMPARE(figures.size(), 5);
    const double longTexts = figures.at(0).toDouble();
    const double symbols = figures.at(1).toDouble();
    const double readBack = figures.at(2).toDouble();
    m_report.append(QStringLiteral("%1 %2 % %3 % %4 %   (%5 long texts compared; %6 known differences)")
                        .arg(QLatin1String(language.gettext), -8)
                        .arg(longTexts, 6, 'f', 1)
                        .arg(symbols, 6, 'f', 1)
                        .arg(readBack, 6, 'f', 1)
                        .arg(figures.at(3), figures.at(4)));
    m_differences += lines.mid(1);
    const QByteArray what = lines.mid(1, 20).join(QLatin1Char('\n')).toUtf8();
    QVERIFY2(longTexts >= 99.0, what.constData());
    QVERIFY2(symbols >= 97.0, what.constData());
    QVERIFY2(readBack >= 99.5, what.constData());
}

void TestIcuComparison::cleanupTestCase()
{
    const QByteArray path = qgetenv("TALLIMO_ICU_REPORT");
    if (path.isEmpty())
        return;
    m_report.append(QStringLiteral("Known differences, ICU's CLDR against the catalogues' (not counted):"));
    for (const KnownDifference &known : knownDifferences)
        m_report.append(QStringLiteral("  %1 %2 %3%4: %5")
                            .arg(QLatin1String(known.language),
                                 known.unit ? QLatin1String(known.unit) : QLatin1String("every unit"),
                                 known.width ? QLatin1String(known.width) : QLatin1String("long and short"),
                                 known.amount >= 0 ? QStringLiteral(" at %1").arg(known.amount) : QString(),
                                 QString::fromUtf8(known.reason)));
    QFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        file.write(((m_report + QStringList{QStringLiteral("Cells that differ:")} + m_differences)
                        .join(QLatin1Char('\n'))
                    + QLatin1Char('\n'))
                       .toUtf8());
}

int main(int argc, char **argv)
{
    const QByteArray language = qgetenv("TALLIMO_ICU_LANGUAGE");
    if (!language.isEmpty())
        return compareLanguage(language);
    QCoreApplication application(argc, argv);
    TestIcuComparison test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_icu_comparison.moc"
