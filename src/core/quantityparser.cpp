// Reading quantities from text (Converter::parseValue): a number in the C
// locale or the current one, and either the rest of a rendered amount (the
// templates of the current language, prepared once per language) or a unit
// name.

#include "converter_p.h"
#include "localizedstring_p.h"
#include "unit_p.h"

#include <QLocale>
#include <QMutexLocker>

#include <limits>

namespace Tallimo
{

namespace
{
// Stands for the number while templates are rendered: a noncharacter, which
// no translation contains.
constexpr QChar numberMarker(0xFDD0);

// Counts that reach every plural form of the languages gettext knows (one,
// few, many, other, and the forms for 0, 2, the teens and the hundreds).
constexpr long pluralProbes[] = {0, 1, 2, 3, 4, 5, 7, 11, 12, 15, 21, 22, 25, 101, 102, 111};

void addRendering(TemplateIndex &index, const QString &rendered, const Unit &unit)
{
    const int at = rendered.indexOf(numberMarker);
    if (at < 0 || rendered.indexOf(numberMarker, at + 1) >= 0)
        return; // a text without the number, or with it twice, cannot be read back
    QList<Unit> &units = index.units[qMakePair(rendered.left(at), rendered.mid(at + 1))];
    if (!units.contains(unit))
        units.append(unit);
}

struct NumberToken {
    int start = 0;
    int end = 0;
    double number = 0.0;
};

bool isSign(QChar c, const QLocale &locale)
{
    return c == QLatin1Char('-') || c == QLatin1Char('+') || c == QChar(0x2212) || c == locale.negativeSign()
        || c == locale.positiveSign();
}

bool isNegative(QChar c, const QLocale &locale)
{
    return c == QLatin1Char('-') || c == QChar(0x2212) || (c == locale.negativeSign() && c != locale.positiveSign());
}

bool isDecimalPoint(QChar c, const QLocale &locale)
{
    return c == QLatin1Char('.') || c == locale.decimalPoint();
}

bool isExponent(QChar c, const QLocale &locale)
{
    return c == QLatin1Char('e') || c == QLatin1Char('E') || c == locale.exponential();
}

// Reads the longest number starting at `at`: an optional sign, digits with an
// optional decimal point (C or the locale's), an optional exponent, or
// "inf". Digits of any script count; group separators do not.
bool readNumber(const QString &text, int at, int end, const QLocale &locale, NumberToken *token)
{
    int i = at;
    QString plain; // the number in C syntax
    if (i < end && isSign(text.at(i), locale)) {
        if (isNegative(text.at(i), locale))
            plain += QLatin1Char('-');
        ++i;
    }
    if (QStringView(text).mid(i).startsWith(QLatin1String("inf"))) {
        token->start = at;
        token->end = i + 3;
        token->number = plain.isEmpty() ? std::numeric_limits<double>::infinity()
                                        : -std::numeric_limits<double>::infinity();
        return true;
    }
    int digits = 0;
    while (i < end && text.at(i).isDigit()) {
        plain += QLatin1Char(char('0' + text.at(i).digitValue()));
        ++i;
        ++digits;
    }
    if (i + (digits ? 0 : 1) < end && isDecimalPoint(text.at(i), locale)
        && (digits || text.at(i + 1).isDigit())) {
        plain += QLatin1Char('.');
        ++i;
        while (i < end && text.at(i).isDigit()) {
            plain += QLatin1Char(char('0' + text.at(i).digitValue()));
            ++i;
            ++digits;
        }
    }
    if (!digits)
        return false;
    if (i < end && isExponent(text.at(i), locale)) {
        int j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < end && isSign(text.at(j), locale)) {
            exponent += isNegative(text.at(j), locale) ? QLatin1Char('-') : QLatin1Char('+');
            ++j;
        }
        const int firstDigit = j;
        while (j < end && text.at(j).isDigit()) {
            exponent += QLatin1Char(char('0' + text.at(j).digitValue()));
            ++j;
        }
        if (j > firstDigit) { // otherwise the "e" belongs to the unit ("5 em")
            plain += exponent;
            i = j;
        }
    }
    bool ok = false;
    const double number = QLocale::c().toDouble(plain, &ok);
    if (!ok)
        return false;
    token->start = at;
    token->end = i;
    token->number = number;
    return true;
}

QList<NumberToken> numberTokens(const QString &text, int begin, int end, const QLocale &locale)
{
    QList<NumberToken> tokens;
    for (int i = begin; i < end;) {
        NumberToken token;
        if (readNumber(text, i, end, locale, &token)) {
            tokens.append(token);
            i = token.end;
        } else {
            ++i;
        }
    }
    return tokens;
}

int skipSpaces(const QString &text, int at, int end)
{
    while (at < end && text.at(at).isSpace())
        ++at;
    return at;
}

// The run of non-space characters at `at`: what a message quotes as unreadable.
QString word(const QString &text, int at, int end)
{
    int stop = at;
    while (stop < end && !text.at(stop).isSpace())
        ++stop;
    return text.mid(at, stop - at);
}

ParsedValue failure(ParsedValue::Error error, int position, const QString &text)
{
    ParsedValue result;
    result.error = error;
    result.position = position;
    result.text = text;
    return result;
}
} // namespace

