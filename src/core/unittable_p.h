#ifndef TALLIMO_UNITTABLE_P_H
#define TALLIMO_UNITTABLE_P_H

#include <tallimo/unit.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace Tallimo
{

namespace UnitTableOrder
{
// Names in the order of QString's operator<: by UTF-16 code unit, a prefix
// first. Inline, since a build sorts some 2500 names.
inline bool less(const QString &a, const QString &b)
{
    const QChar *p = a.constData();
    const QChar *q = b.constData();
    const auto common = std::min(a.size(), b.size());
    for (decltype(a.size()) i = 0; i < common; ++i) {
        if (p[i] != q[i])
            return p[i].unicode() < q[i].unicode();
    }
    return a.size() < b.size();
}

inline bool less(UnitId a, UnitId b)
{
    return a < b;
}

// A number that orders as the key does where two numbers differ: for a
// name, its first four code units; equal numbers leave the order to less().
inline quint64 leadingKey(const QString &name)
{
    quint64 key = 0;
    const auto size = name.size();
    for (int i = 0; i < 4; ++i)
        key = key << 16 | (i < size ? name.at(i).unicode() : 0u);
    return key;
}

inline quint64 leadingKey(UnitId id)
{
    return quint64(id);
}
} // namespace UnitTableOrder

// A category's table from keys (names or identifiers) to units, in key
// order, as an ordered map would keep it, in one array rather than a node
// per entry. A unit added under a key that the table holds takes the
// earlier unit's place, as a map's insert does.
//
// A category's builder appends all its units and sorts once at the end;
// between the two, the table is not read. A registration through the public
// handles inserts in order at once.
template<class Key>
class UnitTable
{
public:
    struct Entry {
        Key key;
        Unit unit;
    };
    using const_iterator = typename std::vector<Entry>::const_iterator;

    int size() const { return int(m_entries.size()); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    void reserve(int count) { m_entries.reserve(std::size_t(count)); }

    // Adds in key order.
    void insert(const Key &key, const Unit &unit)
    {
        const auto at = lowerBound(key);
        if (at != m_entries.end() && !UnitTableOrder::less(key, at->key))
            at->unit = unit;
        else
            m_entries.insert(at, Entry{key, unit});
    }

    // Adds without keeping the order; sort() restores it.
    void append(const Key &key, const Unit &unit) { m_entries.push_back(Entry{key, unit}); }

    // Puts appended entries in key order; of several under one key, the
    // last one appended stays.
    void sort()
    {
        // The places are sorted by their keys' leading parts, then the keys,
        // then the places themselves; the entries are moved once.
        struct Place {
            quint64 leading;
            unsigned index;
        };
        std::vector<Place> places(m_entries.size());
        for (std::size_t i = 0; i < places.size(); ++i)
            places[i] = Place{UnitTableOrder::leadingKey(m_entries[i].key), unsigned(i)};
        std::sort(places.begin(), places.end(), [this](const Place &a, const Place &b) {
            if (a.leading != b.leading)
                return a.leading < b.leading;
            const Key &x = m_entries[a.index].key;
            const Key &y = m_entries[b.index].key;
            return UnitTableOrder::less(x, y) || (!UnitTableOrder::less(y, x) && a.index < b.index);
        });
        std::vector<Entry> sorted;
        sorted.reserve(places.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            Entry &entry = m_entries[places[i].index];
            if (i + 1 < places.size() && !UnitTableOrder::less(entry.key, m_entries[places[i + 1].index].key))
                continue; // a later entry has the same key
            sorted.push_back(std::move(entry));
        }
        m_entries.swap(sorted);
    }

    // The unit under `key`, or null when there is none.
    const Unit *find(const Key &key) const
    {
        const auto at = const_cast<UnitTable *>(this)->lowerBound(key);
        return at != m_entries.end() && !UnitTableOrder::less(key, at->key) ? &at->unit : nullptr;
    }

    Unit value(const Key &key) const
    {
        const Unit *unit = find(key);
        return unit ? *unit : Unit();
    }

    QList<Key> keys() const
    {
        QList<Key> keys;
        keys.reserve(size());
        for (const Entry &entry : m_entries)
            keys.append(entry.key);
        return keys;
    }

private:
    typename std::vector<Entry>::iterator lowerBound(const Key &key)
    {
        return std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                [](const Entry &entry, const Key &k) { return UnitTableOrder::less(entry.key, k); });
    }

    std::vector<Entry> m_entries;
};

} // namespace Tallimo

#endif
