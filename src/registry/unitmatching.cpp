// Ranked matching of user input against every lookup name of the catalogue
// (Converter::findUnits). The index is built once with the registry; a
// search is a hash lookup (exact and other-case names), a binary search in
// the sorted folded names (prefixes), and an edit-distance check of only
// those names whose length and character signatures allow a close match.

#include "registry/registry_p.h"
#include "core/unitcategory_p.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace Tallimo
{

namespace
{
quint64 characterBit(QChar c)
{
    const uint u = c.unicode();
    return quint64(1) << ((u ^ (u >> 6)) & 63);
}

quint64 bigramBit(QChar a, QChar b)
{
    const quint32 h = (quint32(a.unicode()) * 0x9E3779B1u) ^ (quint32(b.unicode()) * 0x85EBCA6Bu);
    return quint64(1) << (h >> 26);
}

quint64 characterSignature(const QString &text)
{
    quint64 bits = 0;
    for (const QChar c : text)
        bits |= characterBit(c);
    return bits;
}

quint64 bigramSignature(const QString &text)
{
    quint64 bits = 0;
    for (int i = 1; i < text.size(); ++i)
        bits |= bigramBit(text.at(i - 1), text.at(i));
    return bits;
}

int popcount(quint64 bits)
{
    return __builtin_popcountll(bits);
}

// The most edits that still count as a close match: typing slips grow with
// the length of what was typed, while a single character is close to too
// many symbols to mean anything.
int maximumDistance(int length)
{
    if (length <= 1)
        return 0;
    return length <= 4 ? 1 : 2;
}

// Optimal string alignment distance (insertions, deletions, substitutions
// and swaps of two neighbouring characters), or limit + 1 once the distance
// is known to exceed limit.
int editDistance(const QString &a, const QString &b, int limit)
{
    const int n = a.size();
    const int m = b.size();
    if (std::abs(n - m) > limit)
        return limit + 1;
    constexpr int inlineSize = 64;
    std::array<int, 3 * inlineSize> inlineRows;
    std::vector<int> heapRows;
    int *rows = inlineRows.data();
    if (m + 1 > inlineSize) {
        heapRows.resize(3 * (m + 1));
        rows = heapRows.data();
    }
    const int stride = m + 1 > inlineSize ? m + 1 : inlineSize;
    int *before = rows;            // row i - 2
    int *previous = rows + stride; // row i - 1
    int *current = rows + 2 * stride;
    for (int j = 0; j <= m; ++j)
        previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int rowMinimum = i;
        for (int j = 1; j <= m; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                d = std::min(d, before[j - 2] + 1);
            current[j] = d;
            rowMinimum = std::min(rowMinimum, d);
        }
        if (rowMinimum > limit)
            return limit + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[m], limit + 1);
}
} // namespace

void MatchIndex::build(const QMap<CategoryId, UnitCategory> &categories)
{
    for (const UnitCategory &category : categories) {
        const UnitCategoryPrivate *data = Internal::Access::data(category);
        QHash<const UnitPrivate *, int> order;
        for (int i = 0; i < data->units.size(); ++i)
            order.insert(Internal::Access::data(data->units.at(i)), i);
        QSet<const UnitPrivate *> common;
        for (const Unit &unit : data->mostCommonUnits)
            common.insert(Internal::Access::data(unit));
        for (auto it = data->nameMap.constBegin(); it != data->nameMap.constEnd(); ++it) {
            // Only valid units: Converter::unit() skips the others, and the
            // first exact candidate must be what it answers.
            if (!it.value().isValid())
                continue;
            const UnitPrivate *unit = Internal::Access::data(it.value());
            names.push_back(Name{it.key(), it.key().toCaseFolded(), it.value(), int(category.id()),
                                 order.value(unit, data->units.size()), common.contains(unit)});
        }
    }

    sorted.reserve(names.size());
    for (int i = 0; i < int(names.size()); ++i) {
        const Name &name = names[i];
        byFolded[name.folded].push_back(i);
        sorted.push_back(i);
        const int length = name.folded.size();
        if (int(byLength.size()) <= length)
            byLength.resize(length + 1);
        byLength[length].push_back(
            Signature{characterSignature(name.folded), bigramSignature(name.folded), i});
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [this](int a, int b) { return names[a].folded < names[b].folded; });
    for (const Name &name : names)
        longest = std::max(longest, int(name.name.size()));
    buildAliases();
}

