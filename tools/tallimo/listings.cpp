/*
 * Answers each listing request in the same way: it gathers rows of text under a header row and
 * hands them to one table printer, which needs them all before it can set the column widths. A
 * category is looked up from the user's text in several ways, and the search for a similar name
 * runs only once that lookup has given a null category. Each public function returns the exit
 * status: ExitOk after its table, or what fail() returns, with no table written.
 */
#include "listings.h"

#include "output.h"
#include "status.h"
#include "text.h"

#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>

#include <QMap>

#include <algorithm>

using namespace Tallimo;

namespace TallimoCli
{
namespace
{
// Writes rows as columns separated by two spaces, each as wide as its widest
// cell; columns listed in `right` are right-aligned. The last column is not
// padded.
void printTable(const QList<QStringList> &rows, const QList<int> &right)
{
    // Widths have to be known before the first row goes out, hence two passes over the rows. The
    // list grows as longer rows turn up, so rows may differ in length.
    QList<int> widths;
    for (const QStringList &row : rows) {
        for (int i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], int(row.at(i).size()));
        }
    }
    for (const QStringList &row : rows) {
        QString line;
        for (int i = 0; i < row.size(); ++i) {
            if (i > 0)
                line += QLatin1String("  ");
            // Right alignment is tested first, so a last column listed in `right` is still padded
            // on its left.
            if (right.contains(i))
                line += row.at(i).rightJustified(widths.at(i));
            else
                line += i + 1 < row.size() ? row.at(i).leftJustified(widths.at(i)) : row.at(i);
        }
        // An empty last cell leaves the separator and the padding of the cell before it at the end
        // of the line.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out() << line << '\n';
    }
    out().flush();
}

// The library's own lookup comes first, then the names in any letter case, then the text as a
// numeric id; a category named by digits would therefore win over an id. The result is null when
// nothing matches, which the caller must check.
UnitCategory findCategory(const Converter &converter, const QString &text)
{
    UnitCategory category = converter.category(text);
    if (category.isNull()) {
        for (const UnitCategory &candidate : converter.categories()) {
            if (candidate.name().compare(text, Qt::CaseInsensitive) == 0)
                return candidate;
        }
        // toInt() gives 0 for text that is no number, so the flag, not the value, decides whether
        // there is an id to look up.
        bool isNumber = false;
        const int id = text.toInt(&isNumber);
        if (isNumber)
            category = converter.category(static_cast<CategoryId>(id));
    }
    return category;
}

