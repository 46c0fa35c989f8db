// Reading quantities from text (Converter::parseValue): a number in the C
// locale or the current one, and either the rest of a rendered amount (the
// templates of the current language, prepared once per language) or a unit
// name.

#include "registry/registry_p.h"
#include "core/gettext_p.h"
#include "core/localizedstring_p.h"
#include "core/unit_p.h"
#include "registry/regionalnames_p.h"

#include <QLocale>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <typeinfo>

namespace Tallimo
{

namespace
{
// Stands for the number while templates are rendered: a noncharacter, which
// no translation contains.
constexpr QChar numberMarker(0xFDD0);

// Counts that reach every plural form of the languages gettext knows (one,
// few, many, other, and the forms for 0, 2, the teens, the tens as Hebrew
// has them, and the hundreds).
constexpr long pluralProbes[] = {0, 1, 2, 3, 4, 5, 7, 11, 12, 15, 20, 21, 22, 25, 100, 101, 102, 111};

// How many reads of the templates in a language without a catalogue are
// answered by comparing with each unit's templates before the index is
// built: a short run (a command line) reads once or twice, and comparing
// with the source texts costs a small part of rendering them all.
constexpr int scansBeforeIndex = 4;

// Where the number marker is in `text`, or -1 unless it is there once.
int onlyMarker(const QString &text)
{
    const auto at = text.indexOf(numberMarker);
    return at >= 0 && text.indexOf(numberMarker, at + 1) < 0 ? int(at) : -1;
}

// Whether one of the unit's templates renders as `rendered`: the renderings
// that the template index holds for the unit.
bool rendersAs(const UnitPrivate &unit, const QString &marker, const QString &rendered)
{
    if (unit.realTemplate().fillsAs(&marker, 1, rendered))
        return true;
    const LumoLocalizedString integer = unit.integerTemplate();
    const bool twoForms = integer.rendersSourceText();
    for (const long count : pluralProbes) {
        if (twoForms && count > 1)
            break;
        if (integer.fillsAs(count, &marker, 1, rendered))
            return true;
    }
    const QString markerAndSymbol[2] = {marker, unit.symbol};
    return unit.symbolTemplate().fillsAs(markerAndSymbol, 2, rendered);
}

// Puts first, where several units render as one text, the units that
// write `number` as the whole text themselves in the current language: by
// their names first, then by their symbols (Dutch "1 dag" is one day by its
// name and ten grams by the decagram's symbol). The others stay candidates,
// in their order.
void preferOwnRendering(QList<Unit> *units, double number, QStringView text)
{
    QList<Unit> byName;
    QList<Unit> bySymbol;
    QList<Unit> others;
    for (const Unit &unit : qAsConst(*units)) {
        if (unit.toString(number) == text)
            byName.append(unit);
        else if (unit.toSymbolString(number) == text)
            bySymbol.append(unit);
        else
            others.append(unit);
    }
    *units = byName + bySymbol + others;
}

void addRendering(TemplateIndex &index, QString rendered, const Unit &unit)
{
    const int at = onlyMarker(rendered);
    if (at < 0)
        return; // a text without the number, or with it twice, cannot be read back
    index.add(std::move(rendered), at, Internal::Access::data(unit));
}

struct NumberToken {
    int start = 0;
    int end = 0;
    double number = 0.0;
    bool overflow = false; // too large for a double: number is an infinity of its sign
    bool integer = false;  // digits only, after an optional sign
    bool sign = false;     // written with a sign
    bool ambiguous = false; // "1.000" where the point also separates thousands: number is the grouped reading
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

// The locale's thousands separator, unless the application asked for numbers
// without it. Where it is the right single quotation mark (Swiss "1’000"),
// the apostrophe that keyboards type for it counts too.
bool isGroupSeparator(QChar c, const QLocale &locale)
{
    if (locale.numberOptions() & QLocale::RejectGroupSeparator)
        return false;
    const bool typed = c == QLatin1Char('\'') && QChar(0x2019) == locale.groupSeparator();
    return (typed || c == locale.groupSeparator()) && !(c == locale.decimalPoint());
}

// Three digits at `i` and no digit after them: a group after a thousands
// separator.
bool isDigitGroup(const QString &text, int i, int end)
{
    return i + 3 <= end && text.at(i).isDigit() && text.at(i + 1).isDigit() && text.at(i + 2).isDigit()
        && (i + 3 == end || !text.at(i + 3).isDigit());
}

// The length of the exponent mark at `i`: "e" or "E", or the locale's own,
// which may be several characters ("×10^" where Qt 6 writes it); 0 if none.
int exponentLength(const QString &text, int i, int end, const QLocale &locale)
{
    const QChar c = text.at(i);
    if (c == QLatin1Char('e') || c == QLatin1Char('E'))
        return 1;
    const QString own(locale.exponential());
    return !own.isEmpty() && QStringView(text).mid(i, end - i).startsWith(own) ? int(own.size()) : 0;
}

// Marks that set the direction of a number's sign in right-to-left text
// (left-to-right, right-to-left and Arabic letter marks): locales may write
// them around the minus sign, and they carry no meaning for the value.
bool isDirectionMark(QChar c)
{
    return c == QChar(0x200e) || c == QChar(0x200f) || c == QChar(0x061c);
}

int skipDirectionMarks(const QString &text, int i, int end)
{
    while (i < end && isDirectionMark(text.at(i)))
        ++i;
    return i;
}

// The value of a vulgar fraction character ("½", "¾"), or NaN.
double vulgarFraction(QChar c)
{
    switch (c.unicode()) {
    case 0x00bc: return 1.0 / 4;
    case 0x00bd: return 1.0 / 2;
    case 0x00be: return 3.0 / 4;
    case 0x2150: return 1.0 / 7;
    case 0x2151: return 1.0 / 9;
    case 0x2152: return 1.0 / 10;
    case 0x2153: return 1.0 / 3;
    case 0x2154: return 2.0 / 3;
    case 0x2155: return 1.0 / 5;
    case 0x2156: return 2.0 / 5;
    case 0x2157: return 3.0 / 5;
    case 0x2158: return 4.0 / 5;
    case 0x2159: return 1.0 / 6;
    case 0x215a: return 5.0 / 6;
    case 0x215b: return 1.0 / 8;
    case 0x215c: return 3.0 / 8;
    case 0x215d: return 5.0 / 8;
    case 0x215e: return 7.0 / 8;
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

bool isFractionSlash(QChar c)
{
    return c == QLatin1Char('/') || c == QChar(0x2044);
}

// Reads the longest number starting at `at`: an optional sign, digits with an
// optional decimal point (C or the locale's), an optional exponent, or
// "inf". Digits of any script count, and thousands with the locale's
// separator between them (not where the application rejects it). A number too
// large for a double is read as an infinity marked as an overflow; one too
// small, as zero. Each character is looked at once.
bool readNumber(const QString &text, int at, int end, const QLocale &locale, NumberToken *token)
{
    int i = skipDirectionMarks(text, at, end);
    QString plain; // the number in C syntax
    bool sign = false;
    if (i < end && isSign(text.at(i), locale)) {
        if (isNegative(text.at(i), locale))
            plain += QLatin1Char('-');
        sign = true;
        i = skipDirectionMarks(text, i + 1, end);
    }
    if (QStringView(text).mid(i, std::min(3, end - i)) == QLatin1String("inf")) {
        token->start = at;
        token->end = i + 3;
        token->number = plain.isEmpty() ? std::numeric_limits<double>::infinity()
                                        : -std::numeric_limits<double>::infinity();
        token->overflow = false;
        token->integer = false;
        token->sign = sign;
        token->ambiguous = false;
        return true;
    }
    int digits = 0;
    bool integer = true;
    const int firstDigit = i;
    while (i < end && text.at(i).isDigit()) {
        plain += QLatin1Char(char('0' + text.at(i).digitValue()));
        ++i;
        ++digits;
    }
    // Thousands written with the locale's separator ("1,000", "1.000.000"):
    // one to three digits, not led by a zero, then groups of three.
    int groups = 0;
    if (digits >= 1 && digits <= 3 && text.at(firstDigit).digitValue() != 0) {
        while (i + 1 < end && isGroupSeparator(text.at(i), locale) && isDigitGroup(text, i + 1, end)) {
            for (int k = i + 1; k < i + 4; ++k)
                plain += QLatin1Char(char('0' + text.at(k).digitValue()));
            i += 4;
            digits += 3;
            ++groups;
        }
    }
    // After groups only the locale's own decimal separator follows: "1.000.5"
    // is no number where the point separates thousands.
    const auto decimalPointAt = [&](int k) {
        return groups ? text.at(k) == locale.decimalPoint() : isDecimalPoint(text.at(k), locale);
    };
    bool fraction = false;
    if (i + (digits ? 0 : 1) < end && decimalPointAt(i) && (digits || text.at(i + 1).isDigit())) {
        fraction = true;
        plain += QLatin1Char('.');
        integer = false;
        ++i;
        while (i < end && text.at(i).isDigit()) {
            plain += QLatin1Char(char('0' + text.at(i).digitValue()));
            ++i;
            ++digits;
        }
    }
    if (!digits)
        return false;
    const int exponentMark = i < end ? exponentLength(text, i, end, locale) : 0;
    if (exponentMark > 0) {
        int j = skipDirectionMarks(text, i + exponentMark, end);
        QString exponent = QStringLiteral("e");
        if (j < end && isSign(text.at(j), locale)) {
            exponent += isNegative(text.at(j), locale) ? QLatin1Char('-') : QLatin1Char('+');
            j = skipDirectionMarks(text, j + 1, end);
        }
        const int firstExponentDigit = j;
        while (j < end && text.at(j).isDigit()) {
            exponent += QLatin1Char(char('0' + text.at(j).digitValue()));
            ++j;
        }
        if (j > firstExponentDigit) { // otherwise the "e" belongs to the unit ("5 em")
            plain += exponent;
            integer = false;
            i = j;
        }
    }
    bool ok = false;
    double number = QLocale::c().toDouble(plain, &ok);
    token->overflow = false;
    if (!ok) {
        // The syntax is right, so the magnitude is out of range.
        if (std::isinf(number))
            token->overflow = true;
        else
            number = plain.startsWith(QLatin1Char('-')) ? -0.0 : 0.0;
    }
    token->start = at;
    token->end = i;
    token->number = number;
    token->integer = integer;
    token->sign = sign;
    // Where the point separates thousands, one group of three after it reads
    // as a decimal fraction as well: "1.000" is 1000 or 1.
    token->ambiguous = groups == 1 && !fraction && isGroupSeparator(QLatin1Char('.'), locale);
    return true;
}

// Every number of the text, left to right; a failed attempt moves on by one
// character, a number by its length, so the text is read once.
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

// Why a number that reads from `start` to `end` cannot be taken: too large
// for a double, or read two ways; nothing otherwise.
std::optional<ParsedValue> numberFailure(const QString &text, int start, int end, bool overflow, bool ambiguous)
{
    if (!overflow && !ambiguous)
        return std::nullopt;
    return failure(overflow ? ParsedValue::OutOfRange : ParsedValue::AmbiguousNumber, start,
                   text.mid(start, end - start));
}

// An amount: a number, a fraction ("1/2", "½"), or a mixed number
// ("1 1/2", "1½", "1 ½").
struct Amount {
    int start = 0;
    int end = 0;
    double number = 0.0;
    bool overflow = false;
    bool ambiguous = false; // as NumberToken::ambiguous
};

// Reads a denominator: plain digits, not zero.
bool readDenominator(const QString &text, int at, int end, double *denominator, int *stop)
{
    constexpr int mostDigits = 9;
    double value = 0;
    int i = at;
    while (i < end && i - at < mostDigits && text.at(i).isDigit())
        value = value * 10 + text.at(i++).digitValue();
    if (i == at || value == 0 || (i < end && text.at(i).isDigit()))
        return false;
    *denominator = value;
    *stop = i;
    return true;
}

bool readAmount(const QString &text, int at, int end, const QLocale &locale, Amount *amount)
{
    if (at >= end)
        return false;
    const bool withSign = at + 1 < end && isSign(text.at(at), locale);
    const double vulgar = vulgarFraction(text.at(withSign ? at + 1 : at));
    if (!std::isnan(vulgar)) {
        const bool negative = withSign && isNegative(text.at(at), locale);
        *amount = Amount{at, at + (withSign ? 2 : 1), negative ? -vulgar : vulgar, false, false};
        return true;
    }
    NumberToken token;
    if (!readNumber(text, at, end, locale, &token))
        return false;
    *amount = Amount{at, token.end, token.number, token.overflow, token.ambiguous};
    if (!token.integer)
        return true;
    const auto plus = [&](double fraction) {
        return std::signbit(token.number) ? token.number - fraction : token.number + fraction;
    };
    double denominator = 0;
    int stop = 0;
    if (token.end + 1 < end && isFractionSlash(text.at(token.end))
        && readDenominator(text, token.end + 1, end, &denominator, &stop)) {
        amount->number = token.number / denominator;
        amount->end = stop;
        return true;
    }
    const int next = skipSpaces(text, token.end, end);
    if (next == end)
        return true;
    const double part = vulgarFraction(text.at(next));
    if (!std::isnan(part)) {
        amount->number = plus(part);
        amount->end = next + 1;
        return true;
    }
    NumberToken numerator;
    if (next > token.end && text.at(next).isDigit() && readNumber(text, next, end, locale, &numerator)
        && numerator.integer && !numerator.overflow && numerator.end + 1 < end
        && isFractionSlash(text.at(numerator.end))
        && readDenominator(text, numerator.end + 1, end, &denominator, &stop)) {
        amount->number = plus(numerator.number / denominator);
        amount->end = stop;
    }
    return true;
}

// One amount and its unit name.
struct Term {
    Amount amount;
    int name = 0;   // where the name starts
    QString text;   // the name as written
    QList<UnitMatch> matches;
};

// A lookup that names a unit: anything but a name in another letter case
// that several units share.
bool names(const QList<UnitMatch> &matches)
{
    return !matches.isEmpty() && (matches.first().kind != UnitMatch::OtherCase || matches.size() == 1);
}

// Reads the unit name at `at`: the whole rest of the text when it names a
// unit, else the shortest name that another amount follows ("ft" in
// "ft 11 in", "'" in "'11\""), joined to it by spaces or a "+". Sets *next
// to where that amount starts, or to `end`. Names are short, so only the
// first characters are tried: the work does not grow with the text.
bool readName(const MatchIndex &index, const QString &text, int at, int end, const QLocale &locale,
              const QString &region, Term *term, int *next)
{
    const int longest = index.longestName();
    if (end - at <= longest) {
        term->text = text.mid(at, end - at);
        term->matches = index.lookup(term->text, region);
        if (names(term->matches)) {
            *next = end;
            return true;
        }
    }
    int nameEnd = at;
    for (int p = at + 1; p < end; ++p) {
        const QChar before = text.at(p - 1);
        if (!before.isSpace() && before != QLatin1Char('+'))
            nameEnd = p;
        if (nameEnd - at > longest)
            break;
        const QChar c = text.at(p);
        if (before.isDigit() || isDecimalPoint(before, locale)
            || !(c.isDigit() || c == QLatin1Char('+') || isDecimalPoint(c, locale) || !std::isnan(vulgarFraction(c))))
            continue;
        Amount amount;
        if (!readAmount(text, p, end, locale, &amount))
            continue;
        const QString name = text.mid(at, nameEnd - at);
        QList<UnitMatch> matches = index.lookup(name, region);
        if (names(matches)) {
            term->text = name;
            term->matches = matches;
            *next = p;
            return true;
        }
    }
    return false;
}

bool isLinear(const Unit &unit)
{
    const UnitPrivate *data = Internal::Access::data(unit);
    return data && typeid(*data) == typeid(UnitPrivate) && unit.category().id() != CurrencyCategory;
}

ParsedValue cannotAdd(const Term &at, const Unit &first, const Unit &second)
{
    ParsedValue result = failure(ParsedValue::CannotAdd, at.name, at.text);
    result.candidates = {first, second};
    return result;
}

// A sum of amounts of one category, in the unit of the last amount: the
// first unit of each term whose category every term has.
// The category is the lowest CategoryId that every term has a unit of, as
// lookups choose among categories.
ParsedValue addTerms(const MatchIndex &index, QList<Term> terms)
{
    for (Term &term : terms) {
        const auto shared = index.sharedSpellings().constFind(term.text);
        if (shared != index.sharedSpellings().constEnd() && term.matches.first().kind == UnitMatch::Exact) {
            for (const Unit &unit : index.exact(*shared))
                term.matches.append(UnitMatch{unit, *shared, UnitMatch::Alias, 0, term.text, QString()});
        }
    }
    QList<UnitMatch> chosen;
    CategoryId best = InvalidCategory;
    for (const UnitMatch &candidate : terms.first().matches) {
        const CategoryId category = candidate.unit.category().id();
        if (best != InvalidCategory && category >= best)
            continue;
        QList<UnitMatch> reading{candidate};
        for (int i = 1; i < terms.size(); ++i) {
            for (const UnitMatch &match : terms.at(i).matches) {
                if (match.unit.category().id() == category) {
                    reading.append(match);
                    break;
                }
            }
            if (reading.size() == i)
                break;
        }
        if (reading.size() == terms.size()) {
            chosen = reading;
            best = category;
        }
    }
    if (chosen.size() < terms.size()) {
        const Unit first = terms.first().matches.first().unit;
        for (int i = 1; i < terms.size(); ++i) {
            const Unit unit = terms.at(i).matches.first().unit;
            if (unit.category() != first.category())
                return cannotAdd(terms.at(i), first, unit);
        }
        return cannotAdd(terms.at(1), first, terms.at(1).matches.first().unit);
    }
    for (int i = 0; i < chosen.size(); ++i) {
        if (!isLinear(chosen.at(i).unit)) {
            const int other = i == 0 ? 1 : 0;
            return cannotAdd(terms.at(i), chosen.at(std::min(i, other)).unit, chosen.at(std::max(i, other)).unit);
        }
    }
    // A minus sign on the first amount negates the whole sum: "-1 h 30 min".
    const bool negative = std::signbit(terms.first().amount.number);
    const UnitPrivate *to = Internal::Access::data(chosen.last().unit);
    double total = 0;
    for (int i = 0; i < terms.size(); ++i) {
        double number = terms.at(i).amount.number;
        if (i > 0 && negative)
            number = -number;
        if (i + 1 < terms.size())
            number = to->fromDefault(Internal::Access::data(chosen.at(i).unit)->toDefault(number));
        total += number;
    }
    if (!std::isfinite(total))
        return failure(ParsedValue::OutOfRange, terms.first().amount.start, QString());
    ParsedValue result;
    result.error = ParsedValue::NoError;
    result.value = Value(total, chosen.last().unit);
    result.candidates = {chosen.last().unit};
    result.names = chosen;
    return result;
}

// What one amount in the unit of `matches` (a lookup that names() a unit)
// reads as: the first match's unit, with the others as candidates.
ParsedValue singleAmount(double number, const QList<UnitMatch> &matches)
{
    ParsedValue result;
    result.error = ParsedValue::NoError;
    for (const UnitMatch &match : matches)
        result.candidates.append(match.unit);
    result.names = {matches.first()};
    result.value = Value(number, result.candidates.first());
    return result;
}

// A price: a currency written before its amount, as prices are written
// ("$100", "€ 50", "CHF 100", "usd 20"). Only a currency's name may stand
// there, and nothing may follow the amount; otherwise nothing is read. A
// text that starts with an amount ("-5", ".5 km") is no price, and is not
// looked up: a lookup of what is not a unit's name builds the matching
// tables.
std::optional<ParsedValue> readPrice(const MatchIndex &matching, const QString &text, int begin, int end,
                                     const QLocale &locale, const QString &region)
{
    Amount leading;
    if (readAmount(text, begin, end, locale, &leading))
        return std::nullopt;
    // Currency symbols and codes are short: the amount starts within a few
    // characters, and only a currency's name can end where it starts.
    constexpr int longestPrefix = 8;
    for (int at = begin + 1; at < end && at - begin <= longestPrefix; ++at) {
        Amount amount;
        if (text.at(at - 1).isDigit() || !readAmount(text, at, end, locale, &amount))
            continue;
        if (skipSpaces(text, amount.end, end) != end)
            return std::nullopt;
        int nameEnd = at;
        while (nameEnd > begin && text.at(nameEnd - 1).isSpace())
            --nameEnd;
        QList<UnitMatch> matches;
        for (const UnitMatch &match : matching.lookup(text.mid(begin, nameEnd - begin), region)) {
            if (match.unit.category().id() == CurrencyCategory)
                matches.append(match);
        }
        if (!names(matches))
            return std::nullopt;
        if (std::optional<ParsedValue> bad =
                numberFailure(text, amount.start, amount.end, amount.overflow, amount.ambiguous))
            return bad;
        return singleAmount(amount.number, matches);
    }
    return std::nullopt;
}
} // namespace

std::shared_ptr<const TemplateIndex> Registry::templates() const
{
    return templates(true);
}

std::shared_ptr<const TemplateIndex> Registry::templateIndex() const
{
    return templates(false);
}

std::shared_ptr<const TemplateIndex> Registry::templates(bool mayScan) const
{
    const QByteArray language = I18n::languageKey();
    QMutexLocker lock(&templatesMutex);
    const auto known = templatesByLanguage.constFind(language);
    if (known != templatesByLanguage.constEnd())
        return *known;
    if (mayScan) {
        int &scans = templateScans[language];
        if (scans < scansBeforeIndex) {
            const I18n::CatalogueScope catalogue;
            if (I18n::Gettext::noCatalogueInScope()) {
                ++scans;
                return nullptr;
            }
        }
    }
    return indexTemplates(language);
}

std::shared_ptr<const TemplateIndex> Registry::indexTemplates(const QByteArray &language) const
{
    auto index = std::make_shared<TemplateIndex>();
    const QString marker(numberMarker);
    // Some 2000 texts are rendered while the language cannot change: one
    // catalogue probe for all of them. A unit's texts that render alike (most
    // plural probes give a form already seen) are indexed once.
    const I18n::CatalogueScope catalogue;
    for (const UnitCategory &category : categories) {
        for (const Unit &unit : Internal::Access::data(category)->units) {
            const UnitPrivate *data = Internal::Access::data(unit);
            if (!unit.isValid())
                continue;
            addRendering(*index, data->realTemplate().filled(&marker, 1), unit);
            // Rendered from its source text, a message has two forms: the
            // singular for one, the plural for any other count.
            const LumoLocalizedString integer = data->integerTemplate();
            const bool twoForms = integer.rendersSourceText();
            for (const long count : pluralProbes) {
                if (twoForms && count > 1)
                    break;
                QString rendered = integer.withCount(count).filled(&marker, 1);
                if (!rendered.contains(numberMarker) && !rendered.isEmpty())
                    index->addWordAmount(rendered, count, Internal::Access::data(unit));
                else
                    addRendering(*index, std::move(rendered), unit);
            }
            const QString markerAndSymbol[2] = {marker, data->symbol};
            addRendering(*index, data->symbolTemplate().filled(markerAndSymbol, 2), unit);
            // The amounts with the symbol where the language writes them by
            // the amount.
            const LumoLocalizedString symbolForms = data->symbolIntegerForms();
            for (const long count : pluralProbes) {
                if (twoForms && count > 1)
                    break;
                if (!symbolForms.isTranslated(count))
                    continue;
                QString rendered = symbolForms.withCount(count).filled(&marker, 1);
                if (!rendered.contains(numberMarker) && !rendered.isEmpty())
                    index->addWordAmount(rendered, count, Internal::Access::data(unit));
                else
                    addRendering(*index, std::move(rendered), unit);
            }
            const LumoLocalizedString symbolReal = data->symbolRealForm();
            if (symbolReal.isTranslated())
                addRendering(*index, symbolReal.filled(&marker, 1), unit);
        }
    }
    templatesByLanguage.insert(language, index);
    return index;
}

QList<Unit> Registry::scanTemplates(const QString &rendered) const
{
    QList<Unit> found;
    if (onlyMarker(rendered) < 0)
        return found; // the index holds no text without the number or with it twice
    const QString marker(numberMarker);
    const I18n::CatalogueScope catalogue;
    for (const UnitCategory &category : categories) {
        for (const Unit &unit : Internal::Access::data(category)->units) {
            if (unit.isValid() && rendersAs(*Internal::Access::data(unit), marker, rendered))
                found.append(unit);
        }
    }
    return found;
}

ParsedValue Converter::parseValue(const QString &text) const
{
    return parseValue(text, QLocale());
}

ParsedValue Converter::parseValue(const QString &text, const QLocale &regionLocale) const
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    const int begin = skipSpaces(text, 0, end);
    if (begin == end)
        return failure(ParsedValue::BadNumber, begin, QString());

    const QLocale locale;
    const QString region = RegionalNames::regionOf(regionLocale);

    // A rendered amount: the text around some number is one of the templates.
    // Not where the text is an amount and a customary name whose unit the
    // region decides ("2 pt", "3 cups", "1 hp"): the name is read below.
    const auto namesRegionalUnit = [&](const NumberToken &token) {
        if (token.start != begin)
            return false;
        const int at = skipSpaces(text, token.end, end);
        return RegionalNames::holds(text.mid(at, end - at));
    };
    if (d) {
        std::shared_ptr<const TemplateIndex> templates = d->templates();
        // Or a word that is an amount by itself ("שעתיים", two hours).
        if (templates) {
            const QList<QPair<Unit, long>> words = templates->wordAmounts(QStringView(text).mid(begin, end - begin));
            if (!words.isEmpty()) {
                ParsedValue result;
                result.error = ParsedValue::NoError;
                for (const auto &word : words) {
                    if (word.second == words.first().second)
                        result.candidates.append(word.first);
                }
                result.value = Value(double(words.first().second), result.candidates.first());
                return result;
            }
        }
        bool scanned = false;
        for (const NumberToken &token : numberTokens(text, begin, end, locale)) {
            // A scan reads every unit's templates: past the first number the
            // index costs less, and bounds where a template's number can be.
            if (!templates && scanned)
                templates = d->templateIndex();
            if (templates && token.start - begin > templates->longestBefore)
                break;
            if (templates && end - token.end > templates->longestAfter)
                continue;
            if (namesRegionalUnit(token))
                continue;
            // The text with the number as the marker, as the templates were rendered.
            QString rendered;
            rendered.reserve(token.start - begin + 1 + end - token.end);
            rendered.append(text.constData() + begin, token.start - begin);
            rendered.append(numberMarker);
            rendered.append(text.constData() + token.end, end - token.end);
            scanned = !templates;
            QList<Unit> found = templates ? templates->units(rendered.constData(), int(rendered.size()))
                                          : d->scanTemplates(rendered);
            if (found.isEmpty())
                continue;
            if (std::optional<ParsedValue> bad =
                    numberFailure(text, token.start, token.end, token.overflow, token.ambiguous))
                return *std::move(bad);
            ParsedValue result;
            result.error = ParsedValue::NoError;
            result.candidates = std::move(found);
            if (result.candidates.size() > 1)
                preferOwnRendering(&result.candidates, token.number, QStringView(text).mid(begin, end - begin));
            if (token.start == begin) {
                const int at = skipSpaces(text, token.end, end);
                const QString name = text.mid(at, end - at);
                for (const Unit &unit : d->matching.exact(name) + d->matching.secondMeanings(name)) {
                    if (!result.candidates.contains(unit))
                        result.candidates.append(unit);
                }
            }
            result.value = Value(token.number, result.candidates.first());
            return result;
        }
    }

    if (d) {
        if (std::optional<ParsedValue> price = readPrice(d->matching, text, begin, end, locale, region))
            return *std::move(price);
    }

    // Amounts, each followed by a unit name.
    QList<Term> terms;
    for (int at = begin; at < end;) {
        Term term;
        if (!readAmount(text, at, end, locale, &term.amount))
            return failure(ParsedValue::BadNumber, begin, word(text, begin, end));
        term.name = skipSpaces(text, term.amount.end, end);
        if (terms.isEmpty() && end - term.name > 1
            && (text.at(term.name) == QLatin1Char('.') || text.at(term.name) == QLatin1Char(','))
            && text.at(term.name + 1).isDigit() && term.name == term.amount.end) {
            // "1,5" where the locale's decimal separator is a point, or the like.
            return failure(ParsedValue::BadNumber, begin, word(text, begin, end));
        }
        if (std::optional<ParsedValue> bad = numberFailure(text, term.amount.start, term.amount.end,
                                                           term.amount.overflow, term.amount.ambiguous))
            return *std::move(bad);
        int next = end;
        if (!d || term.name == end || !readName(d->matching, text, term.name, end, locale, region, &term, &next))
            return failure(ParsedValue::BadUnit, term.name, text.mid(term.name, end - term.name));
        terms.append(term);
        at = next;
    }
    if (terms.size() > 1)
        return addTerms(d->matching, terms);

    return singleAmount(terms.first().amount.number, terms.first().matches);
}

} // namespace Tallimo
