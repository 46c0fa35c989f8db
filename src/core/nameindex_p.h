#ifndef TALLIMO_NAMEINDEX_P_H
#define TALLIMO_NAMEINDEX_P_H

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace Tallimo
{

namespace NameHashing
{
// Names are short: they are hashed eight bytes at a time, inline.
inline std::uint64_t hashOf(const QChar *text, int length)
{
    constexpr std::uint64_t multiplier = 0x9e3779b97f4a7c15u;
    const char *bytes = reinterpret_cast<const char *>(text);
    std::size_t left = std::size_t(length) * sizeof(QChar);
    std::uint64_t h = left * multiplier;
    for (; left >= 8; bytes += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        h = (h ^ word) * multiplier;
        h ^= h >> 29;
    }
    if (left) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < left; i += 2) {
            std::uint16_t unit;
            std::memcpy(&unit, bytes + i, 2);
            word |= std::uint64_t(unit) << (8 * i);
        }
        h = (h ^ word) * multiplier;
        h ^= h >> 29;
    }
    return h;
}

inline std::uint64_t hashOf(const QString &name)
{
    return hashOf(name.constData(), name.size());
}

inline bool sameText(const QChar *a, const QChar *b, int size)
{
    for (int i = 0; i < size; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// The hash's high half scaled to [0, capacity) by a multiply.
inline std::size_t slotOf(std::uint64_t h, std::size_t capacity)
{
    return std::size_t(((h >> 32) * std::uint64_t(capacity)) >> 32);
}

// What an index keeps of a name's hash beside its text: the high half, from
// which slotOf() alone places it, so that another table can place the name
// without hashing it again.
inline std::uint32_t tagOf(std::uint64_t h)
{
    return std::uint32_t(h >> 32);
}

inline std::size_t slotOfTag(std::uint32_t tag, std::size_t capacity)
{
    return slotOf(std::uint64_t(tag) << 32, capacity);
}
} // namespace NameHashing

// A hash index beside a category's ordered table of names: the same answers
// as the table's find, in about the time of one hash and one string
// comparison instead of a binary search. It is one array of pointers to the
// table's keys' texts and units (open addressing, linear probing), built
// once the table is complete. The table's entries do not move while it is
// only read, so the pointers stay good; whoever changes the table clears the
// index, and lookups then go to the table.
template<class T>
class NameIndex
{
public:
    bool isBuilt() const { return m_built; }

    // From entries with a `key` (a QString) and a `unit`, in the order they
    // were added: of several under one key, the last one counts.
    template<class Entries>
    void build(const Entries &entries)
    {
        // About two thirds full: a hit takes one or two probes.
        const std::size_t capacity = std::size_t(entries.size()) + std::size_t(entries.size()) / 2 + 1;
        m_slots.assign(capacity, Slot());
        for (const auto &entry : entries) {
            const std::uint64_t h = NameHashing::hashOf(entry.key);
            const std::uint32_t tag = NameHashing::tagOf(h);
            const QChar *text = entry.key.constData();
            const int size = int(entry.key.size());
            std::size_t i = NameHashing::slotOf(h, capacity);
            while (m_slots[i].value && !holds(m_slots[i], text, size, tag))
                i = i + 1 == capacity ? 0 : i + 1;
            m_slots[i] = Slot{text, &entry.unit, size, tag};
        }
        m_built = true;
    }

    // Calls `visit(text, size, tag, value)` for each name the index holds,
    // with its hash's tagOf() and the value a lookup answers for it:
    // each name once, in no set order. Only while built.
    template<class Visit>
    void forEachName(Visit visit) const
    {
        for (const Slot &slot : m_slots) {
            if (slot.value)
                visit(slot.text, slot.size, slot.tag, slot.value);
        }
    }

    void clear()
    {
        m_slots.clear();
        m_slots.shrink_to_fit();
        m_built = false;
    }

    // The value under `name`, or null when the table holds no such name.
    // Only while built.
    const T *find(const QString &name) const
    {
        const std::size_t capacity = m_slots.size();
        const std::uint64_t h = NameHashing::hashOf(name);
        const std::uint32_t tag = NameHashing::tagOf(h);
        const int size = int(name.size());
        const QChar *text = name.constData();
        for (std::size_t i = NameHashing::slotOf(h, capacity);; i = i + 1 == capacity ? 0 : i + 1) {
            const Slot &slot = m_slots[i];
            if (!slot.value)
                return nullptr;
            if (holds(slot, text, size, tag))
                return slot.value;
        }
    }

private:
    // A key's text and length, its hash's tagOf(), and its value.
    struct Slot {
        const QChar *text = nullptr;
        const T *value = nullptr;
        int size = 0;
        std::uint32_t tag = 0;
    };

    // Whether the slot holds this key: the tag first, the text only on a match.
    static bool holds(const Slot &slot, const QChar *text, int size, std::uint32_t tag)
    {
        return slot.tag == tag && slot.size == size && NameHashing::sameText(slot.text, text, size);
    }

    std::vector<Slot> m_slots;
    bool m_built = false;
};

// A hash table from names to values, for tables that are filled once and
// then only read: the subset of QHash's interface that such a table needs,
// in one array (open addressing, linear probing) instead of a node per entry.
template<class T>
class NameHash
{
public:
    int size() const { return m_size; }

    // Room for `count` names without growing.
    void reserve(int count)
    {
        const std::size_t wanted = std::size_t(count) + std::size_t(count) / 2 + 1;
        if (wanted > m_slots.size())
            rehash(wanted);
    }

    bool contains(const QString &name) const { return find(name) != nullptr; }

    // The value under `name`, or a default-constructed value.
    T value(const QString &name) const
    {
        const T *found = find(name);
        return found ? *found : T();
    }

    // The value under `name`, or null when there is none.
    const T *find(const QString &name) const
    {
        if (m_slots.empty())
            return nullptr;
        const Slot *slot = slotFor(name, NameHashing::hashOf(name));
        return slot->used ? &slot->value : nullptr;
    }

    // Sets the value under `name`, replacing any value it had.
    void insert(const QString &name, const T &value)
    {
        if (std::size_t(m_size + 1) * 3 > m_slots.size() * 2)
            rehash(std::max<std::size_t>(16, m_slots.size() * 2));
        const std::uint64_t h = NameHashing::hashOf(name);
        Slot *slot = const_cast<Slot *>(slotFor(name, h));
        if (!slot->used) {
            slot->key = name;
            slot->tag = std::uint32_t(h);
            slot->used = true;
            ++m_size;
        }
        slot->value = value;
    }

private:
    struct Slot {
        QString key;
        T value;
        std::uint32_t tag = 0;
        bool used = false;
    };

    // The slot that holds `name`, or the free slot where it would go.
    const Slot *slotFor(const QString &name, std::uint64_t h) const
    {
        const std::size_t capacity = m_slots.size();
        const int size = name.size();
        for (std::size_t i = NameHashing::slotOf(h, capacity);; i = i + 1 == capacity ? 0 : i + 1) {
            const Slot &slot = m_slots[i];
            if (!slot.used)
                return &slot;
            if (slot.tag == std::uint32_t(h) && slot.key.size() == size
                && NameHashing::sameText(slot.key.constData(), name.constData(), size))
                return &slot;
        }
    }

    void rehash(std::size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(m_slots);
        for (Slot &entry : old) {
            if (!entry.used)
                continue;
            Slot *slot = const_cast<Slot *>(slotFor(entry.key, NameHashing::hashOf(entry.key)));
            slot->key = std::move(entry.key);
            slot->value = entry.value;
            slot->tag = entry.tag;
            slot->used = true;
        }
    }

    std::vector<Slot> m_slots;
    int m_size = 0;
};

} // namespace Tallimo

#endif
