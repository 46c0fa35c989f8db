#include "request.h"

#include "connectingwords.h"

#include "status.h"
#include "text.h"

#include <tallimo/unitcategory.h>

#include <QLocale>

#include <algorithm>

using namespace Tallimo;

namespace TallimoCli
{
namespace
{
// "did you mean ...?" for a name that matches nothing, or an empty string
// when nothing comes close. Only units of `within` are offered when it is
// not null (a target must be of the quantity's category).
QString suggestion(const Converter &converter, const QString &name, const UnitCategory &within = UnitCategory())
{
    // The few that match as well as the best one: names in another case, or
    // the shortest names that the input begins, or the names fewest letters away.
    constexpr int shown = 3;
    QStringList offers;
    std::optional<UnitMatch> best;
    // The names that come close; but an alias in another case that stands
    // for several units ("MOHM": the megaohm's "MOhm" and the milliohm's
    // "mOhm"), which those names do not hold, offers those units.
    QList<UnitMatch> candidates = converter.findUnits(name, -1, measurementLocale());
    if (candidates.isEmpty() || candidates.first().kind != UnitMatch::OtherCase) {
        const QList<UnitMatch> aliased = converter.lookupUnit(name, measurementLocale());
        if (aliased.size() > 1 && aliased.first().kind == UnitMatch::OtherCase)
            candidates = aliased;
    }
    for (const UnitMatch &match : qAsConst(candidates)) {
        if (!within.isNull() && match.unit.category() != within)
            continue;
        if (best && (best->kind != match.kind || best->distance != match.distance))
            break;
        if (!best)
            best = match;
        offers.append(QStringLiteral("%1 (%2, %3)")
                          .arg(quoted(match.name), match.unit.description(), match.unit.category().name()));
        if (offers.size() == shown)
            break;
    }
    if (offers.isEmpty())
        return QString();
    const QString last = offers.takeLast();
    return QStringLiteral("did you mean %1?")
        .arg(offers.isEmpty() ? last : offers.join(QLatin1String(", ")) + QStringLiteral(" or ") + last);
}

// Whether `name` is written as a unit expression: with an operator, a
// power or a parenthesis, whose reader then says what is wrong with it.
bool writtenAsExpression(const QString &name)
{
    for (const QChar c : name) {
        if (QStringLiteral("/*^()\u00b7\u22c5\u00b2\u00b3\u207b").contains(c))
            return true;
    }
    return false;
}

Failure unknownUnit(const Converter &converter, const QString &name, const UnitCategory &within = UnitCategory())
{
    if (writtenAsExpression(name)) {
        const QString why = converter.unitError(name);
        if (!why.isEmpty()
            && converter.findUnits(name, 1, measurementLocale()).value(0).kind != UnitMatch::OtherCase)
            return Failure{{why}, ExitBadInput, QStringLiteral("unknown-unit"), name};
    }
    Failure failure{{QStringLiteral("unknown unit %1").arg(quoted(name))}, ExitBadInput,
                    QStringLiteral("unknown-unit"), name};
    const QString offer = suggestion(converter, name, within);
    if (!offer.isEmpty())
        failure.messages.append(offer);
    return failure;
}

Failure usageFailure(const QString &message)
{
    return Failure{{message}, ExitUsage, QStringLiteral("usage")};
}

Failure parseFailure(const Converter &converter, const ParsedValue &parsed)
{
    switch (parsed.error) {
    case ParsedValue::BadNumber:
        return Failure{{QStringLiteral("not a number: %1").arg(quoted(parsed.text))}, ExitBadInput,
                       QStringLiteral("bad-number")};
    case ParsedValue::OutOfRange:
        return Failure{{parsed.text.isEmpty() ? QStringLiteral("out of range: the sum is too large")
                                              : QStringLiteral("out of range: %1").arg(quoted(parsed.text))},
                       ExitBadInput, QStringLiteral("out-of-range")};
    case ParsedValue::AmbiguousNumber: {
        // Both spellings that read one way only: without the point, and with
        // the locale's decimal separator in its place.
        QString decimal = parsed.text;
        decimal.replace(QLatin1Char('.'), QLocale().decimalPoint());
        return Failure{{QStringLiteral("ambiguous number: %1, where the point also separates thousands: write %2 or %3")
                            .arg(quoted(parsed.text), quoted(QString(parsed.text).remove(QLatin1Char('.'))),
                                 quoted(decimal))},
                       ExitBadInput, QStringLiteral("ambiguous-number")};
    }
    case ParsedValue::CannotAdd: {
        const Unit a = parsed.candidates.value(0);
        const Unit b = parsed.candidates.value(1);
        return Failure{{QStringLiteral("cannot add %1 (%2) and %3 (%4)")
                            .arg(a.symbol(), a.category().name(), b.symbol(), b.category().name())},
                       ExitBadInput, QStringLiteral("cannot-add")};
    }
    default:
        break;
    }
    if (parsed.text.isEmpty())
        return usageFailure(QStringLiteral("expected VALUE UNIT [TARGET]; see --help"));
    return unknownUnit(converter, parsed.text);
}

// "cannot convert km (Length) to kg (Mass)"; where a unit comes from an
// expression, with the dimensions: "cannot convert km/s (speed, L·T⁻¹) to
// kg (mass, M)", and a word where the two are each other's inverse.
QString cannotConvert(const Converter &converter, const Unit &from, const Unit &to)
{
    const QList<UnitCategory> listed = converter.categories();
    const auto derived = [&listed](const Unit &unit) {
        return !listed.contains(unit.category()) || !unit.category().units().contains(unit);
    };
    if (!derived(from) && !derived(to))
        return QStringLiteral("cannot convert %1 (%2) to %3 (%4)")
            .arg(from.symbol(), from.category().name(), to.symbol(), to.category().name());
    const auto describe = [&listed](const Unit &unit) {
        const QString dimension = unit.dimension().toString();
        return listed.contains(unit.category()) ? unit.category().name().toLower() + QStringLiteral(", ") + dimension
                                                : dimension;
    };
    QString message = QStringLiteral("cannot convert %1 (%2) to %3 (%4)")
                          .arg(from.symbol(), describe(from), to.symbol(), describe(to));
    if (from.dimension() == to.dimension().inverse() && !from.dimension().isDimensionless())
        message += QStringLiteral(": the one is the inverse of the other");
    return message;
}

bool isSeparator(const QString &word)
{
    return connectingWords().contains(word);
}

// Whether the word is the exact name of a unit too ("in", the inch; "a",
// the year in some languages).
bool namesUnit(const Converter &converter, const QString &word)
{
    for (const UnitMatch &match : converter.lookupUnit(word)) {
        if (match.kind == UnitMatch::Exact)
            return true;
    }
    return false;
}

bool isLinear(const Unit &unit)
{
    return unit.toDefault(0.0) == 0.0 && unit.toDefault(2.0) == 2.0 * unit.toDefault(1.0) && unit.toDefault(1.0) > 0;
}

// Finds the target units of a request in the category of one of the units
// the quantity may mean: the first whose category holds every target. A
// quantity that is a sum has its unit already.
bool resolveTarget(const Converter &converter, const QString &text, Request *request, Failure *failure)
{
    const ParsedValue &quantity = request->quantity;
    QStringList parts{text};
    if (text.contains(QLatin1Char('+')) && text.size() > 1
        && converter.lookupUnit(text, measurementLocale()).isEmpty())
        parts = text.split(QLatin1Char('+'));
    QList<QList<UnitMatch>> matches;
    for (QString &part : parts) {
        part = part.trimmed();
        matches.append(converter.lookupUnit(part, measurementLocale()));
    }
    const QList<Unit> sources = quantity.names.size() > 1 ? QList<Unit>{quantity.value.unit()} : quantity.candidates;
    for (const Unit &source : sources) {
        const CategoryId category = source.category().id();
        QList<Unit> units;
        QList<UnitMatch> names;
        for (const QList<UnitMatch> &found : qAsConst(matches)) {
            QList<UnitMatch> here;
            for (const UnitMatch &match : found) {
                if (match.unit.category().id() == category)
                    here.append(match);
            }
            if (here.isEmpty() || (here.first().kind == UnitMatch::OtherCase && here.size() > 1))
                break;
            units.append(here.first().unit);
            names.append(here.first());
        }
        if (units.size() < parts.size())
            continue;
        for (int i = 0; i + 1 < units.size(); ++i) {
            if (!isLinear(units.at(i)) || !isLinear(units.at(i + 1))
                || !(units.at(i).toDefault(1.0) > units.at(i + 1).toDefault(1.0))) {
                *failure = Failure{{QStringLiteral("a mixed result names units of one kind from the largest down, "
                                                   "as in ft+in, lb+oz, st+lb or h+min+s, not %1")
                                        .arg(quoted(text))},
                                   ExitBadInput, QStringLiteral("bad-target")};
                return false;
            }
        }
        request->from = quantity.names.size() > 1 ? quantity.value : Value(quantity.value.number(), source);
        request->targets = units;
        request->targetNames = names;
        request->target = text;
        return true;
    }
    const Unit source = quantity.value.unit();
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i).isEmpty()) {
            *failure =
                usageFailure(QStringLiteral("expected a unit name on each side of \"+\" in %1").arg(quoted(text)));
            return false;
        }
        const QList<UnitMatch> &found = matches.at(i);
        int here = 0; // candidates in the quantity's category
        for (const UnitMatch &match : found)
            here += match.unit.category() == source.category() ? 1 : 0;
        if (here == 1 || (here > 1 && found.first().kind != UnitMatch::OtherCase))
            continue; // this part reads
        if (found.isEmpty() || here > 0 || (found.first().kind == UnitMatch::OtherCase && found.size() > 1)) {
            const UnitCategory within = here > 0 || found.isEmpty() ? source.category() : UnitCategory();
            *failure = unknownUnit(converter, parts.at(i), within);
            return false;
        }
        const Unit elsewhere = found.first().unit;
        *failure = Failure{{cannotConvert(converter, source, elsewhere)}, ExitBadInput, QStringLiteral("cannot-convert")};
        return false;
    }
    *failure = unknownUnit(converter, text, source.category());
    return false;
}

