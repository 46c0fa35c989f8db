#ifndef TALLIMO_MATCHINDEX_P_H
#define TALLIMO_MATCHINDEX_P_H

#include <tallimo/converter.h>
#include <tallimo/identifiers.h>
#include <tallimo/unitcategory.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <vector>

namespace Tallimo
{

// Every lookup name of every category, prepared for ranked matching
// (Converter::findUnits): case-folded, sorted for prefix searches, and
// grouped by length with character and bigram signatures, so that only
// names that can be within the edit distance reach the distance check.
struct MatchIndex {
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
    // Longer texts name no unit, so no lookup is needed to refuse them.
    int longestName() const { return longest; }

    std::vector<Name> names;                  // categories in ascending order, names in map order
    QHash<QString, std::vector<int>> byFolded; // folded name -> names, ascending category
    std::vector<int> sorted;                  // names ordered by folded text
    std::vector<std::vector<Signature>> byLength; // folded length -> signatures
    QHash<QString, QString> aliases;          // input alias -> the catalogue name it stands for
    QHash<QString, QString> foldedAliases;    // case-folded input alias -> the catalogue name
    // Spellings of the alias table that are catalogue names themselves ("'"
    // is the arc minute): they never replace what the name finds, but in a
    // sum ("5'11\"") they offer the unit they stand for as well.
    QHash<QString, QString> sharedSpellings;
    int longest = 0;                          // the longest name or alias

private:
    void buildAliases();
};

} // namespace Tallimo

#endif
