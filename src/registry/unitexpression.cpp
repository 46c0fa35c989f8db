// Reading unit expressions, and the units they make.
//
// The grammar, loosest binding first (GNU units' precedence):
//   expression := term { ("*" | "/" | "per") term }      left to right
//   term       := factor { (space | "·" | "⋅" | "×") factor }
//   factor     := ["square" | "cubic"] primary [power] ["squared" | "cubed"]
//   primary    := unit name | "(" expression ")" | "1"
//   power      := ("^" | "**") integer | superscript integer | trailing digits
// so "W/m K" is W/(m·K), "m/s/s" and "m/s*s"... read left to right, and
// "m^2^3" is not a power of a power (refused). A unit name is the longest
// run of up to six words that the catalogue holds ("British thermal units"),
// else a word with an SI prefix (or a binary one on bits and bytes) on a
// unit that takes one ("Mbit", "mmol").

#include "registry/unitexpression_p.h"

#include "catalogue/catalogue_p.h"
#include "core/localizedstring_p.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"
#include "registry/registry_p.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <vector>

namespace Tallimo
{

namespace
{
// Stands for the number while names are composed: a noncharacter, which no
// translation contains.
constexpr QChar numberMarker(0xFDD1);

constexpr char patternContext[] = "compound unit pattern";
constexpr char symbolContext[] = "%1 value, %2 unit symbol (compound)";

// The composition patterns, English source texts; each language's come
// from CLDR's compound-unit patterns.
LumoLocalizedString perPattern()
{
    return lumoi18ndc(I18n::domain, patternContext, "{0} per {1}");
}
LumoLocalizedString timesPattern()
{
    return lumoi18ndc(I18n::domain, patternContext, "{0} {1}");
}
LumoLocalizedString powerPattern(int power)
{
    return lumoi18ndc(I18n::domain, patternContext, power == 2 ? "square {0}" : "cubic {0}");
}

// Whether a pattern renders its English source text: the language has no
// translation of it.
bool untranslated(const LumoLocalizedString &pattern)
{
    return pattern.rendersSourceText() || pattern.toString() == QString::fromUtf8(pattern.text());
}

struct Prefix {
    const char16_t *symbol;
    const char *pattern; // the English prefix pattern, such as "kilo{0}"
    int base;            // 10 or 2
    int power;
};

// The SI prefixes, and the binary ones for bits and bytes.
const Prefix prefixes[] = {
    {u"Y", "yotta{0}", 10, 24}, {u"Z", "zetta{0}", 10, 21}, {u"E", "exa{0}", 10, 18},   {u"P", "peta{0}", 10, 15},
    {u"T", "tera{0}", 10, 12},  {u"G", "giga{0}", 10, 9},   {u"M", "mega{0}", 10, 6},   {u"k", "kilo{0}", 10, 3},
    {u"h", "hecto{0}", 10, 2},  {u"da", "deka{0}", 10, 1},  {u"d", "deci{0}", 10, -1},  {u"c", "centi{0}", 10, -2},
    {u"m", "milli{0}", 10, -3}, {u"\u00b5", "micro{0}", 10, -6}, {u"n", "nano{0}", 10, -9},  {u"p", "pico{0}", 10, -12}, {u"f", "femto{0}", 10, -15},
    {u"a", "atto{0}", 10, -18}, {u"z", "zepto{0}", 10, -21}, {u"y", "yocto{0}", 10, -24},
    {u"Ki", "kibi{0}", 2, 10},  {u"Mi", "mebi{0}", 2, 20},  {u"Gi", "gibi{0}", 2, 30},  {u"Ti", "tebi{0}", 2, 40},
    {u"Pi", "pebi{0}", 2, 50},  {u"Ei", "exbi{0}", 2, 60},  {u"Zi", "zebi{0}", 2, 70},  {u"Yi", "yobi{0}", 2, 80},
};

// The symbols that take a prefix: the SI units the catalogue holds, and
// the bit and the byte (which also take the binary ones).
struct Prefixable {
    const char16_t *symbol;
    bool binary;
};
const Prefixable prefixable[] = {
    {u"m", false},  {u"g", false},  {u"s", false},  {u"A", false},   {u"K", false},   {u"N", false},  {u"J", false},  {u"W", false},   {u"Pa", false},  {u"Hz", false},
    {u"V", false},  {u"ohm", false}, {u"\u03a9", false}, {u"l", false}, {u"L", false}, {u"bar", false},
    {u"eV", false}, {u"b", true},   {u"bit", true}, {u"B", true},    {u"byte", true},
};

// How many kelvins a degree of each temperature scale is, as a difference.
double temperatureStep(UnitId id)
{
    switch (id) {
    case Kelvin:
    case Celsius:
        return 1;
    case Fahrenheit:
    case Rankine:
        return 5.0 / 9;
    case Delisle:
        return 2.0 / 3;
    case TemperatureNewton:
        return 100.0 / 33;
    case Reaumur:
        return 1.25;
    case Romer:
        return 40.0 / 21;
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

bool isLinearUnit(const Unit &unit)
{
    const double one = unit.toDefault(1.0);
    return unit.toDefault(0.0) == 0.0 && unit.toDefault(2.0) == 2.0 * one && one > 0 && std::isfinite(one);
}

// One unit of an expression, with its power.
struct Piece {
    Unit unit;              // the catalogue's unit
    const Prefix *prefix = nullptr;
    QString symbol;         // as the canonical symbol writes it (prefix included)
    double factor = 1;      // in coherent units of its dimension
    Dimension dimension;
    int exponent = 1;

    bool sameUnit(const Piece &other) const
    {
        return symbol == other.symbol && unit.id() == other.unit.id();
    }
};

QString superscript(int n)
{
    static const char16_t digits[] = u"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079";
    QString text;
    if (n < 0)
        text += QChar(0x207b);
    for (const char c : QByteArray::number(std::abs(n)))
        text += QChar(digits[c - '0']);
    return text;
}

int superscriptValue(QChar c)
{
    switch (c.unicode()) {
    case 0x2070: return 0;
    case 0x00b9: return 1;
    case 0x00b2: return 2;
    case 0x00b3: return 3;
    case 0x2074: return 4;
    case 0x2075: return 5;
    case 0x2076: return 6;
    case 0x2077: return 7;
    case 0x2078: return 8;
    case 0x2079: return 9;
    default: return -1;
    }
}

bool isSuperscriptSign(QChar c)
{
    return c == QChar(0x207b) || c == QChar(0x207a);
}

bool isProductSign(QChar c)
{
    return c == QChar(0x00b7) || c == QChar(0x22c5) || c == QChar(0x00d7);
}

bool isMinus(QChar c)
{
    return c == QLatin1Char('-') || c == QChar(0x2212);
}

// Characters that end a word.
bool isBreak(QChar c)
{
    return c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('*') || c == QLatin1Char('^')
        || c == QLatin1Char('(') || c == QLatin1Char(')') || isProductSign(c) || superscriptValue(c) >= 0
        || isSuperscriptSign(c);
}

QString quotedIn(const QString &piece, const QString &text)
{
    return QStringLiteral("\"%1\" in \"%2\"").arg(piece, text);
}

// The reader: one pass over the text, words looked up as they come.
class Reader
{
public:
    Reader(const Registry &registry, const PieceNames &pieces, const QString &text)
        : m_registry(registry)
        , m_pieces(pieces)
        , m_text(text)
        , m_perWord(localPerWord())
    {
    }

    // The word that the current language's "per" pattern puts between its
    // two units ("pro" in "{0} pro {1}"), so that a composed name reads
    // back; empty where it is no single word.
    static QString localPerWord()
    {
        const LumoLocalizedString per = perPattern();
        if (untranslated(per))
            return QString();
        const QString pattern = per.toString();
        const auto zero = pattern.indexOf(QLatin1String("{0}"));
        const auto one = pattern.indexOf(QLatin1String("{1}"));
        if (zero < 0 || one < zero + 3)
            return QString();
        const QString word = pattern.mid(zero + 3, one - zero - 3).trimmed();
        for (const QChar c : word) {
            if (isBreak(c))
                return QString();
        }
        return word == QLatin1String("per") ? QString() : word;
    }

    bool read(std::vector<Piece> *pieces)
    {
        // Names are exact: no space around them.
        if (!m_text.isEmpty() && (m_text.front().isSpace() || m_text.back().isSpace()))
            return fail(QStringLiteral("unknown unit \"%1\"").arg(m_text));
        if (atEnd())
            return fail(QStringLiteral("no unit in \"%1\"").arg(m_text));
        if (!expression(pieces, 0))
            return false;
        skipSpaces();
        if (!atEnd()) {
            if (m_text.at(m_pos) == QLatin1Char(')'))
                return fail(QStringLiteral("unbalanced parentheses in \"%1\": a \")\" without its \"(\"").arg(m_text));
            return fail(QStringLiteral("unexpected %1").arg(quotedIn(m_text.mid(m_pos, 1), m_text)));
        }
        return true;
    }

    const QString &error() const { return m_error; }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }
    void skipSpaces()
    {
        while (!atEnd() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }
    bool fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = message;
        return false;
    }

    // The word at `at` (up to the next break), without moving.
    QString wordAt(int at, int *end) const
    {
        int p = at;
        while (p < m_text.size() && !isBreak(m_text.at(p)))
            ++p;
        *end = p;
        return m_text.mid(at, p - at);
    }

    bool wordIs(const char *word) const
    {
        int end = 0;
        return wordAt(m_pos, &end) == QLatin1String(word);
    }
    bool wordIsText(const QString &word) const
    {
        int end = 0;
        return wordAt(m_pos, &end) == word;
    }

    static void negate(std::vector<Piece> *pieces, std::size_t from)
    {
        for (std::size_t i = from; i < pieces->size(); ++i)
            (*pieces)[i].exponent = -(*pieces)[i].exponent;
    }

    bool expression(std::vector<Piece> *pieces, int depth)
    {
        if (!term(pieces, depth))
            return false;
        for (;;) {
            skipSpaces();
            const QChar c = peek();
            bool divide = false;
            if (c == QLatin1Char('/')) {
                divide = true;
                ++m_pos;
            } else if (c == QLatin1Char('*') && !(m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == QLatin1Char('*'))) {
                ++m_pos;
            } else if (wordIs("per")) {
                divide = true;
                m_pos += 3;
            } else if (!m_perWord.isEmpty() && wordIsText(m_perWord)) {
                divide = true;
                m_pos += int(m_perWord.size());
            } else {
                return true;
            }
            skipSpaces();
            const std::size_t from = pieces->size();
            if (atEnd())
                return fail(QStringLiteral("expected a unit after %1").arg(quotedIn(divide ? QStringLiteral("/") : QStringLiteral("*"), m_text)));
            if (!term(pieces, depth))
                return false;
            if (divide)
                negate(pieces, from);
        }
    }

    // Whether a factor starts here: not an operator, a closing parenthesis
    // or the end.
    bool factorFollows() const
    {
        if (atEnd())
            return false;
        const QChar c = m_text.at(m_pos);
        if (c == QLatin1Char('/') || c == QLatin1Char('*') || c == QLatin1Char(')'))
            return false;
        return !wordIs("per") && !(!m_perWord.isEmpty() && wordIsText(m_perWord));
    }

    // Factors side by side, joined by a space or a product sign. A name of
    // several words ("square feet", "miles per hour") is joined to its
    // neighbours by a sign only: "km square feet" is no unit.
    bool term(std::vector<Piece> *pieces, int depth)
    {
        if (!factor(pieces, depth))
            return false;
        for (;;) {
            const int before = m_pos;
            const bool severalWords = m_lastSeveralWords;
            skipSpaces();
            bool signed_ = false;
            if (!atEnd() && isProductSign(m_text.at(m_pos))) {
                ++m_pos;
                skipSpaces();
                signed_ = true;
                if (!factorFollows())
                    return fail(QStringLiteral("expected a unit after %1").arg(quotedIn(QStringLiteral("\u00b7"), m_text)));
            } else if (m_pos == before || !factorFollows()) {
                // Two factors side by side need a space between them.
                m_pos = before;
                return true;
            }
            if (!factor(pieces, depth))
                return false;
            if (!signed_ && (severalWords || m_lastSeveralWords))
                return fail(QStringLiteral("a name of several words side by side with another unit in \"%1\": join them with \"\u00b7\"").arg(m_text));
        }
    }

    // An integer exponent after "^" or "**": digits with an optional sign,
    // or the same in parentheses.
    bool writtenExponent(int *exponent)
    {
        skipSpaces();
        bool parenthesized = false;
        if (peek() == QLatin1Char('(')) {
            parenthesized = true;
            ++m_pos;
            skipSpaces();
        }
        bool negative = false;
        if (isMinus(peek()) || peek() == QLatin1Char('+')) {
            negative = isMinus(peek());
            ++m_pos;
        }
        const int start = m_pos;
        long value = 0;
        while (!atEnd() && m_text.at(m_pos).isDigit() && m_text.at(m_pos).unicode() < 128) {
            value = std::min(value * 10 + (m_text.at(m_pos).unicode() - '0'), 1000000L);
            ++m_pos;
        }
        if (m_pos == start)
            return fail(QStringLiteral("expected a whole number as the exponent in \"%1\"").arg(m_text));
        if (parenthesized) {
            skipSpaces();
            if (peek() != QLatin1Char(')'))
                return fail(QStringLiteral("unbalanced parentheses in \"%1\": an exponent's \"(\" without its \")\"").arg(m_text));
            ++m_pos;
        }
        return checkedExponent(negative ? -value : value, exponent);
    }

    bool checkedExponent(long value, int *exponent)
    {
        if (value == 0 || std::abs(value) > ExpressionLimits::exponent)
            return fail(QStringLiteral("exponent %1 out of range in \"%2\": exponents are whole numbers from -%3 to %3, not 0")
                            .arg(QString::number(value), m_text, QString::number(ExpressionLimits::exponent)));
        *exponent = int(value);
        return true;
    }

    bool superscriptExponent(int *exponent)
    {
        bool negative = false;
        if (isSuperscriptSign(peek())) {
            negative = peek() == QChar(0x207b);
            ++m_pos;
        }
        long value = 0;
        const int start = m_pos;
        while (!atEnd() && superscriptValue(m_text.at(m_pos)) >= 0) {
            value = std::min(value * 10 + superscriptValue(m_text.at(m_pos)), 1000000L);
            ++m_pos;
        }
        if (m_pos == start)
            return fail(QStringLiteral("expected superscript digits after the sign in \"%1\"").arg(m_text));
        return checkedExponent(negative ? -value : value, exponent);
    }

    // A power after a factor, if one follows: 1 where none does.
    bool power(int *exponent)
    {
        *exponent = 1;
        const QChar c = peek();
        if (c == QLatin1Char('^')) {
            ++m_pos;
            if (!writtenExponent(exponent))
                return false;
        } else if (c == QLatin1Char('*') && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == QLatin1Char('*')) {
            m_pos += 2;
            if (!writtenExponent(exponent))
                return false;
        } else if (superscriptValue(c) >= 0 || isSuperscriptSign(c)) {
            if (!superscriptExponent(exponent))
                return false;
        } else {
            return true;
        }
        if (peek() == QLatin1Char('^') || superscriptValue(peek()) >= 0 || isSuperscriptSign(peek()))
            return fail(QStringLiteral("a power of a power in \"%1\": write one exponent").arg(m_text));
        return true;
    }

    bool factor(std::vector<Piece> *pieces, int depth)
    {
        int leading = 1;
        if (wordIs("square") || wordIs("cubic")) {
            const bool square = wordIs("square");
            // Unless the words from here are a unit's name ("square feet").
            int end = 0;
            if (!catalogueNameAt(m_pos, &end)) {
                leading = square ? 2 : 3;
                m_pos += square ? 6 : 5;
                skipSpaces();
                if (!factorFollows() || peek() == QLatin1Char('('))
                    return fail(QStringLiteral("expected a unit after %1").arg(quotedIn(square ? QStringLiteral("square") : QStringLiteral("cubic"), m_text)));
            }
        }
        const std::size_t from = pieces->size();
        if (peek() == QLatin1Char('(')) {
            if (depth >= ExpressionLimits::depth)
                return fail(QStringLiteral("parentheses nested deeper than %1 in \"%2\"").arg(ExpressionLimits::depth).arg(m_text));
            ++m_pos;
            skipSpaces();
            if (!expression(pieces, depth + 1))
                return false;
            skipSpaces();
            if (peek() != QLatin1Char(')'))
                return fail(QStringLiteral("unbalanced parentheses in \"%1\": a \"(\" without its \")\"").arg(m_text));
            ++m_pos;
        } else if (!primary(pieces)) {
            return false;
        }
        int exponent = 1;
        if (!power(&exponent))
            return false;
        // "seconds squared": a word after the factor.
        const int before = m_pos;
        skipSpaces();
        if (wordIs("squared") || wordIs("cubed")) {
            if (exponent != 1 || leading != 1)
                return fail(QStringLiteral("a power of a power in \"%1\": write one exponent").arg(m_text));
            exponent = wordIs("squared") ? 2 : 3;
            m_pos += exponent == 2 ? 7 : 5;
        } else {
            m_pos = before;
        }
        const int total = exponent * leading;
        for (std::size_t i = from; i < pieces->size(); ++i) {
            const long e = long((*pieces)[i].exponent) * total;
            if (std::abs(e) > ExpressionLimits::exponent)
                return fail(QStringLiteral("exponent %1 out of range in \"%2\": exponents are whole numbers from -%3 to %3, not 0")
                                .arg(QString::number(e), m_text, QString::number(ExpressionLimits::exponent)));
            (*pieces)[i].exponent = int(e);
        }
        return true;
    }

    // The catalogue's unit under `name`: an exact name, else an alias.
    // Where several categories hold the name, the one whose default unit
    // it is, else whose common unit, else the first: "N" is the newton of
    // force (not the Newton scale of temperature, nor the mass that weighs
    // a newton).
    const Unit *catalogueUnit(const QString &name) const
    {
        return m_pieces.piece(name, [this](const QString &n) { return resolve(n); });
    }

    const Unit *resolve(const QString &name) const
    {
        if (const Unit *unit = m_registry.findUnit(name)) {
            const Unit *best = unit;
            int bestRank = rank(*unit);
            for (const UnitCategory &category : m_registry.categories) {
                if (bestRank == 0)
                    break;
                const Unit *other = Internal::Access::data(category)->findName(name);
                if (other && other->isValid() && rank(*other) < bestRank) {
                    best = other;
                    bestRank = rank(*other);
                }
            }
            return best;
        }
        const QList<UnitMatch> aliased = m_registry.matching.lookupTables(name);
        if (!aliased.isEmpty() && aliased.first().kind == UnitMatch::Alias)
            return m_registry.findUnit(aliased.first().name);
        return nullptr;
    }

    static int rank(const Unit &unit)
    {
        const UnitCategoryPrivate *category = Internal::Access::data(unit)->category;
        if (!category)
            return 3;
        if (category->defaultUnit == unit)
            return 0;
        const auto &common = category->mostCommonUnits;
        return std::find(common.begin(), common.end(), unit) != common.end() ? 1 : 2;
    }

    // The longest run of words from `at` that the catalogue holds as one
    // name; sets *end after it.
    const Unit *catalogueNameAt(int at, int *end, QString *name = nullptr) const
    {
        constexpr int mostWords = 6;
        int ends[mostWords];
        int words = 0;
        int p = at;
        while (words < mostWords) {
            int wordEnd = 0;
            wordAt(p, &wordEnd);
            if (wordEnd == p)
                break;
            ends[words++] = wordEnd;
            // Only single spaces join the words of one name.
            if (wordEnd + 1 < m_text.size() && m_text.at(wordEnd) == QLatin1Char(' ') && !isBreak(m_text.at(wordEnd + 1)))
                p = wordEnd + 1;
            else
                break;
        }
        for (int n = words; n >= 1; --n) {
            const QString candidate = m_text.mid(at, ends[n - 1] - at);
            if (const Unit *unit = catalogueUnit(candidate)) {
                *end = ends[n - 1];
                if (name)
                    *name = candidate;
                return unit;
            }
        }
        return nullptr;
    }

    bool addPiece(std::vector<Piece> *pieces, Piece piece)
    {
        if (int(pieces->size()) >= ExpressionLimits::pieces)
            return fail(QStringLiteral("too many pieces in the unit expression: at most %1 unit names").arg(ExpressionLimits::pieces));
        pieces->push_back(std::move(piece));
        return true;
    }

    // A piece from a catalogue unit: its size in coherent units, a
    // temperature as a difference of degrees.
    bool catalogueFactor(const Unit &unit, const QString &written, Piece *piece)
    {
        const UnitPrivate *data = Internal::Access::data(unit);
        const UnitCategoryPrivate *category = data->category;
        if (!category)
            return fail(QStringLiteral("unknown unit %1").arg(quotedIn(written, m_text)));
        double size = 0;
        if (category->id == TemperatureCategory) {
            size = temperatureStep(unit.id());
        } else if (isLinearUnit(unit)) {
            size = unit.toDefault(1.0);
        } else {
            if (category->hasOnlineConversionTable() && std::isnan(unit.toDefault(1.0)))
                return fail(QStringLiteral("no exchange rate for %1").arg(quotedIn(written, m_text)));
            return fail(QStringLiteral("%1 converts by a scale of its own, not as a multiple: it cannot be part of a unit expression")
                            .arg(quotedIn(written, m_text)));
        }
        if (!std::isfinite(size) || size <= 0)
            return fail(QStringLiteral("unknown unit %1").arg(quotedIn(written, m_text)));
        piece->unit = unit;
        piece->symbol = unit.symbol();
        piece->factor = size * category->referenceScale;
        piece->dimension = category->dimension;
        return true;
    }

    // A unit name, with trailing digits as its exponent ("m2", "cm3"), or
    // "1" before a quotient (as in "1/s").
    bool primary(std::vector<Piece> *pieces)
    {
        int end = 0;
        QString name;
        m_lastSeveralWords = false;
        if (const Unit *unit = catalogueNameAt(m_pos, &end, &name)) {
            m_lastSeveralWords = name.contains(QLatin1Char(' '));
            Piece piece;
            if (!catalogueFactor(*unit, name, &piece))
                return false;
            m_pos = end;
            return addPiece(pieces, std::move(piece));
        }
        const QString word = wordAt(m_pos, &end);
        if (word.isEmpty()) {
            if (atEnd())
                return fail(QStringLiteral("expected a unit at the end of \"%1\"").arg(m_text));
            return fail(QStringLiteral("unexpected %1").arg(quotedIn(m_text.mid(m_pos, 1), m_text)));
        }
        if (word == QLatin1String("1") && followedByQuotient(end)) {
            m_pos = end;
            return true; // a plain number's piece: nothing
        }
        // Trailing digits are a power: "m2", "cm3", "s-1".
        int digits = int(word.size());
        while (digits > 0 && word.at(digits - 1).isDigit() && word.at(digits - 1).unicode() < 128)
            --digits;
        int minus = digits;
        if (minus > 0 && minus < word.size() && isMinus(word.at(minus - 1)))
            --minus;
        if (digits == 0)
            return fail(QStringLiteral("a number %1 where a unit is expected").arg(quotedIn(word, m_text)));
        if (digits < word.size()) {
            const QString stem = word.left(minus);
            Piece piece;
            if (!namedPiece(stem, word, &piece))
                return false;
            int exponent = 1;
            if (!checkedExponent(word.mid(minus).toLong(), &exponent))
                return false;
            piece.exponent = exponent;
            m_pos = end;
            return addPiece(pieces, std::move(piece));
        }
        Piece piece;
        if (!namedPiece(word, word, &piece))
            return false;
        m_pos = end;
        return addPiece(pieces, std::move(piece));
    }

    // Whether the next sign after `at` is a quotient's: "1" is a piece only
    // as the numerator of "1/s". Elsewhere a number between unit names is a
    // sum's ("1 m 1 m" is two meters, not a square meter).
    bool followedByQuotient(int at) const
    {
        while (at < m_text.size() && m_text.at(at).isSpace())
            ++at;
        if (at < m_text.size() && m_text.at(at) == QLatin1Char('/'))
            return true;
        const QStringView rest = QStringView(m_text).mid(at);
        return rest.startsWith(QLatin1String("per")) && (rest.size() == 3 || rest.at(3).isSpace());
    }

    // A single word: a catalogue name, an extra unit, or a prefixed one.
    bool namedPiece(const QString &word, const QString &written, Piece *piece)
    {
        if (const Unit *unit = catalogueUnit(word))
            return catalogueFactor(*unit, written, piece);
        for (const Prefix &prefix : prefixes) {
            const QStringView symbol(prefix.symbol);
            if (!word.startsWith(symbol) || word.size() == symbol.size())
                continue;
            const QString base = word.mid(symbol.size());
            for (const Prefixable &candidate : prefixable) {
                if (base != QStringView(candidate.symbol) || (prefix.base == 2 && !candidate.binary))
                    continue;
                Piece inner;
                if (const Unit *unit = catalogueUnit(base)) {
                    if (!catalogueFactor(*unit, written, &inner))
                        return false;
                } else if (!namedPiece(base, written, &inner)) {
                    return false;
                }
                *piece = inner;
                piece->prefix = &prefix;
                piece->symbol = word;
                piece->factor = inner.factor * std::pow(double(prefix.base), prefix.power);
                return true;
            }
        }
        return fail(QStringLiteral("unknown unit %1").arg(quotedIn(written, m_text)));
    }

    const Registry &m_registry;
    const PieceNames &m_pieces;
    const QString &m_text;
    int m_pos = 0;
    const QString m_perWord;
    bool m_lastSeveralWords = false; // the last primary read was a name of several words
    QString m_error;
};

// The pieces with one entry per unit, in the order they first appear.
std::vector<Piece> combined(const std::vector<Piece> &pieces)
{
    std::vector<Piece> result;
    for (const Piece &piece : pieces) {
        auto same = std::find_if(result.begin(), result.end(), [&](const Piece &p) { return p.sameUnit(piece); });
        if (same == result.end())
            result.push_back(piece);
        else
            same->exponent += piece.exponent;
    }
    result.erase(std::remove_if(result.begin(), result.end(), [](const Piece &p) { return p.exponent == 0; }),
                 result.end());
    return result;
}

// The power that a symbol ends in: 3 for "cm³", 1 for "cm".
long ownPower(const QString &symbol)
{
    static const QString superscripts = QStringLiteral("\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079");
    long power = 0;
    long scale = 1;
    int i = int(symbol.size());
    while (i > 0 && superscripts.contains(symbol.at(i - 1)) && scale <= 100) {
        power += scale * superscripts.indexOf(symbol.at(i - 1));
        scale *= 10;
        --i;
    }
    if (scale == 1)
        return 1;
    return i > 0 && symbol.at(i - 1) == QChar(0x207b) ? -power : power;
}

// A symbol that ends in a power of its own ("cm³") is set in parentheses
// before another power, so that it reads again as written: "(cm³)²", not
// "cm³²".
QString pieceSymbol(const Piece &piece, int exponent)
{
    // A piece that is a quotient or product of its own ("m/s", "N·m",
    // under an alias such as "ms") is set in parentheses too.
    if (piece.symbol.contains(QLatin1Char('/')) || piece.symbol.contains(QChar(0x00b7))
        || piece.symbol.contains(QLatin1Char(' ')))
        return QLatin1Char('(') + piece.symbol + QLatin1Char(')') + (exponent == 1 ? QString() : superscript(exponent));
    if (exponent == 1)
        return piece.symbol;
    static const QString superscripts = QStringLiteral("\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079");
    if (!piece.symbol.isEmpty() && superscripts.contains(piece.symbol.back()))
        return QLatin1Char('(') + piece.symbol + QLatin1Char(')') + superscript(exponent);
    return piece.symbol + superscript(exponent);
}

// "km/s", "N·m", "Btu/(h·ft·°F)", "kg/cm²", "s⁻¹".
QString canonicalSymbol(const std::vector<Piece> &pieces)
{
    QStringList numerator;
    QStringList denominator;
    for (const Piece &piece : pieces) {
        if (piece.exponent > 0)
            numerator << pieceSymbol(piece, piece.exponent);
        else
            denominator << pieceSymbol(piece, -piece.exponent);
    }
    const QChar dot(0x00b7);
    if (numerator.isEmpty()) {
        QStringList all;
        for (const Piece &piece : pieces)
            all << pieceSymbol(piece, piece.exponent);
        return all.join(dot);
    }
    QString text = numerator.join(dot);
    if (denominator.size() == 1)
        text += QLatin1Char('/') + denominator.first();
    else if (denominator.size() > 1)
        text += QStringLiteral("/(") + denominator.join(dot) + QLatin1Char(')');
    return text;
}

// "a {0} b" with {0} replaced. A name joined to a word of the pattern
// ("Quadrat{0}") starts in lower case, as one word: "Quadratzentimeter".
QString fillPattern(const QString &pattern, const QString &zero, const QString &one = QString())
{
    QString text = pattern;
    const auto joined = [&text](const QString &placeholder, const QString &name) {
        const auto at = text.indexOf(placeholder);
        if (at < 0)
            return;
        QString inserted = name;
        if (at > 0 && text.at(at - 1).isLetter() && !inserted.isEmpty())
            inserted[0] = inserted.at(0).toLower();
        text.replace(at, placeholder.size(), inserted);
    };
    joined(QStringLiteral("{0}"), zero);
    joined(QStringLiteral("{1}"), one);
    return text;
}


// A piece's name in the current language, for a count (or a real amount
// where `count` is negative), with the number marker where the number
// stands; sets *source when a text is the English source text.
struct NamePart {
    QString text;
    bool source = true;
};

NamePart withoutMarker(const QString &text)
{
    NamePart part;
    part.text = QString(text).remove(numberMarker).trimmed();
    return part;
}

NamePart pieceName(const Piece &piece, long count, bool real)
{
    const QString marker(numberMarker);
    NamePart part;
    const UnitPrivate *data = Internal::Access::data(piece.unit);
    const LumoLocalizedString message = real ? data->realTemplate() : data->integerTemplate().withCount(count);
    part = withoutMarker(message.filled(&marker, 1));
    part.source = message.rendersSourceText();
    if (piece.prefix) {
        const LumoLocalizedString prefix = lumoi18ndc(I18n::domain, patternContext, piece.prefix->pattern);
        part.text = fillPattern(prefix.toString(), part.text);
        part.source = part.source && untranslated(prefix);
    }
    const int power = std::abs(piece.exponent);
    if (power == 2 || power == 3) {
        const LumoLocalizedString pattern = powerPattern(power);
        part.text = fillPattern(pattern.toString(), part.text);
        part.source = part.source && untranslated(pattern);
    } else if (power > 3) {
        part.text += superscript(power);
    }
    return part;
}

// The unit made of pieces: a plain multiple of its category's reference
// unit (or, in fuel efficiency, its reciprocal), whose names are composed
// in the language current at each rendering.
class DerivedUnitPrivate : public UnitPrivate
{
public:
    DerivedUnitPrivate(CategoryId categoryId, UnitId id, qreal multiplier, const QString &symbol,
                       const QString &description, std::vector<Piece> pieces, bool reciprocal,
                       const UnitCategory &ownCategory)
        : UnitPrivate(categoryId, id, multiplier, symbol, description, symbol,
                      UnitMessage(lumoi18ndc(I18n::domain, symbolContext, "%1 %2")),
                      UnitMessage(), UnitMessage())
        , m_pieces(std::move(pieces))
        , m_reciprocal(reciprocal)
        , m_ownCategory(ownCategory)
    {
    }

    qreal toDefault(qreal value) const override
    {
        return m_reciprocal ? multiplier() / value : UnitPrivate::toDefault(value);
    }
    qreal fromDefault(qreal value) const override
    {
        return m_reciprocal ? multiplier() / value : UnitPrivate::fromDefault(value);
    }
    bool convertsByMultiplier() const override { return !m_reciprocal; }

    QString render(qreal value, int fieldWidth, char format, int precision, QChar fillChar) const override
    {
        const QString composed = composedName(value, precision);
        if (composed.isEmpty())
            return renderSymbol(value, fieldWidth, format, precision, fillChar);
        // The number as the catalogue's templates write it.
        const LumoLocalizedString plain = lumoi18ndc(I18n::domain, patternContext, "%1");
        long whole = 0;
        const QString number = precision <= 0 && isWhole(value, &whole)
            ? plain.render(int(whole))
            : plain.render(value, fieldWidth, format, precision, fillChar);
        return QString(composed).replace(numberMarker, number);
    }

    // The name with the number marker where the number stands; empty where
    // the language lacks a piece of it, which then renders the symbol.
    QString composedName(qreal value, int precision) const
    {
        long whole = 0;
        const bool real = !(precision <= 0 && isWhole(value, &whole));
        return compose(m_pieces, real, whole);
    }

    static QString compose(const std::vector<Piece> &pieces, bool real, long count)
    {
        std::vector<const Piece *> numerator;
        std::vector<const Piece *> denominator;
        for (const Piece &piece : pieces)
            (piece.exponent > 0 ? numerator : denominator).push_back(&piece);
        bool anySource = false;
        bool anyTranslated = false;
        const auto note = [&](bool source) { (source ? anySource : anyTranslated) = true; };
        const LumoLocalizedString times = timesPattern();
        const QString timesText = times.toString();
        QString head;
        if (!numerator.empty()) {
            // The last piece of the numerator takes the count's form, with
            // the number where its template puts it; the others their singular.
            const Piece &last = *numerator.back();
            const QString marker(numberMarker);
            QString lastName;
            QString lastTemplate;
            {
                const UnitPrivate *data = Internal::Access::data(last.unit);
                const LumoLocalizedString message = real ? data->realTemplate() : data->integerTemplate().withCount(count);
                const QString filled = message.filled(&marker, 1);
                if (filled.count(numberMarker) != 1)
                    return QString();
                const NamePart part = pieceName(last, count, real);
                note(part.source);
                lastName = part.text;
                // The template with the piece's own name replaced by the
                // composed one (its prefix and power included).
                const QString bare = withoutMarker(filled).text;
                lastTemplate = filled;
                if (!bare.isEmpty() && filled.contains(bare))
                    lastTemplate.replace(bare, QStringLiteral("\x01"));
                else
                    lastTemplate = marker + QLatin1Char(' ') + QStringLiteral("\x01");
            }
            QString name = lastName;
            for (auto it = numerator.rbegin() + 1; it != numerator.rend(); ++it) {
                const NamePart part = pieceName(**it, 1, false);
                note(part.source);
                name = fillPattern(timesText, part.text, name);
            }
            if (numerator.size() > 1)
                note(untranslated(times));
            head = lastTemplate;
            head.replace(QStringLiteral("\x01"), name);
        } else {
            head = QString(numberMarker);
        }
        if (!denominator.empty()) {
            QString below;
            for (const Piece *piece : denominator) {
                const NamePart part = pieceName(*piece, 1, false);
                note(part.source);
                below = below.isEmpty() ? part.text : fillPattern(timesText, below, part.text);
            }
            if (denominator.size() > 1)
                note(untranslated(times));
            const LumoLocalizedString per = perPattern();
            note(untranslated(per));
            head = fillPattern(per.toString(), head, below);
        }
        // A language that has some pieces but not all: the symbol instead.
        if (anySource && anyTranslated)
            return QString();
        return head;
    }

private:
    static bool isWhole(qreal value, long *whole)
    {
        if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
            return false;
        *whole = long(value);
        return qreal(*whole) == value;
    }

    std::vector<Piece> m_pieces;
    bool m_reciprocal;
    UnitCategory m_ownCategory; // keeps a made category alive; null otherwise
};

// The English name, as the catalogue's source texts compose it.
QString englishDescription(const std::vector<Piece> &pieces)
{
    // Composed in the source language: the messages' own texts.
    const QString marker(numberMarker);
    QStringList numerator;
    QStringList denominator;
    const auto sourceName = [&](const Piece &piece, bool plural) {
        const LumoLocalizedString message = Internal::Access::data(piece.unit)->integerTemplate();
        const QByteArray &text = plural && !message.pluralText().isEmpty() ? message.pluralText() : message.text();
        QString name = QString::fromUtf8(text).remove(QLatin1String("%1")).trimmed();
        if (piece.prefix)
            name = fillPattern(QString::fromUtf8(piece.prefix->pattern), name);
        const int power = std::abs(piece.exponent);
        if (power == 2)
            name = QStringLiteral("square ") + name;
        else if (power == 3)
            name = QStringLiteral("cubic ") + name;
        else if (power > 3)
            name += superscript(power);
        return name;
    };
    std::vector<const Piece *> above;
    for (const Piece &piece : pieces) {
        if (piece.exponent > 0)
            above.push_back(&piece);
    }
    for (std::size_t i = 0; i < above.size(); ++i)
        numerator << sourceName(*above[i], i + 1 == above.size());
    for (const Piece &piece : pieces) {
        if (piece.exponent < 0)
            denominator << sourceName(piece, false);
    }
    QString text = numerator.join(QLatin1Char(' '));
    if (!denominator.isEmpty())
        text += (text.isEmpty() ? QStringLiteral("per ") : QStringLiteral(" per ")) + denominator.join(QLatin1Char(' '));
    return text;
}

UnitId derivedId(const QString &symbol, CategoryId category)
{
    return UnitId(0x40000000 | int(qHash(symbol, uint(category) * 2654435761u) & 0x3fffffff));
}
} // namespace

void recordCompoundMessages()
{
    perPattern();
    timesPattern();
    powerPattern(2);
    powerPattern(3);
    for (const Prefix &prefix : prefixes)
        lumoi18ndc(I18n::domain, patternContext, prefix.pattern);
    lumoi18ndc(I18n::domain, patternContext, "%1");
    lumoi18ndc(I18n::domain, symbolContext, "%1 %2");
}

bool UnitExpressions::mayBeExpression(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (isBreak(c) || c.isDigit())
            return true;
    }
    // A single word: a prefixed unit.
    for (const Prefix &prefix : prefixes) {
        if (text.startsWith(QStringView(prefix.symbol)))
            return true;
    }
    return false;
}

UnitCategory UnitExpressions::madeCategory(const Dimension &dimension) const
{
    // Under m_mutex.
    const auto known = m_madeCategories.constFind(dimension);
    if (known != m_madeCategories.constEnd())
        return *known;
    if (m_madeCategories.size() >= ExpressionLimits::keptExpressions)
        m_madeCategories.clear(); // their units keep their own
    const QString name = dimension.toString();
    auto *data = new UnitCategoryPrivate(CategoryId(0x40000000 | int(qHash(name) & 0x3fffffff)), name, name);
    data->dimension = dimension;
    data->referenceScale = 1;
    data->inCatalogue = true; // read-only: nothing registers in it
    const UnitCategory category = Internal::Access::category(data);
    m_madeCategories.insert(dimension, category);
    return category;
}

ExpressionReading UnitExpressions::read(const QString &text) const
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto kept = m_kept.constFind(text);
        if (kept != m_kept.constEnd())
            return *kept;
    }
    ExpressionReading reading = readUncached(text);
    // A reading with a currency follows the rates, which change: not kept.
    bool money = false;
    for (const Unit &unit : reading.units)
        money = money || unit.dimension().exponent(Dimension::Money) != 0;
    if (money || text.size() > 256)
        return reading;
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_kept.contains(text)) {
        if (int(m_order.size()) >= ExpressionLimits::keptExpressions) {
            m_kept.remove(m_order.front());
            m_order.pop_front();
        }
        m_kept.insert(text, reading);
        m_order.push_back(text);
    }
    return reading;
}