QString joined(const QStringList &words, int from, int to)
{
    return words.mid(from, to - from).join(QLatin1Char(' '));
}

// Why the quantity before the last separator ("to", "in", "->", or a
// connecting word of the language) does not
// read, for words in which no quantity reads at all: "1 foo to m" names
// "foo", not "foo to".
std::optional<Failure> headFailure(const Converter &converter, const QStringList &words)
{
    for (int s = int(words.size()) - 2; s >= 1; --s) {
        if (!isSeparator(words.at(s)))
            continue;
        const ParsedValue head = converter.parseValue(joined(words, 0, s), measurementLocale());
        if (!head.isValid() && !(head.error == ParsedValue::BadUnit && head.text.isEmpty()))
            return parseFailure(converter, head);
    }
    return std::nullopt;
}

// The most words a target unit name has ("British thermal units per hour"
// and a little more).
constexpr int MaxTargetWords = 6;

} // namespace

namespace
{
// The name that a slip in `name` obviously stands for, or an empty string:
// a word of at least four letters, one edit from a name (two for a word of
// eight letters or more), where no other unit is as close and no name
// begins with the word. Digits and signs are no slips: they belong to
// amounts and sums.
QString obviousFix(const Converter &converter, const QString &name)
{
    int letters = 0;
    for (const QChar c : name) {
        if (c.isLetter())
            ++letters;
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-'))
            return QString();
    }
    if (letters < 4 || !converter.lookupUnit(name, measurementLocale()).isEmpty())
        return QString();
    const QList<UnitMatch> candidates = converter.findUnits(name, 2, measurementLocale());
    if (candidates.isEmpty() || candidates.first().kind != UnitMatch::Close)
        return QString();
    const UnitMatch &best = candidates.first();
    if (best.distance > (letters >= 8 ? 2 : 1))
        return QString();
    if (candidates.size() > 1 && candidates.at(1).kind == UnitMatch::Close
        && candidates.at(1).distance == best.distance)
        return QString();
    return best.name;
}

// The words with the run of words that make `name` replaced by `fix`, or no
// words where no run makes it.
QStringList replacedName(const QStringList &words, const QString &name, const QString &fix)
{
    const QStringList nameWords = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i + nameWords.size() <= words.size(); ++i) {
        if (words.mid(i, nameWords.size()) == nameWords)
            return words.mid(0, i) + fix.split(QLatin1Char(' '), Qt::SkipEmptyParts)
                + words.mid(i + nameWords.size());
    }
    return QStringList();
}

