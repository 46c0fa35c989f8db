#ifndef TALLIMO_UNITEXPRESSION_P_H
#define TALLIMO_UNITEXPRESSION_P_H

// Units made of units: products, quotients and powers of the catalogue's
// units ("km/s", "N·m", "BTU/(h·ft·°F)", "kg/cm²", "Mbit/s"), read from
// text and kept as units of the category that measures their dimension.

#include <tallimo/dimension.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>

#include <QHash>
#include <QList>
#include <QString>

#include <deque>
#include <mutex>

namespace Tallimo
{

class Registry;

// The limits of an expression, each refused with its own message: pieces
// (unit names), the exponent written on a piece or reached by one unit,
// and the depth of parentheses. They also keep the reading linear in the
// text's length: it stops at the first piece beyond the limit.
namespace ExpressionLimits
{
constexpr int pieces = 64;
constexpr int exponent = 16;
constexpr int depth = 16;
// How many expressions are kept read; the oldest goes first.
constexpr int keptExpressions = 512;
} // namespace ExpressionLimits

// What an expression reads as: one unit for each category that measures
// its dimension (the one that holds a unit of the same size first, then
// ascending identifier), or the reason it does not read.
struct ExpressionReading {
    QList<Unit> units;
    QString error;
    bool isValid() const { return !units.isEmpty(); }
};

// Makes each message that composes the names of units made of units, so
// that a message recorder lists them (the catalogue's template).
void recordCompoundMessages();

// The catalogue unit that each name means as a piece of an expression,
// once found: names of the catalogue only, so the table stays bounded.
class PieceNames
{
public:
    template<class Resolve>
    const Unit *piece(const QString &name, const Resolve &resolve) const
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            const auto known = m_units.constFind(name);
            if (known != m_units.constEnd())
                return *known;
        }
        const Unit *unit = resolve(name);
        if (unit) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_units.insert(name, unit);
        }
        return unit;
    }

private:
    mutable std::mutex m_mutex;
    mutable QHash<QString, const Unit *> m_units;
};

class UnitExpressions
{
public:
    explicit UnitExpressions(const Registry *registry)
        : m_registry(registry)
    {
    }

    // Reads `text` as an expression; the catalogue's own names are not
    // looked for as a whole first (the callers have done that).
    ExpressionReading read(const QString &text) const;

    // Whether `text` may be an expression at all: it holds an operator, a
    // power or a space, or is a prefixed unit. What the callers check before
    // a reading that would only fail.
    static bool mayBeExpression(const QString &text);

    // The category made for a dimension that no category of the catalogue
    // measures, named by the dimension's text; one per dimension while any
    // of its units lives.
    UnitCategory madeCategory(const Dimension &dimension) const;

private:
    ExpressionReading readUncached(const QString &text) const;

    const Registry *m_registry;
    PieceNames m_pieces;
    mutable std::mutex m_mutex;
    mutable QHash<QString, ExpressionReading> m_kept;
    mutable std::deque<QString> m_order; // oldest first
    mutable QHash<Dimension, UnitCategory> m_madeCategories;
};

} // namespace Tallimo

#endif