QList<UnitMatch> MatchIndex::find(const QString &text, int maxResults) const
{
    if (text.isEmpty() || maxResults == 0)
        return {};
    const QString folded = text.toCaseFolded();

    struct Hit {
        const UnitPrivate *unit;
        int name;
        int kind;
        int distance;
    };
    std::vector<Hit> hits;
    const auto add = [&](int name, UnitMatch::Kind kind, int distance) {
        hits.push_back(Hit{Internal::Access::data(names[name].unit), name, int(kind), distance});
    };

    // Exact and other-case names: the same folded text.
    const auto same = byFolded.constFind(folded);
    if (same != byFolded.constEnd()) {
        for (const int name : *same)
            add(name, names[name].name == text ? UnitMatch::Exact : UnitMatch::OtherCase, 0);
    }

    // Names that the input begins: a run of the sorted folded names.
    auto first = std::lower_bound(sorted.begin(), sorted.end(), folded,
                                  [this](int name, const QString &key) { return names[name].folded < key; });
    for (auto it = first; it != sorted.end() && names[*it].folded.startsWith(folded); ++it) {
        const int missing = names[*it].folded.size() - folded.size();
        if (missing > 0)
            add(*it, UnitMatch::Prefix, missing);
    }

    // Close names. An edit removes at most one distinct character of either
    // text and at most three of its bigrams (a swap of two neighbours), so the
    // signatures rule out most names before the distance is computed.
    const int limit = maximumDistance(folded.size());
    if (limit > 0) {
        const quint64 characters = characterSignature(folded);
        const quint64 bigrams = bigramSignature(folded);
        const int shortest = std::max(1, int(folded.size()) - limit);
        const int longest = std::min(int(byLength.size()) - 1, int(folded.size()) + limit);
        for (int length = shortest; length <= longest; ++length) {
            for (const Signature &signature : byLength[length]) {
                if (popcount(characters & ~signature.characters) > limit
                    || popcount(signature.characters & ~characters) > limit
                    || popcount(bigrams & ~signature.bigrams) > 3 * limit
                    || popcount(signature.bigrams & ~bigrams) > 3 * limit)
                    continue;
                const int distance = editDistance(folded, names[signature.name].folded, limit);
                if (distance > 0 && distance <= limit)
                    add(signature.name, UnitMatch::Close, distance);
            }
        }
    }

    // Best first: exact candidates in category order, as Converter::unit()
    // chooses; the others by distance, common units first, then the
    // catalogue's order. A unit found under several names keeps its first,
    // best-ranked one.
    const auto better = [this](const Hit &a, const Hit &b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        const Name &x = names[a.name];
        const Name &y = names[b.name];
        if (a.kind != UnitMatch::Exact) {
            if (a.distance != b.distance)
                return a.distance < b.distance;
            if (x.common != y.common)
                return x.common;
        }
        if (x.category != y.category)
            return x.category < y.category;
        if (x.order != y.order)
            return x.order < y.order;
        return a.name < b.name;
    };
    std::sort(hits.begin(), hits.end(), better);

    QList<UnitMatch> result;
    std::vector<const UnitPrivate *> seen;
    seen.reserve(hits.size());
    for (const Hit &hit : hits) {
        if (std::find(seen.begin(), seen.end(), hit.unit) != seen.end())
            continue;
        seen.push_back(hit.unit);
        const Name &name = names[hit.name];
        result.append(UnitMatch{name.unit, name.name, UnitMatch::Kind(hit.kind), hit.distance, text});
        if (maxResults > 0 && result.size() == maxResults)
            break;
    }
    return result;
}

} // namespace Tallimo

