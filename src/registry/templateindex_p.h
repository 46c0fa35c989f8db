#ifndef TALLIMO_TEMPLATEINDEX_P_H
#define TALLIMO_TEMPLATEINDEX_P_H

#include "core/nameindex_p.h"
#include "core/unit_p.h"

#include <tallimo/unit.h>

#include <QList>
#include <QPair>
#include <QString>

#include <vector>

namespace Tallimo
{

// The templates of every unit rendered in one language, each with the number
// as one marker character, so that rendered amounts read back
// (Converter::parseValue): a rendering and the units that render it.
//
// Some 2000 renderings go in when the index is made, so it is one array of
// texts, one of the units under them and a hash table of places, rather
// than a node and a list for each text.
class TemplateIndex
{
public:
    // Adds `unit` under `rendered`, whose marker is at `markerAt`, after the
    // units already there; a unit that is there already is not added again.
    void add(QString rendered, int markerAt, UnitPrivate *unit)
    {
        if (m_slots.empty())
            m_slots.assign(4096, 0);
        const std::uint64_t h = NameHashing::hashOf(rendered);
        int &slot = m_slots[slotFor(rendered.constData(), int(rendered.size()), h)];
        if (!slot) {
            if (std::size_t(m_texts.size() + 1) * 3 > m_slots.size() * 2) {
                grow();
                return add(std::move(rendered), markerAt, unit);
            }
            longestBefore = std::max(longestBefore, markerAt);
            longestAfter = std::max(longestAfter, int(rendered.size()) - markerAt - 1);
            m_texts.push_back(Text{std::move(rendered), std::uint32_t(h), int(m_links.size())});
            m_links.push_back(Link{unit, -1});
            slot = int(m_texts.size());
            return;
        }
        int *next = &m_texts[std::size_t(slot - 1)].first;
        while (*next >= 0) {
            if (m_links[std::size_t(*next)].unit == unit)
                return;
            next = &m_links[std::size_t(*next)].next;
        }
        *next = int(m_links.size());
        m_links.push_back(Link{unit, -1});
    }

    // The units that render as `rendered`, ascending category; empty when
    // none does.
    QList<Unit> units(const QChar *rendered, int size) const
    {
        QList<Unit> found;
        if (m_slots.empty())
            return found;
        const int slot = m_slots[slotFor(rendered, size, NameHashing::hashOf(rendered, size))];
        if (!slot)
            return found;
        for (int link = m_texts[std::size_t(slot - 1)].first; link >= 0; link = m_links[std::size_t(link)].next)
            found.append(Internal::Access::unit(m_links[std::size_t(link)].unit));
        return found;
    }

    // Adds a rendering without the number, a word that names one amount of
    // the unit (Arabic "متران", two meters). A text that several counts
    // render as names none of them, and is not read.
    void addWordAmount(const QString &rendered, long count, UnitPrivate *unit)
    {
        for (WordAmount &known : m_wordAmounts) {
            if (known.text != rendered || known.unit != unit)
                continue;
            if (known.count != count)
                known.ambiguous = true;
            return;
        }
        m_wordAmounts.push_back(WordAmount{rendered, count, unit, false});
    }

    // The units and the amounts that `text` as a whole names as a word.
    QList<QPair<Unit, long>> wordAmounts(QStringView text) const
    {
        QList<QPair<Unit, long>> found;
        for (const WordAmount &known : m_wordAmounts) {
            if (!known.ambiguous && known.text == text)
                found.append(qMakePair(Internal::Access::unit(known.unit), known.count));
        }
        return found;
    }

    // The longest text before and after the number of any template: a
    // number further inside a text cannot be the number of a template.
    int longestBefore = 0;
    int longestAfter = 0;

private:
    struct Text {
        QString text;
        std::uint32_t tag; // the low half of the text's hash
        int first;         // its first unit in m_links
    };
    struct Link {
        UnitPrivate *unit; // a unit of the catalogue, which outlives the index
        int next;          // the next unit under the same text, or -1
    };

    // Where in m_slots the place of `text` is (one more than its index in
    // m_texts), or the free slot where it would go (0). There are slots.
    std::size_t slotFor(const QChar *text, int size, std::uint64_t h) const
    {
        const std::size_t capacity = m_slots.size();
        for (std::size_t i = NameHashing::slotOf(h, capacity);; i = i + 1 == capacity ? 0 : i + 1) {
            const int slot = m_slots[i];
            if (!slot)
                return i;
            const Text &held = m_texts[std::size_t(slot - 1)];
            if (held.tag == std::uint32_t(h) && held.text.size() == size
                && NameHashing::sameText(held.text.constData(), text, size))
                return i;
        }
    }

    void grow()
    {
        std::vector<int> old(m_slots.size() * 2, 0);
        old.swap(m_slots);
        for (std::size_t i = 0; i < m_texts.size(); ++i) {
            const QString &text = m_texts[i].text;
            m_slots[slotFor(text.constData(), int(text.size()), NameHashing::hashOf(text))] = int(i + 1);
        }
    }

    struct WordAmount {
        QString text;
        long count;
        UnitPrivate *unit;
        bool ambiguous;
    };

    std::vector<int> m_slots;
    std::vector<Text> m_texts;
    std::vector<Link> m_links;
    std::vector<WordAmount> m_wordAmounts; // few: the languages that have them, a handful of units each
};

} // namespace Tallimo

#endif
