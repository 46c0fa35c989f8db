#ifndef TALLIMO_PLURALRULES_P_H
#define TALLIMO_PLURALRULES_P_H

// The plural category of any number, fractions included, by a language's
// CLDR plural rules: the conditions on the operands of the number as it is
// written (n its value, i its whole part, v and w the count of its fraction
// digits with and without trailing zeros, f and t those digits as a number,
// with and without trailing zeros, e and c its compact exponent, always 0
// here). gettext's formulas see whole numbers only; "1,5" and "1,50" differ
// in some languages, so the rules read the digits as they are written.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace Tallimo
{
namespace I18n
{

struct PluralOperands {
    double n = 0.0;
    std::int64_t i = 0;
    std::int64_t v = 0;
    std::int64_t w = 0;
    std::int64_t f = 0;
    std::int64_t t = 0;
    std::int64_t e = 0;

    // The operands of a number written with ASCII digits and '.' as the
    // decimal point, an optional sign first ("-1.50"); false where the text
    // is not such a number or its digits are too many to count with.
    static bool read(const QByteArray &number, PluralOperands *operands);
    // The same for a number as a locale writes it: digits of any script, the
    // locale's decimal point and group separator, direction marks.
    static bool readLocalized(const QString &number, const QString &decimalPoint, const QString &groupSeparator,
                              PluralOperands *operands);
};

class PluralRules
{
public:
    // From conditions as CLDR writes them, one category after another:
    // "one: i = 1 and v = 0; few: i = 2..4 and v = 0; many: v != 0". A
    // number that meets none is "other". False where a condition does not
    // read; the rules are then empty.
    static bool parse(const QByteArray &text, PluralRules *rules);

    bool isEmpty() const { return m_rules.empty(); }
    // The category ("one", "few", ..., "other") of the number.
    QByteArray category(const PluralOperands &operands) const;

private:
    struct Range {
        std::int64_t low;
        std::int64_t high;
    };
    struct Relation {
        char operand;
        std::int64_t modulus; // 0: none
        bool equal;           // "=" rather than "!="
        std::vector<Range> ranges;
    };
    using Conjunction = std::vector<Relation>;
    struct Rule {
        QByteArray category;
        std::vector<Conjunction> alternatives;
    };

    static bool holds(const Relation &relation, const PluralOperands &operands);
    static bool readRelation(const QByteArray &text, Relation *relation);

    std::vector<Rule> m_rules;
};

} // namespace I18n
} // namespace Tallimo

#endif
