#ifndef TALLIMO_UNITTABLE_P_H
#define TALLIMO_UNITTABLE_P_H

#include <tallimo/unit.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <mutex>
#include <vector>

namespace Tallimo
{

// Room in `list` for `count` more elements, growing at least twofold, as
// appending would: for a caller that knows how many a run of appends adds.
template<class T>
void reserveMore(std::vector<T> &list, std::size_t count)
{
    if (list.capacity() < list.size() + count)
        list.reserve(std::max(list.size() + count, 2 * list.capacity()));
}

namespace UnitTableOrder
{
// Names in the order of QString's operator<: by UTF-16 code unit, a prefix
// first. Inline: putting a catalogue's 2500 names in order compares them
// many times.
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
// A registration through the public handles inserts in order at once. A
// category's builder appends all its units instead, and the order is found
// when something first asks for it (iteration in key order, a lookup
// without the category's hash index): most runs never do. Until then the
// entries stay as they were appended, under a key more than once where a
// later unit took an earlier one's place; entries() gives them so, and
// they never move while the table is only read.
template<class Key>
class UnitTable
{
public:
    struct Entry {
        Key key;
        Unit unit;
    };

    // Iterates in key order, each key once.
    class const_iterator
    {
    public:
        const_iterator(const UnitTable *table, std::size_t at)
            : m_table(table)
            , m_at(at)
        {
        }
        const Entry &operator*() const { return m_table->inOrder(m_at); }
        const Entry *operator->() const { return &m_table->inOrder(m_at); }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return m_at == other.m_at; }
        bool operator!=(const const_iterator &other) const { return m_at != other.m_at; }

    private:
        const UnitTable *m_table;
        std::size_t m_at;
    };

    UnitTable() = default;
    UnitTable(const UnitTable &) = delete;
    UnitTable &operator=(const UnitTable &) = delete;

    // The number of keys.
    int size() const { return int(ordered() ? m_entries.size() : m_order.size()); }
    const_iterator begin() const
    {
        ordered();
        return const_iterator(this, 0);
    }
    const_iterator end() const { return const_iterator(this, std::size_t(size())); }

    // Every entry as it was added, a key more than once where a later entry
    // took an earlier one's place.
    const std::vector<Entry> &entries() const { return m_entries; }

    // Adds in key order.
    void insert(const Key &key, const Unit &unit)
    {
        putInOrder();
        const auto at = m_entries.begin() + (lowerBound(key) - m_entries.cbegin());
        if (at != m_entries.end() && !UnitTableOrder::less(key, at->key))
            at->unit = unit;
        else
            m_entries.insert(at, Entry{key, unit});
    }

    // Adds without keeping the order.
    // Room for `count` more entries (growing at least twofold).
    void reserveMore(std::size_t count) { Tallimo::reserveMore(m_entries, count); }

    void append(const Key &key, const Unit &unit)
    {
        m_entries.push_back(Entry{key, unit});
        m_inOrder = false;
    }

    // Puts the entries themselves in key order now (a registration does).
    void putInOrder()
    {
        if (m_inOrder)
            return;
        // Tables are mostly appended in key order already (identifiers).
        const auto outOfOrder = [](const Entry &a, const Entry &b) { return !UnitTableOrder::less(a.key, b.key); };
        if (std::adjacent_find(m_entries.begin(), m_entries.end(), outOfOrder) == m_entries.end()) {
            m_inOrder = true;
            return;
        }
        ordered();
        const std::vector<unsigned> order = m_order;
        std::vector<Entry> sorted;
        sorted.reserve(order.size());
        for (const unsigned index : order)
            sorted.push_back(std::move(m_entries[index]));
        m_entries.swap(sorted);
        m_order.clear();
        m_inOrder = true;
    }

    // The unit under `key`, or null when there is none.
    const Unit *find(const Key &key) const
    {
        if (!ordered()) {
            const auto at = std::lower_bound(m_order.begin(), m_order.end(), key, [this](unsigned index, const Key &k) {
                return UnitTableOrder::less(m_entries[index].key, k);
            });
            return at != m_order.end() && !UnitTableOrder::less(key, m_entries[*at].key) ? &m_entries[*at].unit
                                                                                          : nullptr;
        }
        const auto at = lowerBound(key);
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
        for (const Entry &entry : *this)
            keys.append(entry.key);
        return keys;
    }

private:
    // Whether the entries themselves are in key order, each key once; if
    // not, finds the order of the keys (once, whichever thread asks first).
    bool ordered() const
    {
        if (m_inOrder)
            return true;
        std::call_once(m_orderOnce, [this] { m_order = orderOfKeys(); });
        return false;
    }

    const Entry &inOrder(std::size_t at) const { return m_inOrder ? m_entries[at] : m_entries[m_order[at]]; }

    // The places of the entries in key order; of several under one key, the
    // last one added.
    std::vector<unsigned> orderOfKeys() const
    {
        // Sorted by the keys' leading parts, then the keys, then the places.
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
        std::vector<unsigned> order;
        order.reserve(places.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            const unsigned index = places[i].index;
            if (i + 1 < places.size() && !UnitTableOrder::less(m_entries[index].key, m_entries[places[i + 1].index].key))
                continue; // a later entry has the same key
            order.push_back(index);
        }
        return order;
    }

    typename std::vector<Entry>::const_iterator lowerBound(const Key &key) const
    {
        return std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                [](const Entry &entry, const Key &k) { return UnitTableOrder::less(entry.key, k); });
    }

    std::vector<Entry> m_entries;
    bool m_inOrder = true;
    mutable std::once_flag m_orderOnce;
    mutable std::vector<unsigned> m_order; // while !m_inOrder: the places in key order
};

} // namespace Tallimo

#endif
