/*
 * Picks the plural category of a number from the digits it is written with, by conditions read
 * from text. PluralRules::parse() splits such a text into rules, alternatives and relations, with
 * readRelation() for the innermost piece. PluralOperands::readLocalized() reduces a locale's
 * number to ASCII and hands it to read(), which fills the operands. category() then tests the
 * rules in their order against those operands through holds(). Both sides read their integers with
 * readInteger(), so the same limit on digits applies to each.
 */
#include "core/pluralrules_p.h"

#include <QList>

#include <cmath>
#include <limits>

namespace Tallimo
{
namespace I18n
{

namespace
{
// More digits than a 64-bit integer holds for certain.
constexpr int maximumDigits = 18;

// Takes blanks around the digits but no sign and no blank between them. Eighteen digits stay below
// 10^18, so the sum cannot overflow 64 bits. `value` is written only on success.
bool readInteger(const QByteArray &text, std::int64_t *value)
{
    const QByteArray digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > maximumDigits)
        return false;
    std::int64_t result = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + (c - '0');
    }
    *value = result;
    return true;
}
} // namespace

// "-1.50" gives i = 1, v = 2, f = 50, w = 1, t = 5 and n = 1.5; the sign is dropped. The caller's
// operands change only on success.
bool PluralOperands::read(const QByteArray &number, PluralOperands *operands)
{
    QByteArray text = number;
    if (text.startsWith('-') || text.startsWith('+'))
        text = text.mid(1);
    const int point = text.indexOf('.');
    const QByteArray whole = point < 0 ? text : text.left(point);
    const QByteArray fraction = point < 0 ? QByteArray() : text.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    PluralOperands result;
    if (!whole.isEmpty() && !readInteger(whole, &result.i))
        return false;
    if (!fraction.isEmpty() && !readInteger(fraction, &result.f))
        return false;
    // ".5" reads with a whole part of 0, but "5." is refused.
    if (point >= 0 && fraction.isEmpty())
        return false;
    result.v = fraction.size();
    QByteArray significant = fraction;
    while (significant.endsWith('0'))
        significant.chop(1);
    result.w = significant.size();
    // The result needs no check: these are leading digits of a fraction that has already been
    // read. For "1.00" nothing is left, and t stays 0.
    if (!significant.isEmpty())
        readInteger(significant, &result.t);
    result.n = double(result.i) + (result.v ? double(result.f) / std::pow(10.0, double(result.v)) : 0.0);
    *operands = result;
    return true;
}

// Only signs ahead of the first digit or decimal point are skipped, as read() ignores the sign
// anyway. A second decimal point passes here as '.', and read() then refuses it inside the
// fraction.
bool PluralOperands::readLocalized(const QString &number, const QString &decimalPoint,
                                   const QString &groupSeparator, PluralOperands *operands)
{
    QByteArray plain;
    plain.reserve(number.size());
    for (const QChar c : number) {
        if (c.isDigit())
            plain.append(char('0' + c.digitValue()));
        else if (decimalPoint == c)
            plain.append('.');
        else if (groupSeparator == c || c == QChar(0x200e) || c == QChar(0x200f) || c == QChar(0x061c))
            continue;
        else if (plain.isEmpty() && (c == QLatin1Char('-') || c == QLatin1Char('+') || c == QChar(0x2212)))
            continue;
        else
            return false; // an exponent, an infinity: no operands that the rules are written for
    }
    return read(plain, operands);
}

