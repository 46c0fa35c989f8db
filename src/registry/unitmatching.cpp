// Ranked matching of user input against every lookup name of the catalogue
// (Converter::findUnits). The index is built once, on first use; a
// search is a hash lookup (exact and other-case names), a binary search in
// the sorted folded names (prefixes), and an edit-distance check of only
// those names whose length and character signatures allow a close match.

#include "registry/registry_p.h"
#include "core/unitcategory_p.h"
#include "registry/regionalnames_p.h"

#include <algorithm>
#include <array>
#include <climits>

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

namespace
{
// text.toCaseFolded(), sparing ASCII text Qt's general case mapping: there
// folding lowers A to Z and changes nothing else, and a text without
// capitals is returned as it is, sharing its data, as Qt does.
QString caseFolded(const QString &text)
{
    const QChar *characters = text.constData();
    const int size = int(text.size());
    int firstCapital = -1;
    for (int i = 0; i < size; ++i) {
        const ushort c = characters[i].unicode();
        if (c >= 0x80)
            return text.toCaseFolded();
        if (firstCapital < 0 && c >= 'A' && c <= 'Z')
            firstCapital = i;
    }
    if (firstCapital < 0)
        return text;
    QString folded = text;
    QChar *out = folded.data();
    for (int i = firstCapital; i < size; ++i) {
        const ushort c = out[i].unicode();
        if (c >= 'A' && c <= 'Z')
            out[i] = QChar(ushort(c + ('a' - 'A')));
    }
    return folded;
}

// QString's operator<, inline: UTF-16 code units in order, then the length.
bool textLess(const QString &a, const QString &b)
{
    const int size = int(std::min(a.size(), b.size()));
    const QChar *x = a.constData();
    const QChar *y = b.constData();
    for (int i = 0; i < size; ++i) {
        if (x[i] != y[i])
            return x[i].unicode() < y[i].unicode();
    }
    return a.size() < b.size();
}

// The place of a unit in its category's units(); where a unit is listed
// twice, its last place, and past the end for a unit not listed.
class UnitOrder
{
public:
    void read(const std::vector<Unit> &units)
    {
        m_places.clear();
        m_places.reserve(units.size());
        for (std::size_t i = 0; i < units.size(); ++i)
            m_places.emplace_back(Internal::Access::data(units[i]), int(i));
        std::sort(m_places.begin(), m_places.end());
        m_size = int(units.size());
    }

    int of(const UnitPrivate *unit) const
    {
        const auto after = std::upper_bound(m_places.begin(), m_places.end(), std::make_pair(unit, INT_MAX));
        return after != m_places.begin() && (after - 1)->first == unit ? (after - 1)->second : m_size;
    }

private:
    std::vector<std::pair<const UnitPrivate *, int>> m_places;
    int m_size = 0;
};

bool isAmong(const UnitPrivate *unit, const std::vector<Unit> &units)
{
    return std::any_of(units.begin(), units.end(),
                       [unit](const Unit &candidate) { return Internal::Access::data(candidate) == unit; });
}
} // namespace

void MatchTables::build(const QMap<CategoryId, UnitCategory> &categories)
{
    collectNames(categories);
    sortByFoldedText();
    indexRuns();
    indexSignatures();
    buildAliases();
}

void MatchTables::collectNames(const QMap<CategoryId, UnitCategory> &categories)
{
    std::size_t count = 0;
    for (const UnitCategory &category : categories) {
        const UnitCategoryPrivate *data = Internal::Access::data(category);
        data->ensureNames();
        count += std::size_t(data->nameMap.size());
    }
    names.reserve(count);
    UnitOrder order;
    for (const UnitCategory &category : categories) {
        const UnitCategoryPrivate *data = Internal::Access::data(category);
        order.read(data->units);
        for (const auto &entry : data->nameMap) {
            // Only valid units: Converter::unit() skips the others, and the
            // first exact candidate must be what it answers.
            if (!entry.unit.isValid())
                continue;
            const UnitPrivate *unit = Internal::Access::data(entry.unit);
            names.push_back(Name{entry.key, caseFolded(entry.key), entry.unit, int(category.id()), order.of(unit),
                                 isAmong(unit, data->mostCommonUnits)});
            longest = std::max(longest, int(entry.key.size()));
        }
    }
}