ExpressionReading UnitExpressions::readUncached(const QString &text) const
{
    ExpressionReading reading;
    // The catalogue's names and its aliases for typed input always win:
    // what they answer is not read again as an expression.
    // (Every caller has looked for the text among the names already.)
    const QList<UnitMatch> known = m_registry->matching.lookupTables(text);
    if (!known.isEmpty() && known.first().kind != UnitMatch::OtherCase) {
        reading.error = QStringLiteral("\"%1\" is a name of the catalogue").arg(text);
        return reading;
    }
    std::vector<Piece> written;
    Reader reader(*m_registry, m_pieces, text);
    if (!reader.read(&written)) {
        reading.error = reader.error();
        return reading;
    }
    const std::vector<Piece> pieces = combined(written);
    // A unit of the catalogue alone, under an alias or in another spelling,
    // is the catalogue's to answer.
    if (written.size() == 1 && pieces.size() == 1 && pieces.front().exponent == 1 && !pieces.front().prefix) {
        reading.error = QStringLiteral("unknown unit \"%1\"").arg(text);
        return reading;
    }
    if (pieces.empty()) {
        reading.error = QStringLiteral("no unit in \"%1\"").arg(text);
        return reading;
    }
    // The powers that pieces of one unit add up to keep the same bound,
    // counted as the symbol reads again ("cm³" squared is cm⁶), so that the
    // unit's symbol reads again.
    QHash<QString, long> powers; // by the symbol without its own power
    for (const Piece &piece : pieces) {
        // A piece that is a product or quotient of its own ("N·m", "m/s")
        // adds to each unit its symbol names.
        const QStringList quotient = piece.symbol.split(QLatin1Char('/'));
        for (int q = 0; q < quotient.size(); ++q) {
            const long sign = q == 0 ? 1 : -1;
            for (const QString &name : quotient.at(q).split(QChar(0x00b7))) {
                const long own = ownPower(name);
                const int digits = own == 1 ? 0 : int(QString::number(std::abs(own)).size()) + (own < 0 ? 1 : 0);
                powers[name.left(name.size() - digits)] += sign * long(piece.exponent) * own;
                // Each piece is written with its own power too.
                if (std::abs(long(piece.exponent) * own) > ExpressionLimits::exponent)
                    powers[name] = long(piece.exponent) * own;
            }
        }
    }
    for (auto power = powers.cbegin(); power != powers.cend(); ++power) {
        if (std::abs(power.value()) > ExpressionLimits::exponent) {
            reading.error =
                QStringLiteral("exponent %1 out of range in \"%2\": exponents are whole numbers from -%3 to %3, not 0")
                    .arg(QString::number(power.value()), text, QString::number(ExpressionLimits::exponent));
            return reading;
        }
    }
    // The size in coherent units: in extended precision, so that only the
    // result can overflow or underflow.
    long double factor = 1;
    Dimension dimension;
    for (const Piece &piece : pieces) {
        factor *= std::pow((long double)piece.factor, piece.exponent);
        dimension = dimension * piece.dimension.power(piece.exponent);
    }
    // Units that cancel to a plain 1 ("m³/m^3", "l/dm³") are no unit.
    if (pieces.size() > 1 && dimension == Dimension() && factor == 1) {
        reading.error = QStringLiteral("no unit in \"%1\"").arg(text);
        return reading;
    }
    if (!(factor <= std::numeric_limits<double>::max())) {
        reading.error = QStringLiteral("\"%1\" is too large a unit: its size overflows a double").arg(text);
        return reading;
    }
    if (!(factor >= std::numeric_limits<double>::min())) {
        reading.error = QStringLiteral("\"%1\" is too small a unit: its size underflows a double").arg(text);
        return reading;
    }
    const double size = double(factor);
    const QString symbol = canonicalSymbol(pieces);
    const QString description = englishDescription(pieces);

    QVector<CategoryId> categories = m_registry->categoriesOf(dimension);
    bool reciprocal = false;
    if (categories.isEmpty()) {
        // A distance per volume is a fuel efficiency, read as the
        // reciprocal of the liters per 100 kilometers.
        const QVector<CategoryId> inverse = m_registry->categoriesOf(dimension.inverse());
        if (inverse.contains(FuelEfficiencyCategory)) {
            categories = {FuelEfficiencyCategory};
            reciprocal = true;
        }
    }
    // The category that holds a unit of the same size comes first.
    if (categories.size() > 1)
        std::stable_sort(categories.begin(), categories.end(), [&](CategoryId a, CategoryId b) {
        const auto holds = [&](CategoryId id) {
            const UnitCategoryPrivate *data = Internal::Access::data(m_registry->categories.value(id));
            for (const Unit &unit : data->units) {
                if (isLinearUnit(unit) && std::fabs(unit.toDefault(1.0) * data->referenceScale - size) <= 1e-12 * size)
                    return true;
            }
            return false;
        };
        return holds(a) && !holds(b);
    });
    const auto make = [&](UnitCategoryPrivate *category, const UnitCategory &own) {
        const double multiplier = reciprocal ? 1.0 / (size * category->referenceScale) : size / category->referenceScale;
        auto *unit = new DerivedUnitPrivate(category->id, derivedId(symbol, category->id), multiplier, symbol,
                                            description, pieces, reciprocal, own);
        unit->category = category;
        reading.units.append(Internal::Access::unit(unit));
    };
    if (categories.isEmpty()) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const UnitCategory own = madeCategory(dimension);
        make(Internal::Access::data(own), own);
    } else {
        for (const CategoryId id : qAsConst(categories))
            make(Internal::Access::data(m_registry->categories.value(id)), UnitCategory());
    }
    return reading;
}

} // namespace Tallimo