bool PluralRules::readRelation(const QByteArray &text, Relation *relation)
{
    // operand [% modulus] (= | !=) ranges
    QByteArray rest = text.trimmed();
    if (rest.isEmpty())
        return false;
    const char operand = rest.at(0);
    if (!QByteArray("nivwftec").contains(operand))
        return false;
    rest = rest.mid(1).trimmed();
    // One letter serves for both exponents, so holds() needs no case for 'c'.
    relation->operand = operand == 'c' ? 'e' : operand;
    relation->modulus = 0;
    if (rest.startsWith('%')) {
        int end = 1;
        while (end < rest.size() && (rest.at(end) == ' ' || (rest.at(end) >= '0' && rest.at(end) <= '9')))
            ++end;
        // A written modulus of 0 is refused, since 0 in the relation stands for no modulus.
        if (!readInteger(rest.mid(1, end - 1), &relation->modulus) || relation->modulus == 0)
            return false;
        rest = rest.mid(end).trimmed();
    }
    if (rest.startsWith("!=")) {
        relation->equal = false;
        rest = rest.mid(2);
    } else if (rest.startsWith('=')) {
        relation->equal = true;
        rest = rest.mid(1);
    } else {
        return false;
    }
    relation->ranges.clear();
    // "2..4,6" becomes the ranges 2 to 4 and 6 to 6; an empty part, as after a trailing comma,
    // fails in readInteger().
    for (const QByteArray &part : rest.split(',')) {
        const int dots = part.indexOf("..");
        Range range{0, 0};
        if (dots < 0) {
            if (!readInteger(part, &range.low))
                return false;
            range.high = range.low;
        } else if (!readInteger(part.left(dots), &range.low) || !readInteger(part.mid(dots + 2), &range.high)) {
            return false;
        }
        relation->ranges.push_back(range);
    }
    return !relation->ranges.empty();
}

bool PluralRules::parse(const QByteArray &text, PluralRules *rules)
{
    rules->m_rules.clear();
    for (const QByteArray &entry : text.split(';')) {
        if (entry.trimmed().isEmpty())
            continue;
        const int colon = entry.indexOf(':');
        if (colon <= 0)
            return false;
        Rule rule;
        rule.category = entry.left(colon).trimmed();
        const QByteArray condition = entry.mid(colon + 1).trimmed();
        // Its condition is not even read: category() answers "other" once no rule holds.
        if (rule.category == "other")
            continue; // what a number that meets no condition is
        // "a and b or c": "or" binds more loosely than "and".
        int from = 0;
        QList<QByteArray> alternatives;
        for (;;) {
            // The blanks belong to the separator, so 4 characters are skipped after a match.
            // Without one, the length of -1 takes the rest of the text.
            const int at = condition.indexOf(" or ", from);
            alternatives.append(condition.mid(from, at < 0 ? -1 : at - from));
            if (at < 0)
                break;
            from = at + 4;
        }
        for (const QByteArray &alternative : alternatives) {
            Conjunction conjunction;
            int start = 0;
            for (;;) {
                const int at = alternative.indexOf(" and ", start);
                Relation relation;
                if (!readRelation(alternative.mid(start, at < 0 ? -1 : at - start), &relation)) {
                    rules->m_rules.clear();
                    return false;
                }
                conjunction.push_back(relation);
                if (at < 0)
                    break;
                start = at + 5;
            }
            rule.alternatives.push_back(conjunction);
        }
        rules->m_rules.push_back(rule);
    }
    return true;
}

bool PluralRules::holds(const Relation &relation, const PluralOperands &operands)
{
    double value = 0.0;
    switch (relation.operand) {
    case 'n': value = operands.n; break;
    case 'i': value = double(operands.i); break;
    case 'v': value = double(operands.v); break;
    case 'w': value = double(operands.w); break;
    case 'f': value = double(operands.f); break;
    case 't': value = double(operands.t); break;
    default: value = double(operands.e); break;
    }
    // For n = 21 and modulus 10 the value is 1; 11.5 keeps its fraction as 1.5 and so lies in no
    // range.
    if (relation.modulus)
        value = std::fmod(value, double(relation.modulus));
    // A range holds whole values only: "n = 0..1" is 0 or 1, not 0.5.
    bool inside = false;
    if (value == std::floor(value)) {
        for (const Range &range : relation.ranges) {
            if (value >= double(range.low) && value <= double(range.high)) {
                inside = true;
                break;
            }
        }
    }
    // A fraction is inside no range, so it fails every "=" and meets every "!=": 0.5 satisfies "n
    // != 0..1".
    return inside == relation.equal;
}

// The first rule with an alternative whose relations all hold wins, so the order in the parsed
// text decides where conditions overlap. Without rules every number is "other".
QByteArray PluralRules::category(const PluralOperands &operands) const
{
    for (const Rule &rule : m_rules) {
        for (const Conjunction &conjunction : rule.alternatives) {
            bool all = true;
            for (const Relation &relation : conjunction)
                all = all && holds(relation, operands);
            if (all)
                return rule.category;
        }
    }
    return QByteArrayLiteral("other");
}

} // namespace I18n
} // namespace Tallimo