QList<Unit> MatchIndex::exact(const QString &name) const
{
    QList<Unit> units;
    const auto same = byFolded.constFind(name.toCaseFolded());
    if (same != byFolded.constEnd()) {
        for (const int i : *same) {
            if (names[i].name == name)
                units.append(names[i].unit);
        }
    }
    return units;
}

std::shared_ptr<const TemplateIndex> ConverterPrivate::templates() const
{
    const QByteArray language = I18n::languageKey();
    QMutexLocker lock(&templatesMutex);
    const auto known = templatesByLanguage.constFind(language);
    if (known != templatesByLanguage.constEnd())
        return *known;

    auto index = std::make_shared<TemplateIndex>();
    const QString marker(numberMarker);
    for (const UnitCategory &category : categories) {
        for (const Unit &unit : category.units()) {
            const UnitPrivate *data = Internal::Access::data(unit);
            if (!unit.isValid())
                continue;
            addRendering(*index, data->realTemplate.subs(marker).toString(), unit);
            for (const long count : pluralProbes)
                addRendering(*index, data->integerTemplate.withCount(count).subs(marker).toString(), unit);
            addRendering(*index, data->symbolTemplate.subs(marker).subs(data->symbol).toString(), unit);
        }
    }
    templatesByLanguage.insert(language, index);
    return index;
}

ParsedValue Converter::parseValue(const QString &text) const
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    const int begin = skipSpaces(text, 0, end);
    if (begin == end)
        return failure(ParsedValue::BadNumber, begin, QString());

    const QLocale locale;
    const QList<NumberToken> tokens = numberTokens(text, begin, end, locale);
    const bool numberFirst = !tokens.isEmpty() && tokens.first().start == begin;

    // A rendered amount: the text around some number is one of the templates.
    if (d) {
        const std::shared_ptr<const TemplateIndex> templates = d->templates();
        for (const NumberToken &token : tokens) {
            const auto found = templates->units.constFind(
                qMakePair(text.mid(begin, token.start - begin), text.mid(token.end, end - token.end)));
            if (found == templates->units.constEnd())
                continue;
            ParsedValue result;
            result.error = ParsedValue::NoError;
            result.candidates = *found;
            if (token.start == begin) {
                const int at = skipSpaces(text, token.end, end);
                for (const Unit &unit : d->matching.exact(text.mid(at, end - at))) {
                    if (!result.candidates.contains(unit))
                        result.candidates.append(unit);
                }
            }
            result.value = Value(token.number, result.candidates.first());
            return result;
        }
    }

    // A number followed by a unit name.
    if (!numberFirst)
        return failure(ParsedValue::BadNumber, begin, word(text, begin, end));
    const NumberToken &number = tokens.first();
    const int at = skipSpaces(text, number.end, end);
    const QString name = text.mid(at, end - at);
    if (name.size() > 1 && (name.at(0) == QLatin1Char('.') || name.at(0) == QLatin1Char(','))
        && name.at(1).isDigit() && at == number.end) {
        // "1,5" where the locale's decimal separator is a point, or the like.
        return failure(ParsedValue::BadNumber, begin, word(text, begin, end));
    }
    const QList<Unit> units = d ? d->matching.exact(name) : QList<Unit>();
    if (units.isEmpty())
        return failure(ParsedValue::BadUnit, at, name);
    ParsedValue result;
    result.error = ParsedValue::NoError;
    result.candidates = units;
    result.value = Value(number.number, units.first());
    return result;
}

} // namespace Tallimo