void MatchTables::sortByFoldedText()
{
    // Sorted as texts beside their places, which break ties as a stable sort would.
    struct Key {
        const QChar *text;
        int size;
        int name;
    };
    std::vector<Key> keys(names.size());
    for (int i = 0; i < int(names.size()); ++i)
        keys[i] = Key{names[i].folded.constData(), int(names[i].folded.size()), i};
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        const int size = std::min(a.size, b.size);
        for (int i = 0; i < size; ++i) {
            if (a.text[i] != b.text[i])
                return a.text[i].unicode() < b.text[i].unicode();
        }
        return a.size != b.size ? a.size < b.size : a.name < b.name;
    });
    sorted.resize(names.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        sorted[i] = keys[i].name;
}

void MatchTables::indexRuns()
{
    // About half full: a search takes one or two probes.
    const std::size_t capacity = 2 * names.size() + 1;
    runs.assign(capacity, -1);
    for (int p = 0; p < int(sorted.size()); ++p) {
        const QString &folded = names[sorted[p]].folded;
        if (p > 0 && names[sorted[p - 1]].folded == folded)
            continue;
        std::size_t slot = NameHashing::slotOf(NameHashing::hashOf(folded), capacity);
        while (runs[slot] >= 0)
            slot = slot + 1 == capacity ? 0 : slot + 1;
        runs[slot] = p;
    }
}

int MatchTables::runOf(const QString &folded) const
{
    const std::size_t capacity = runs.size();
    if (capacity == 0)
        return -1;
    const int size = int(folded.size());
    for (std::size_t slot = NameHashing::slotOf(NameHashing::hashOf(folded), capacity);;
         slot = slot + 1 == capacity ? 0 : slot + 1) {
        const int p = runs[slot];
        if (p < 0)
            return -1;
        const QString &candidate = names[sorted[p]].folded;
        if (candidate.size() == size && NameHashing::sameText(candidate.constData(), folded.constData(), size))
            return p;
    }
}

bool MatchTables::holds(const QString &name) const
{
    const QString folded = caseFolded(name);
    for (int p = runOf(folded); p >= 0 && p < int(sorted.size()) && names[sorted[p]].folded == folded; ++p) {
        if (names[sorted[p]].name == name)
            return true;
    }
    return false;
}

void MatchTables::indexSignatures()
{
    // A counting sort by folded length, which keeps the names of one length in order.
    int maximum = -1;
    for (const Name &name : names)
        maximum = std::max(maximum, int(name.folded.size()));
    lengthStarts.assign(std::size_t(maximum + 2), 0);
    for (const Name &name : names)
        ++lengthStarts[name.folded.size() + 1];
    for (std::size_t length = 1; length < lengthStarts.size(); ++length)
        lengthStarts[length] += lengthStarts[length - 1];
    std::vector<int> next(lengthStarts.begin(), lengthStarts.end() - 1);
    signatures.resize(names.size());
    for (int i = 0; i < int(names.size()); ++i) {
        const QString &folded = names[i].folded;
        signatures[next[folded.size()]++] = Signature{characterSignature(folded), bigramSignature(folded), i};
    }
}

const Unit *MatchIndex::unitWithId(UnitId id) const
{
    if (!m_categories)
        return nullptr;
    for (const UnitCategory &category : *m_categories) {
        for (const Unit &unit : Internal::Access::data(category)->units) {
            if (unit.id() == id && unit.isValid())
                return &unit;
        }
    }
    return nullptr;
}