namespace Tallimo
{

namespace
{
// Spellings that people type and the catalogue does not hold, each with the
// catalogue name it stands for. The rules in MatchIndex::buildAliases add
// the regular ones (British spellings, capital L for liters, ^2 and 3 for
// superscripts, º for °, lower-case currency codes).
struct InputAlias {
    const char *alias;
    const char *name;
};

constexpr InputAlias inputAliases[] = {
    {"L", "l"},
    {"celsius", "Celsius"},
    {"fahrenheit", "Fahrenheit"},
    {"degC", "°C"},
    {"degF", "°F"},
    {"degK", "K"},
    {"deg C", "°C"},
    {"deg F", "°F"},
    {"deg K", "K"},
    {"degree Celsius", "°C"},
    {"degrees Celsius", "°C"},
    {"degree Fahrenheit", "°F"},
    {"degrees Fahrenheit", "°F"},
    {"degrees C", "°C"},
    {"degrees F", "°F"},
    {"ha", "hectare"},
    {"rpm", "RPM"},
    {"KB", "kB"},
    {"'", "ft"},
    {"\u2032", "ft"}, // prime
    {"''", "in"},
    {"\u2033", "in"}, // double prime
    {"L/100km", "l/100 km"},
    {"l/100km", "l/100 km"},
    {"L / 100 km", "l/100 km"},
    {"l / 100 km", "l/100 km"},
    {"liters/100 km", "l/100 km"},
    {"liters/100km", "l/100 km"},
};

// A name with every occurrence of `from` replaced by `to`.
QString replaced(const QString &name, QStringView from, QStringView to)
{
    QString result = name;
    return result.replace(from.toString(), to.toString());
}
} // namespace

void MatchIndex::buildAliases()
{
    // The first spelling of an alias wins; none shadows a catalogue name, so
    // every exact lookup keeps its answer.
    const auto add = [this](const QString &alias, const QString &name) {
        if (alias == name || !exact(alias).isEmpty())
            return;
        if (exact(name).isEmpty() || aliases.contains(alias))
            return;
        aliases.insert(alias, name);
        foldedAliases.insert(alias.toCaseFolded(), name); // keeps the first
        longest = std::max(longest, int(alias.size()));
    };
    for (const InputAlias &entry : inputAliases) {
        const QString alias = QString::fromUtf8(entry.alias);
        const QString name = QString::fromUtf8(entry.name);
        if (!exact(alias).isEmpty() && !exact(name).isEmpty())
            sharedSpellings.insert(alias, name);
        add(alias, name);
    }

    for (const Name &entry : names) {
        const QString &name = entry.name;
        // British spellings: "kilometre", "millilitres", "kilometres per litre".
        add(replaced(replaced(name, u"meter", u"metre"), u"liter", u"litre"), name);
        // The ordinal indicator, which keyboards offer beside the degree sign.
        add(replaced(name, u"\u00b0", u"\u00ba"), name);
        // Superscripts typed as ^2 or 2, ^3 or 3: "ft^2", "ft2", "cm3", "kg/m^3".
        const QString powers = replaced(replaced(name, u"\u00b2", u"^2"), u"\u00b3", u"^3");
        add(powers, name);
        add(replaced(powers, u"^", u""), name);
        // Liters with a capital L: "mL", "dL", "hL", "kL", "ML".
        if (entry.category == VolumeCategory && name.size() <= 3 && name.endsWith(QLatin1Char('l'))
            && entry.unit.description().endsWith(QLatin1String("liters")))
            add(name.left(name.size() - 1) + QLatin1Char('L'), name);
        // Currency codes in lower case: "usd".
        if (entry.category == CurrencyCategory && name.size() == 3 && name == name.toUpper()
            && name.at(0).isLetter())
            add(name.toLower(), name);
    }
}

QList<UnitMatch> MatchIndex::lookup(const QString &text) const
{
    QList<UnitMatch> result;
    if (text.isEmpty())
        return result;
    const auto append = [&](const Name &entry, UnitMatch::Kind kind) {
        for (const UnitMatch &known : qAsConst(result)) {
            if (known.unit == entry.unit)
                return;
        }
        result.append(UnitMatch{entry.unit, entry.name, kind, 0, text});
    };
    const QString folded = text.toCaseFolded();
    const auto same = byFolded.constFind(folded);
    if (same != byFolded.constEnd()) {
        for (const int i : *same) {
            if (names[i].name == text)
                append(names[i], UnitMatch::Exact);
        }
    }
    if (!result.isEmpty())
        return result;

    const auto aliased = [&](const QString &name, UnitMatch::Kind kind) {
        for (const int i : byFolded.value(name.toCaseFolded())) {
            if (names[i].name == name)
                append(names[i], kind);
        }
    };
    const auto alias = aliases.constFind(text);
    if (alias != aliases.constEnd()) {
        aliased(*alias, UnitMatch::Alias);
        return result;
    }

    if (same != byFolded.constEnd()) {
        for (const int i : *same)
            append(names[i], UnitMatch::OtherCase);
    }
    const auto foldedAlias = foldedAliases.constFind(folded);
    if (foldedAlias != foldedAliases.constEnd())
        aliased(*foldedAlias, UnitMatch::OtherCase);
    std::stable_sort(result.begin(), result.end(), [](const UnitMatch &a, const UnitMatch &b) {
        return a.unit.category().id() < b.unit.category().id();
    });
    return result;
}

} // namespace Tallimo
