#ifndef TALLIMO_MOCATALOGUE_P_H
#define TALLIMO_MOCATALOGUE_P_H

// A compiled gettext catalogue (an MO file) read directly, for the registry's
// build: some 1500 look-ups in one language, each far cheaper here than
// through gettext, which resolves the language and records every key it is
// asked for on each call. Only used where it answers exactly as gettext would
// (see I18n::DirectCatalogue in core/gettext.cpp).

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Tallimo
{
namespace I18n
{

class MoCatalogue
{
public:
    // The catalogue in the file at `path`, mapped read-only, or null where the
    // file is missing or not a well-formed catalogue of revision 0 (every
    // offset and length is checked here, so that the look-ups need not).
    static std::unique_ptr<MoCatalogue> open(const QByteArray &path);
    // The same over bytes the caller keeps alive (for tests).
    static std::unique_ptr<MoCatalogue> fromBytes(const char *data, std::size_t size);
    ~MoCatalogue();

    MoCatalogue(const MoCatalogue &) = delete;
    MoCatalogue &operator=(const MoCatalogue &) = delete;

    // The translation of a look-up key (the text, or the context, an EOT
    // character and the text), or null where the catalogue has none. A
    // message with plural forms answers its first form, as gettext's look-up
    // without a count does.
    const char *find(const char *key) const;
    // The same for the key of `text` in a context of `contextSize` bytes
    // (none where it is 0), without composing the key. Not for use from
    // several threads at once: it keeps the recent contexts' shares of the hash.
    const char *find(const char *context, std::size_t contextSize, const char *text) const;

    // Its entries in file order, for tests.
    std::uint32_t size() const { return m_count; }
    const char *original(std::uint32_t index) const;
    const char *translation(std::uint32_t index) const;

private:
    MoCatalogue(const char *data, std::size_t size, bool mapped);
    bool readHeader();
    bool stringsInBounds(std::uint32_t tableOffset) const;
    bool hashFindsOriginals() const;
    bool originalsSorted() const;
    std::uint32_t word(std::size_t offset) const;
    const char *string(std::uint32_t tableOffset, std::uint32_t index) const;
    std::uint32_t length(std::uint32_t tableOffset, std::uint32_t index) const;
    struct KeyParts {
        const char *context;
        std::size_t contextSize;
        const char *text;
        std::size_t textSize;
        bool matches(const char *original, std::uint32_t length) const;
    };
    const char *findHashed(std::uint32_t hash, const KeyParts &key) const;
    const char *findSorted(const char *key) const;

    const char *m_data;
    std::size_t m_size;
    bool m_mapped;
    bool m_swapped = false;
    std::uint32_t m_count = 0;
    std::uint32_t m_originals = 0;
    std::uint32_t m_translations = 0;
    std::uint32_t m_hashSize = 0;
    std::uint32_t m_hashOffset = 0;
    struct ContextHash {
        char context[56];
        std::size_t size = 0; // none where 0: a context is never empty here
        std::uint32_t hash = 0;
    };
    mutable ContextHash m_contextHashes[4];
    mutable std::size_t m_nextContextHash = 0;
    mutable std::size_t m_lastContextHash = 0;
};

} // namespace I18n
} // namespace Tallimo

#endif
