#ifndef TALLIMO_CONVERTER_P_H
#define TALLIMO_CONVERTER_P_H

#include "nameindex_p.h"

#include <tallimo/identifiers.h>
#include <tallimo/converter.h>
#include <tallimo/unitcategory.h>

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QSharedData>

#include <memory>
#include <vector>

namespace Tallimo
{

// The process-wide registry: every category under its identifier, and the
// answers of the cross-category lookups, computed once when the registry is
// built. Each index holds what a scan of the categories in ascending
// identifier order would find first, so a lookup is one hash search.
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

// The templates of every unit rendered in one language, split around the
// number, so that rendered amounts read back (Converter::parseValue).
struct TemplateIndex {
    // (text before the number, text after it) -> units, ascending category.
    QHash<QPair<QString, QString>, QList<Unit>> units;
    // The longest text before and after the number of any template: a
    // number further inside a text cannot be the number of a template.
    int longestBefore = 0;
    int longestAfter = 0;
};

class ConverterPrivate : public QSharedData
{
public:
    // The registry that every Converter shares, built on first use.
    static ConverterPrivate *instance();
    // What Converter::unit answers, without a handle copy: null for none.
    const Unit *findUnit(const QString &name) const { return unitByName.find(name); }
    const Unit *findUnit(UnitId id) const
    {
        const auto it = unitById.constFind(id);
        return it == unitById.constEnd() ? nullptr : &it.value();
    }

    // Fills the indexes from `categories`; called once, after every builder ran.
    void buildIndexes();

    // The template index of the current language, built on first use.
    std::shared_ptr<const TemplateIndex> templates() const;

    QMap<CategoryId, UnitCategory> categories;
    NameHash<Unit> unitByName;                 // first valid unit under each name
    NameHash<UnitCategory> categoryByUnitName; // first category holding each name
    QHash<int, Unit> unitById;                       // first valid unit under each identifier
    MatchIndex matching;

private:
    mutable QMutex templatesMutex;
    mutable QHash<QByteArray, std::shared_ptr<const TemplateIndex>> templatesByLanguage;
};

} // namespace Tallimo

#endif