std::optional<UnitMatch> MatchIndex::regionalMatch(const QString &text, const QString &region) const
{
    const RegionalNames::Meaning meaning = RegionalNames::meaning(text, region);
    const Unit *unit = meaning.unit == InvalidUnit ? nullptr : unitWithId(meaning.unit);
    if (!unit)
        return std::nullopt;
    // Under the unit's symbol, one of its names ("US pt" for "pint" in the
    // United States), as an alias's match names the name it stands for.
    UnitMatch match{*unit, unit->symbol(), meaning.regional ? UnitMatch::Regional : UnitMatch::Alias, 0, text,
                    QString()};
    if (meaning.regional)
        match.meaning = QString::fromUtf8(meaning.reading);
    return match;
}

namespace
{
// Names of one unit that typed input may also mean by another unit's name:
// "ch", the chain's symbol, is also the French symbol of the metric
// horsepower (cheval-vapeur), and "rpm", the frequency's, also the angular
// speed's revolutions per minute. The first reading stays first; the other
// one serves where it cannot, as in "100 ch to kW" or "3000 rpm to rad/s".
struct SecondMeaning {
    const char *name;
    UnitId unit;
};
constexpr SecondMeaning secondMeaningTable[] = {
    {"ch", Horsepower},
    {"rpm", AngularRevolutionPerMinute},
};
} // namespace

QList<UnitMatch> MatchIndex::lookupCatalogue(const QString &text, const QString &region) const
{
    QList<UnitMatch> result;
    if (text.isEmpty())
        return result;
    if (std::optional<UnitMatch> regional = regionalMatch(text, region))
        result.append(*regional);
    for (const Unit &unit : exact(text)) {
        if (result.isEmpty() || result.first().unit != unit)
            result.append(UnitMatch{unit, text, UnitMatch::Exact, 0, text, QString()});
    }
    if (result.isEmpty())
        result = tables().lookup(text);
    if (!result.isEmpty() && result.first().kind != UnitMatch::OtherCase) {
        // Under its symbol, one of its names, as an alias's match names the
        // name it stands for.
        for (const Unit &unit : secondMeanings(text))
            result.append(UnitMatch{unit, unit.symbol(), UnitMatch::Alias, 0, text, QString()});
    }
    return result;
}

QList<Unit> MatchIndex::secondMeanings(const QString &name) const
{
    QList<Unit> units;
    for (const SecondMeaning &second : secondMeaningTable) {
        if (name == QLatin1String(second.name)) {
            if (const Unit *unit = unitWithId(second.unit))
                units.append(*unit);
        }
    }
    return units;
}

QList<UnitMatch> MatchIndex::find(const QString &text, int maxResults, const QString &region) const
{
    const std::optional<UnitMatch> regional = maxResults == 0 ? std::nullopt : regionalMatch(text, region);
    QList<UnitMatch> result = tables().find(text, regional && maxResults > 0 ? maxResults + 1 : maxResults);
    if (regional) {
        for (int i = 0; i < result.size(); ++i) {
            if (result.at(i).unit == regional->unit) {
                result.removeAt(i);
                break;
            }
        }
        result.prepend(*regional);
        if (maxResults > 0 && result.size() > maxResults)
            result.erase(result.begin() + maxResults, result.end());
    }
    if (!regional && maxResults != 0 && (result.isEmpty() || result.first().kind != UnitMatch::Exact)) {
        const QList<UnitMatch> read = expression(text);
        if (!read.isEmpty()) {
            result.prepend(read.first());
            if (maxResults > 0 && result.size() > maxResults)
                result.removeLast();
        }
    }
    return result;
}

