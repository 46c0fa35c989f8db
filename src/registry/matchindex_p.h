#ifndef TALLIMO_MATCHINDEX_P_H
#define TALLIMO_MATCHINDEX_P_H

#include "core/unitcategory_p.h"

#include <tallimo/converter.h>
#include <tallimo/identifiers.h>
#include <tallimo/unitcategory.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>
#include <vector>

namespace Tallimo
{

class UnitExpressions;

// Every lookup name of every category, prepared for ranked matching
// (Converter::findUnits): case-folded, sorted for prefix searches, and
// grouped by length with character and bigram signatures, so that only
// names that can be within the edit distance reach the distance check.
struct MatchTables {
    struct Name {
        QString name;   // as the category holds it
        QString folded; // case-folded
        Unit unit;      // what the category answers under the name
        int category;   // CategoryId
        int order;      // the unit's place in its category's units()
        bool common;    // the unit is among the category's mostCommonUnits()
    };
    struct Signature {
        quint64 characters; // one bit per character (hashed)
        quint64 bigrams;    // one bit per pair of neighbouring characters (hashed)
        int name;           // index into names
    };

    void build(const QMap<CategoryId, UnitCategory> &categories);
    QList<UnitMatch> find(const QString &text, int maxResults) const;
    // The units held exactly under name, ascending category (as Converter::unit() scans).
    QList<Unit> exact(const QString &name) const;
    // What typed input names (Converter::lookupUnit): the exact name, else
    // an input alias, else the names in another letter case.
    QList<UnitMatch> lookup(const QString &text) const;

    std::vector<Name> names;   // categories in ascending order, names in map order
    std::vector<int> sorted;   // names ordered by folded text, equal ones in ascending order
    // Where in `sorted` the names of each folded text begin: an open-addressing
    // table of positions (-1 for a free slot), hashed by the folded text.
    std::vector<int> runs;
    std::vector<Signature> signatures; // ordered by folded length, then by name
    std::vector<int> lengthStarts;     // folded length -> its first signature; one more at the end
    QHash<QString, QString> aliases;       // input alias -> the catalogue name it stands for
    QHash<QString, QStringList> foldedAliases; // case-folded input alias -> the catalogue names
    // Spellings of the alias table that are catalogue names themselves ("'"
    // is the arc minute): they never replace what the name finds, but in a
    // sum ("5'11\"") they offer the unit they stand for as well.
    QHash<QString, QString> sharedSpellings;
    int longest = 0; // the longest name or alias

private:
    void collectNames(const QMap<CategoryId, UnitCategory> &categories);
    void sortByFoldedText();
    void indexRuns();
    void indexSignatures();
    void buildAliases();
    // The position in `sorted` of the first name folded to `folded`, or -1.
    int runOf(const QString &folded) const;
    // Whether some category holds exactly `name`.
    bool holds(const QString &name) const;
};

// The tables above, built on first use: most processes convert by name and
// never match typed input. Whatever they answer is derived from the names
// and units of the categories alone, which are complete and never change
// once the registry is built, so building them later answers the same.
class MatchIndex
{
public:
    // The categories to build from; they must outlive the index unchanged.
    void setCategories(const QMap<CategoryId, UnitCategory> *categories) { m_categories = categories; }

    // The reader of unit expressions, which answers texts that no catalogue
    // name does.
    void setExpressions(const UnitExpressions *expressions) { m_expressions = expressions; }

    // What Converter::findUnits answers for a reader in `region` (see
    // RegionalNames): the unit the region means by a customary name first,
    // and an expression's unit first where the text reads as one and names
    // no catalogue unit exactly.
    QList<UnitMatch> find(const QString &text, int maxResults, const QString &region) const;
    // What the tables' exact() answers, without them: the valid unit each
    // category holds under `name`, in ascending category order (the order of
    // the tables' names of one text).
    QList<Unit> exact(const QString &name) const
    {
        QList<Unit> units;
        if (m_categories) {
            for (const UnitCategory &category : *m_categories) {
                const Unit *unit = Internal::Access::data(category)->findName(name);
                if (unit && unit->isValid())
                    units.append(*unit);
            }
        }
        return units;
    }
    // What Converter::lookupUnit answers for a reader in `region`: the
    // catalogue's names (lookupCatalogue), else the units of an expression
    // (one per category of its dimension), as exact matches.
    QList<UnitMatch> lookup(const QString &text, const QString &region) const
    {
        QList<UnitMatch> result = lookupCatalogue(text, region);
        return result.isEmpty() ? expression(text) : result;
    }
    // The catalogue's own names and aliases only: the unit the region means
    // by a customary name, then the exact names, as the tables' lookup()
    // answers them (a text that is some unit's name needs no tables), then
    // the other units that typed input may mean by such a name ("ch": the
    // chain, then the metric horsepower).
    QList<UnitMatch> lookupCatalogue(const QString &text, const QString &region) const;
    // The units that typed input may mean by `name` after the unit the
    // catalogue holds under it ("ch": the metric horsepower).
    QList<Unit> secondMeanings(const QString &name) const;
    // What the tables alone answer: for a text that no category holds as a
    // name, its aliases and names in another case.
    QList<UnitMatch> lookupTables(const QString &text) const { return tables().lookup(text); }
    // The units of `text` read as an expression, as exact matches; empty
    // where it does not read.
    QList<UnitMatch> expression(const QString &text) const;
    // Longer texts name no unit, so no lookup is needed to refuse them.
    int longestName() const { return tables().longest; }
    const QHash<QString, QString> &sharedSpellings() const { return tables().sharedSpellings; }

private:
    // The catalogue's valid unit with identifier `id`, or null.
    const Unit *unitWithId(UnitId id) const;
    // The match of `text` as `region` reads it, where the table of regional
    // names holds it.
    std::optional<UnitMatch> regionalMatch(const QString &text, const QString &region) const;

    const MatchTables &tables() const
    {
        std::call_once(m_built, [this] {
            if (m_categories)
                m_tables.build(*m_categories);
        });
        return m_tables;
    }

    const QMap<CategoryId, UnitCategory> *m_categories = nullptr;
    const UnitExpressions *m_expressions = nullptr;
    mutable std::once_flag m_built;
    mutable MatchTables m_tables;
};

} // namespace Tallimo

#endif