// The edit distance of two texts (insertions, deletions, replacements),
// in any letter case.
int editDistance(const QString &a, const QString &b)
{
    const QString x = a.toCaseFolded();
    const QString y = b.toCaseFolded();
    // One row of the distance table is enough: before round i, row[j] is the distance from the
    // first i - 1 letters of x to the first j of y. It starts with j insertions from an empty
    // text.
    QList<int> row;
    for (int j = 0; j <= y.size(); ++j)
        row.append(j);
    for (int i = 1; i <= x.size(); ++i) {
        // Keeps the previous round's value for j - 1, which row[j - 1] no longer holds once it is
        // overwritten.
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= y.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (x.at(i - 1) == y.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    // The row has y.size() + 1 entries, so it is never empty; an empty y gives x.size().
    return row.last();
}

// "did you mean ...?" for a category name that matches none: the names
// that the text begins, else those fewest letters away (at most one edit
// for every three letters of the text); empty when none comes close.
QString categorySuggestion(const Converter &converter, const QString &text)
{
    // Every name begins with the empty text, so all categories would be offered.
    if (text.isEmpty())
        return QString();
    // "lenght" has 6 letters, so 2 edits are allowed, and "Length" is exactly 2 replacements away.
    // Texts under six letters get 1.
    const int allowed = std::max(1, int(text.size()) / 3);
    QStringList offers;
    // One more than allowed, so that the first name accepted is always an improvement.
    int best = allowed + 1;
    for (const UnitCategory &category : converter.categories()) {
        const QString name = category.name();
        const int distance = name.startsWith(text, Qt::CaseInsensitive) ? 0 : editDistance(text, name);
        if (distance > best || distance > allowed)
            continue;
        // A closer name drops the earlier offers, while an equal one joins them. A name that the
        // text begins counts as distance 0 and so displaces all names that merely resemble it.
        if (distance < best)
            offers.clear();
        best = distance;
        offers.append(quoted(name));
    }
    if (offers.isEmpty())
        return QString();
    // The last offer is taken off to stand after "or": three offers read as A, B or C, and a
    // single one stands alone.
    const QString last = offers.takeLast();
    return QStringLiteral("did you mean %1?")
        .arg(offers.isEmpty() ? last : offers.join(QLatin1String(", ")) + QStringLiteral(" or ") + last);
}

} // namespace

int listCategories(const Converter &converter)
{
    QList<QStringList> rows{{QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("units"),
                             QStringLiteral("default unit")}};
    for (const UnitCategory &category : converter.categories()) {
        const Unit unit = category.defaultUnit();
        rows.append({QString::number(category.id()), category.name(), QString::number(category.units().size()),
                     QStringLiteral("%1 (%2)").arg(unit.symbol(), unit.description())});
    }
    // Columns 0 and 2, the id and the number of units, are right-aligned; these indexes must
    // follow any change to the order of the cells.
    printTable(rows, {0, 2});
    return ExitOk;
}

int listUnits(const Converter &converter, const QString &name)
{
    const UnitCategory category = findCategory(converter, name);
    if (category.isNull()) {
        const QString offer = categorySuggestion(converter, name);
        // Both texts go into one arg() call, so a "%2" typed in the name is not taken for a
        // placeholder.
        return fail(QStringLiteral("unknown category %1 (see --categories)%2")
                        .arg(quoted(name), offer.isEmpty() ? QString() : QStringLiteral("; ") + offer));
    }
    // Each unit's lookup names: every name of the category that finds it.
    QMap<int, QStringList> names;
    // Several names can lead to the same unit, so they are collected under its id.
    for (const QString &lookup : category.allUnits())
        names[category.unit(lookup).id()].append(lookup);
    QList<QStringList> rows{{QStringLiteral("id"), QStringLiteral("symbol"), QStringLiteral("description"),
                             QStringLiteral("role"), QStringLiteral("names")}};
    const QList<Unit> common = category.mostCommonUnits();
    for (const Unit &unit : category.units()) {
        // The default unit is tested first and shows as "default" even if it is also among the
        // common ones.
        const QString role = unit == category.defaultUnit() ? QStringLiteral("default")
                             : common.contains(unit)       ? QStringLiteral("common")
                                                           : QString();
        rows.append({QString::number(unit.id()), unit.symbol(), unit.description(), role,
                     names.value(unit.id()).join(QLatin1String(", "))});
    }
    printTable(rows, {0});
    return ExitOk;
}

int listCandidates(const Converter &converter, const QString &text)
{
    constexpr int shown = 20;
    // The limit is passed to the search itself, and the rows keep the order in which the matches
    // come back.
    const QList<UnitMatch> matches = converter.findUnits(text, shown, measurementLocale());
    if (matches.isEmpty())
        return fail(QStringLiteral("no unit name comes close to %1").arg(quoted(text)));
    QList<QStringList> rows{{QStringLiteral("match"), QStringLiteral("name"), QStringLiteral("id"),
                             QStringLiteral("symbol"), QStringLiteral("description"), QStringLiteral("category")}};
    for (const UnitMatch &match : matches) {
        QString kind;
        // There is no default branch: a kind not named here would leave its cell empty.
        switch (match.kind) {
        case UnitMatch::Exact: kind = QStringLiteral("exact"); break;
        case UnitMatch::OtherCase: kind = QStringLiteral("other case"); break;
        case UnitMatch::Alias: kind = QStringLiteral("alias"); break;
        case UnitMatch::Regional: kind = QStringLiteral("regional"); break;
        case UnitMatch::Prefix: kind = QStringLiteral("prefix"); break;
        case UnitMatch::Close:
            kind = match.distance == 1 ? QStringLiteral("close, 1 edit")
                                       : QStringLiteral("close, %1 edits").arg(match.distance);
            break;
        }
        rows.append({kind, match.name, QString::number(match.unit.id()), match.unit.symbol(),
                     match.unit.description(), match.unit.category().name()});
    }
    printTable(rows, {2});
    return ExitOk;
}

} // namespace TallimoCli