QList<UnitMatch> MatchTables::find(const QString &text, int maxResults) const
{
    if (text.isEmpty() || maxResults == 0)
        return {};
    const QString folded = caseFolded(text);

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
    for (int p = runOf(folded); p >= 0 && p < int(sorted.size()) && names[sorted[p]].folded == folded; ++p) {
        const int name = sorted[p];
        add(name, names[name].name == text ? UnitMatch::Exact : UnitMatch::OtherCase, 0);
    }

    // Names that the input begins: a run of the sorted folded names.
    auto first = std::lower_bound(sorted.begin(), sorted.end(), folded,
                                  [this](int name, const QString &key) { return textLess(names[name].folded, key); });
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
        const int longest = std::min(int(lengthStarts.size()) - 2, int(folded.size()) + limit);
        for (int length = shortest; length <= longest; ++length) {
            for (int at = lengthStarts[length]; at < lengthStarts[length + 1]; ++at) {
                const Signature &signature = signatures[at];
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
        result.append(UnitMatch{name.unit, name.name, UnitMatch::Kind(hit.kind), hit.distance, text, QString()});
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
// catalogue name it stands for. The rules in MatchTables::buildAliases add
// the regular ones (British spellings, capital L for liters, ^2 and 3 for
// superscripts, º for °, "bit" written out, lower-case currency codes).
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
    // The degree sign set apart from the scale's letter, as some keyboards
    // and habits write it.
    {"\u00b0 C", "\u00b0C"},
    {"\u00b0 F", "\u00b0F"},
    {"degree Celsius", "°C"},
    {"degrees Celsius", "°C"},
    {"degree Fahrenheit", "°F"},
    {"degrees Fahrenheit", "°F"},
    {"degrees C", "°C"},
    {"degrees F", "°F"},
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
    {"L/s", "l/s"},
    {"L/min", "l/min"},
    // Everyday abbreviations of time.
    {"hr", "h"},
    {"hrs", "h"},
    {"mins", "min"},
    {"sec", "s"},
    {"secs", "s"},
    {"yr", "y"},
    {"yrs", "y"},
    // The knot's international symbol and the plural sailors write; the hour
    // spelled as in "km/hr".
    {"kn", "kt"},
    {"kts", "kt"},
    {"km/hr", "km/h"},
    {"kmph", "km/h"},
    {"mi/h", "mph"},
    {"mi/hr", "mph"},
    // Medicine's microgram, the micron, the cubic centimeter of engines and
    // syringes, and the metric ton spelled out.
    {"mcg", "µg"},
    {"micron", "µm"},
    {"microns", "µm"},
    {"cc", "cm³"},
    {"sqft", "sq ft"},
    {"metric ton", "t"},
    {"metric tons", "t"},
    // The kilogram-force's usual symbol, the metric horsepower's German PS
    // (Pferdestärke) and the CV of Italian, Spanish and Portuguese (cavallo
    // vapore, caballo de vapor) and its name spelled out, and Mach with its
    // capital.
    {"kgf", "kp"},
    {"PS", "hp"},
    {"CV", "hp"},
    {"metric horsepower", "hp"},
    {"metric horsepowers", "hp"},
    {"Mach", "mach"},
    // The technical atmosphere as the kilogram-force per square centimeter
    // that pressure gauges and tyre tables write, often with the force's
    // kilogram written as the mass's ("kg/cm²").
    {"kgf/cm\u00b2", "at"},
    {"kgf/cm2", "at"},
    {"kgf/cm^2", "at"},
    {"kg/cm\u00b2", "at"},
    {"kg/cm2", "at"},
    {"kg/cm^2", "at"},
    // The pascal and the psi as the quotients they are.
    {"N/m\u00b2", "Pa"},
    {"N/m2", "Pa"},
    {"N/m^2", "Pa"},
    {"lbf/in\u00b2", "psi"},
    {"lbf/in2", "psi"},
    {"lbf/in^2", "psi"},
    // The SI's own spellings, which drop the prefix's last vowel before "ohm".
    {"kilohm", "kiloohm"},
    {"kilohms", "kiloohms"},
    {"megohm", "megaohm"},
    {"megohms", "megaohms"},
    {"gigohm", "gigaohm"},
    {"gigohms", "gigaohms"},
    {"microhm", "microohm"},
    {"microhms", "microohms"},
    // The light-year without its hyphen, and the shortenings of shop labels,
    // recipes and timers: kilo and kgs, gm, ltr, kms, sqm, msec. Each stands
    // for the unit's symbol, so that it serves in every language, except
    // where the symbol names more than one unit ("g" is also standard
    // gravity, "ms" also meters per second): there it stands for the name.
    {"light year", "ly"},
    {"light years", "ly"},
    {"kilo", "kg"},
    // The gram's British spellings, and the pound's plural with its point.
    {"kilogramme", "kg"},
    {"kilogrammes", "kg"},
    {"gramme", "gram"},
    {"grammes", "gram"},
    {"lbs.", "lb"},
    {"kilos", "kg"},
    {"kgs", "kg"},
    {"gm", "gram"},
    {"gms", "gram"},
    {"ltr", "l"},
    {"ltrs", "l"},
    {"kms", "km"},
    {"sqm", "m\u00b2"},
    {"msec", "millisecond"},
    {"usec", "\u00b5s"},
    {"\u00b5sec", "\u00b5s"},
    {"nsec", "ns"},
    {"US fl oz", "fl oz"},
    {"floz", "fl oz"},
    {"fl.oz", "fl oz"},
    // The gallons, pints and cups named by their country, as recipes and
    // fuel prices name them, the oil barrel by its plain name, and cubic
    // metric units written like the catalogue's "cu ft" and "sq m".
    {"US gallon", "gal"},
    {"US gallons", "gal"},
    {"US gal", "gal"},
    {"UK gallon", "imp gal"},
    {"UK gallons", "imp gal"},
    {"UK gal", "imp gal"},
    {"imperial pint", "pt"},
    {"imperial pints", "pt"},
    {"imp pint", "pt"},
    {"imp pints", "pt"},
    {"imp pt", "pt"},
    {"UK pint", "pt"},
    {"UK pints", "pt"},
    {"US cup", "cp"},
    {"US cups", "cp"},
    {"US fluid ounce", "fl oz"},
    {"US fluid ounces", "fl oz"},
    {"metric tablespoon", "tbsp"},
    {"metric tablespoons", "tbsp"},
    {"metric teaspoon", "tsp"},
    {"metric teaspoons", "tsp"},
    {"barrel", "bbl"},
    {"barrels", "bbl"},
    {"cu km", "km\u00b3"},
    {"cu m", "m\u00b3"},
    {"cu cm", "cm\u00b3"},
    {"cu mm", "mm\u00b3"},
    // The troy ounce's symbol in the bullion trade, the week shortened as
    // calendars shorten it, the old name of the Celsius scale, the kelvin
    // with the degree sign it lost in 1967, and miles per gallon as the
    // quotient it is.
    {"ozt", "t oz"},
    {"wk", "week"},
    {"wks", "week"},
    {"centigrade", "\u00b0C"},
    {"degree centigrade", "\u00b0C"},
    {"degrees centigrade", "\u00b0C"},
    {"\u00b0K", "K"},
    {"mi/gal", "mpg"},
    // The Deutsche Mark's own abbreviation, which would otherwise be taken
    // as the decimeter in another case.
    {"DM", "DEM"},
    // The millidarcy's symbol in reservoir engineering.
    {"mD", "mDarcy"},
    // The density per cubic centimeter, which is the one per milliliter.
    {"g/cm\u00b3", "g/ml"},
    {"g/cm3", "g/ml"},
    {"g/cm^3", "g/ml"},
    {"g/cc", "g/ml"},
    // Watt-hours written as the SI writes a product of units.
    {"W\u00b7h", "Wh"},
    {"kW\u00b7h", "kWh"},
    {"MW\u00b7h", "MWh"},
    {"GW\u00b7h", "GWh"},
};

// What a name holds that the spelling rules of MatchTables::buildAliases
// replace, found in one pass, so that a name no rule applies to costs no copy.
struct Replaceable {
    bool meterOrLiter = false; // "ter", as in "meter" and "liter"
    bool degree = false;       // the degree sign
    bool omega = false;        // the Greek capital omega, as in "kΩ"
    bool superscript = false;  // a superscript two or three
    bool caret = false;
};

Replaceable replaceable(const QString &name)
{
    Replaceable found;
    const QChar *text = name.constData();
    const int size = int(name.size());
    for (int i = 0; i < size; ++i) {
        switch (text[i].unicode()) {
        case u't':
            found.meterOrLiter |= i + 2 < size && text[i + 1] == QLatin1Char('e') && text[i + 2] == QLatin1Char('r');
            break;
        case u'\u00b0':
            found.degree = true;
            break;
        case u'\u03a9':
            found.omega = true;
            break;
        case u'\u00b2':
        case u'\u00b3':
            found.superscript = true;
            break;
        case u'^':
            found.caret = true;
            break;
        default:
            break;
        }
    }
    return found;
}

// The name with "meter" and "liter" spelled "metre" and "litre" wherever
// they stand. Neither word can overlap itself or the other, and each turns
// into the other spelling by swapping its last two letters, so this is the
// name with every "meter" replaced and then every "liter".
bool isMeterOrLiter(const QChar *word)
{
    return (word[0] == QLatin1Char('m') || word[0] == QLatin1Char('l'))
        && QStringView(word + 1, 4) == QLatin1String(word[0] == QLatin1Char('m') ? "eter" : "iter");
}

QString britishSpelling(const QString &name)
{
    const int size = int(name.size());
    int first = 0;
    while (first + 5 <= size && !isMeterOrLiter(name.constData() + first))
        ++first;
    if (first + 5 > size)
        return name;
    QString result = name;
    QChar *text = result.data();
    for (int i = first; i + 5 <= size; ++i) {
        if (isMeterOrLiter(text + i)) {
            std::swap(text[i + 3], text[i + 4]);
            i += 4;
        }
    }
    return result;
}

// A name with every occurrence of `from` replaced by `to`.
QString replaced(const QString &name, QLatin1String from, QLatin1String to)
{
    QString result = name;
    return result.replace(from, to);
}
} // namespace

void MatchTables::buildAliases()
{
    // The first spelling of an alias wins; none shadows a catalogue name, so
    // every exact lookup keeps its answer.
    const auto add = [this](const QString &alias, const QString &name) {
        if (alias == name || holds(alias))
            return;
        if (!holds(name) || aliases.contains(alias))
            return;
        aliases.insert(alias, name);
        // Aliases of several units may fold alike ("MOhm" and "mOhm"): each
        // is a candidate, so that a text in another case names one unit
        // only where the aliases agree.
        QStringList &folded = foldedAliases[caseFolded(alias)];
        if (!folded.contains(name))
            folded.append(name);
        longest = std::max(longest, int(alias.size()));
    };
    for (const InputAlias &entry : inputAliases) {
        const QString alias = QString::fromUtf8(entry.alias);
        const QString name = QString::fromUtf8(entry.name);
        if (holds(alias) && holds(name))
            sharedSpellings.insert(alias, name);
        add(alias, name);
    }

    // Each rule adds a spelling only where it changes the name: an unchanged
    // one is the name itself, which is never an alias.
    for (const Name &entry : names) {
        const QString &name = entry.name;
        const Replaceable found = replaceable(name);
        // British spellings: "kilometre", "millilitres", "kilometres per litre".
        if (found.meterOrLiter) {
            add(britishSpelling(name), name);
        }
        // The ordinal indicator, which keyboards offer beside the degree sign.
        if (found.degree)
            add(replaced(name, QLatin1String("\xb0"), QLatin1String("\xba")), name);
        // Superscripts typed as ^2 or 2, ^3 or 3: "ft^2", "ft2", "cm3", "kg/m^3".
        if (found.superscript || found.caret) {
            const QString powers = found.superscript
                ? replaced(replaced(name, QLatin1String("\xb2"), QLatin1String("^2")), QLatin1String("\xb3"),
                           QLatin1String("^3"))
                : name;
            add(powers, name);
            add(replaced(powers, QLatin1String("^"), QLatin1String("")), name);
        }
        // Liters with a capital L: "mL", "dL", "hL", "kL", "ML", and per
        // liter: "g/L", "g/mL", "km/L".
        if ((entry.category == VolumeCategory && name.size() <= 3 && name.endsWith(QLatin1Char('l'))
             && entry.unit.description().endsWith(QLatin1String("liters")))
            || name.endsWith(QLatin1String("/l")) || name.endsWith(QLatin1String("/ml")))
            add(name.left(name.size() - 1) + QLatin1Char('L'), name);
        // The ohm's sign written out, "kOhm" or "Mohm" (the prefix keeps its
        // case: "mohm" is the milliohm), or as the ohm sign U+2126,
        // which keyboards offer beside the Greek capital omega the catalogue
        // writes.
        if (found.omega) {
            add(QString(name).replace(QChar(0x03a9), QLatin1String("Ohm")), name);
            add(QString(name).replace(QChar(0x03a9), QLatin1String("ohm")), name);
            add(QString(name).replace(QChar(0x03a9), QChar(0x2126)), name);
        }
        // Bits with the unit written out, as IEC 80000-13 has it: "kbit",
        // "Mbit", "Gibit".
        if (entry.category == BinaryDataCategory && name.size() <= 3 && name.endsWith(QLatin1Char('b'))
            && entry.unit.description().endsWith(QLatin1String("bits")))
            add(name + QLatin1String("it"), name);
        // Currency codes in lower case: "usd".
        if (entry.category == CurrencyCategory && name.size() == 3 && name == name.toUpper()
            && name.at(0).isLetter())
            add(name.toLower(), name);
    }
}

QList<Unit> MatchTables::exact(const QString &name) const
{
    QList<Unit> units;
    const QString folded = caseFolded(name);
    for (int p = runOf(folded); p >= 0 && p < int(sorted.size()) && names[sorted[p]].folded == folded; ++p) {
        if (names[sorted[p]].name == name)
            units.append(names[sorted[p]].unit);
    }
    return units;
}

QList<UnitMatch> MatchTables::lookup(const QString &text) const
{
    QList<UnitMatch> result;
    if (text.isEmpty())
        return result;
    const auto append = [&](const Name &entry, UnitMatch::Kind kind) {
        for (const UnitMatch &known : qAsConst(result)) {
            if (known.unit == entry.unit)
                return;
        }
        result.append(UnitMatch{entry.unit, entry.name, kind, 0, text, QString()});
    };
    // The names of one folded text, in ascending order.
    const auto forEachFolded = [this](const QString &folded, const auto &visit) {
        for (int p = runOf(folded); p >= 0 && p < int(sorted.size()) && names[sorted[p]].folded == folded; ++p)
            visit(names[sorted[p]]);
    };
    const QString folded = caseFolded(text);
    forEachFolded(folded, [&](const Name &entry) {
        if (entry.name == text)
            append(entry, UnitMatch::Exact);
    });
    if (!result.isEmpty())
        return result;

    const auto aliased = [&](const QString &name, UnitMatch::Kind kind) {
        forEachFolded(caseFolded(name), [&](const Name &entry) {
            if (entry.name == name)
                append(entry, kind);
        });
    };
    const auto alias = aliases.constFind(text);
    if (alias != aliases.constEnd()) {
        aliased(*alias, UnitMatch::Alias);
        return result;
    }

    forEachFolded(folded, [&](const Name &entry) { append(entry, UnitMatch::OtherCase); });
    const auto foldedAlias = foldedAliases.constFind(folded);
    if (foldedAlias != foldedAliases.constEnd()) {
        for (const QString &name : *foldedAlias)
            aliased(name, UnitMatch::OtherCase);
    }
    std::stable_sort(result.begin(), result.end(), [](const UnitMatch &a, const UnitMatch &b) {
        return a.unit.category().id() < b.unit.category().id();
    });
    return result;
}


} // namespace Tallimo