std::optional<Request> readWords(const Converter &converter, const QStringList &words, Failure *failure,
                                 bool lookForExtra);
} // namespace

std::optional<Request> readRequest(const Converter &converter, const QStringList &words, Failure *failure)
{
    // A slip in the quantity's unit and one in the target's: two at most.
    constexpr int mostSlips = 2;
    QStringList fixes;
    QStringList read = words;
    for (int slips = 0;; ++slips) {
        std::optional<Request> request = readWords(converter, read, failure, true);
        if (request) {
            request->fixes = fixes;
            return request;
        }
        if (slips == mostSlips || failure->code != QLatin1String("unknown-unit"))
            return std::nullopt;
        const QString fix = obviousFix(converter, failure->unknownName);
        const QStringList fixed = fix.isEmpty() ? QStringList() : replacedName(read, failure->unknownName, fix);
        if (fixed.isEmpty())
            return std::nullopt;
        fixes.append(QStringLiteral("taking %1 as %2").arg(quoted(failure->unknownName), quoted(fix)));
        read = fixed;
    }
}

namespace
{
// Reads the words of one conversion: "10 km mi", "10km mi", "10 km to mi",
// "10 km in mi", "10 km -> mi", "1.5 nautical miles" (no target), "5 ft 11
// in cm", "212 degrees Fahrenheit C", and with the connecting words of the
// language messages are shown in ("3 pieds en mètres" in French). Every
// split of the words into a quantity, an optional connecting word, and a
// target is tried; the one that reads is taken, and a text that reads in
// several ways is refused.
// Without a target reading, the words may be a quantity alone.
// `lookForExtra` also looks for words left over after a conversion that
// reads ("10 km mi extra").
std::optional<Request> readWords(const Converter &converter, const QStringList &words, Failure *failure,
                                 bool lookForExtra)
{
    const int n = int(words.size());
    if (n == 0) {
        *failure = usageFailure(QStringLiteral("expected VALUE UNIT [TARGET]; see --help"));
        return std::nullopt;
    }
    if (n > 1 && isSeparator(words.last()) && words.last() != QLatin1String("in") && !namesUnit(converter, words.last())) {
        *failure = usageFailure(QStringLiteral("expected a unit after %1").arg(quoted(words.last())));
        return std::nullopt;
    }
    QList<Request> readings;
    // Why the target fails after the longest quantity that reads (after its
    // separator, where one follows it), and how many words that quantity has.
    std::optional<Failure> targetFailure;
    int quantityWords = 0;
    bool separated = false;
    std::optional<ParsedValue> lastHead; // the words before the last one
    for (int k = n - 1; k >= 1 && n - k <= MaxTargetWords + 1; --k) {
        Request request;
        request.quantity = converter.parseValue(joined(words, 0, k), measurementLocale());
        if (k == n - 1)
            lastHead = request.quantity;
        if (!request.quantity.isValid())
            continue;
        for (int separator = 0; separator <= 1; ++separator) {
            if (separator && (k + 1 >= n || !isSeparator(words.at(k))))
                continue;
            Failure why;
            if (resolveTarget(converter, joined(words, k + separator, n), &request, &why)) {
                readings.append(request);
            } else if (!quantityWords || quantityWords == k
                       || (why.code == QLatin1String("cannot-convert") && targetFailure->code != why.code)) {
                // A target of another kind outweighs a longer quantity
                // that reads only as units side by side.
                targetFailure = why;
                quantityWords = k;
                separated = separator;
            }
        }
    }
    if (readings.size() > 1) {
        QStringList ways;
        for (const Request &reading : qAsConst(readings).mid(0, 2))
            ways.append(QStringLiteral("%1 to %2").arg(quoted(reading.quantity.value.toSymbolString()),
                                                       quoted(reading.target)));
        *failure = Failure{{QStringLiteral("ambiguous: %1 or %2; quote the unit names").arg(ways.at(0), ways.at(1))},
                           ExitBadInput, QStringLiteral("ambiguous")};
        return std::nullopt;
    }
    if (readings.size() == 1)
        return readings.first();

    const ParsedValue whole = converter.parseValue(words.join(QLatin1Char(' ')), measurementLocale());
    // Units side by side that measure nothing the catalogue has ("10 km
    // kg") are a quantity and a target of another kind, not a product.
    // Nor are they where a quotient follows ("1 s/m km/h" is no
    // s/(m·km)/h): units side by side bind before "/", so such a reading
    // is hardly what was meant.
    const auto measuresNothing = [&converter, &words](const ParsedValue &parsed) {
        const bool quotient = words.size() > 2
            && std::any_of(words.begin() + 1, words.end(), [](const QString &word) {
                   return word.contains(QLatin1Char('/')) || word == QLatin1String("per");
               });
        return quotient || !converter.categories().contains(parsed.value.unit().category());
    };
    if (whole.isValid()
        && !(targetFailure && targetFailure->code == QLatin1String("cannot-convert") && measuresNothing(whole))) {
        // Without a target to choose, a unit its category offers first; an
        // amount as tallimo writes it keeps the unit that writes it so.
        Request request;
        request.quantity = whole;
        request.from = whole.value;
        if (whole.names.size() == 1) {
            for (const Unit &candidate : whole.candidates) {
                if (candidate.category().mostCommonUnits().contains(candidate)) {
                    request.from = Value(whole.value.number(), candidate);
                    break;
                }
            }
        }
        return request;
    }
    // A target that names a unit of another kind: "1 km square feet" is a
    // length to an area, not "1 km" and an unknown "km square".
    if (targetFailure && targetFailure->code == QLatin1String("cannot-convert")) {
        *failure = *targetFailure;
        return std::nullopt;
    }
    // Words left over after a conversion that reads: "10 km mi extra". (Not
    // where the conversion's target is a separator, "in" taken as the inch
    // in "10 km in foo": the words after it are the target that fails.)
    for (int m = n - 1; lookForExtra && m >= 2 && m >= n - 3; --m) {
        if (isSeparator(words.at(m - 1)))
            continue;
        Failure ignored;
        const std::optional<Request> head = readWords(converter, words.mid(0, m), &ignored, false);
        if (head && !head->targets.isEmpty()) {
            *failure = usageFailure(QStringLiteral("unexpected %1 after the conversion %2")
                                        .arg(quoted(joined(words, m, n)), quoted(joined(words, 0, m))));
            return std::nullopt;
        }
    }
    // The target after the longest quantity is what fails where it is the
    // last word, where a separator stands before it ("1 km to mlies"), or
    // where the words before the last one read only by taking that
    // quantity's unit into a longer name ("1 km nautical mlies" is not an
    // unknown "km nautical").
    const auto swallowsQuantity = [&] {
        return lastHead && lastHead->error == ParsedValue::BadUnit && !lastHead->text.isEmpty()
            && lastHead->position < int(joined(words, 0, quantityWords).size());
    };
    if (targetFailure && (quantityWords == n - 1 || separated || swallowsQuantity()))
        *failure = *targetFailure;
    else if (const std::optional<Failure> head = quantityWords ? std::nullopt : headFailure(converter, words))
        *failure = *head;
    else if (lastHead && !(lastHead->error == ParsedValue::BadUnit && lastHead->text.isEmpty()))
        *failure = parseFailure(converter, *lastHead);
    else
        *failure = parseFailure(converter, whole);
    return std::nullopt;
}
} // namespace

// 'taking "Km" as "km" (kilometers)' for each name read in another letter
// case, 'taking "kilometrs" as "kilometers"' for a slip with one obvious
// fix, and 'taking "pint" as the US liquid pint (473.176 mL)' for a name
// whose unit the region decides; each note once.
QStringList caseNotes(const Request &request)
{
    QStringList notes = request.fixes;
    const auto note = [&notes](const QString &text) {
        if (!notes.contains(text))
            notes.append(text);
    };
    for (const UnitMatch &match : request.quantity.names + request.targetNames) {
        if (match.kind == UnitMatch::OtherCase)
            note(QStringLiteral("taking %1 as %2 (%3)")
                     .arg(quoted(match.input), quoted(match.name), match.unit.description()));
        else if (match.kind == UnitMatch::Regional)
            note(QStringLiteral("taking %1 as %2").arg(quoted(match.input), match.meaning));
    }
    return notes;
}

} // namespace TallimoCli
