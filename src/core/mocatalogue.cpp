// Reading a compiled gettext catalogue directly. The layout of an MO file:
// a header of seven 32-bit words (magic number, revision, number of strings,
// offsets of the table of original strings and of the table of translations,
// size and offset of the hash table), then per table one (length, offset)
// pair per string, each string ending in a null character. The original
// strings are sorted; the hash table holds, per slot, the index of a string
// plus one (zero for an empty slot), probed by double hashing.

#include "core/mocatalogue_p.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <iterator>

namespace Tallimo
{
namespace I18n
{

namespace
{
constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint32_t swappedMagic = 0xde120495;
constexpr std::size_t headerSize = 7 * 4;

std::uint32_t swapped(std::uint32_t w)
{
    return __builtin_bswap32(w);
}

// The hash of the file's table: a PJW hash over the bytes of the key, in 32
// bits (the top nibble is folded back into the low bits at each byte), here
// continued from the hash `h` of the bytes before.
std::uint32_t continuedHash(std::uint32_t h, unsigned char byte)
{
    h = (h << 4) + byte;
    const std::uint32_t top = h & 0xf0000000u;
    return h ^ (top >> 24) ^ top;
}

std::uint32_t continuedHash(std::uint32_t h, const char *bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        h = continuedHash(h, static_cast<unsigned char>(bytes[i]));
    return h;
}
} // namespace

MoCatalogue::MoCatalogue(const char *data, std::size_t size, bool mapped)
    : m_data(data)
    , m_size(size)
    , m_mapped(mapped)
{
}

MoCatalogue::~MoCatalogue()
{
    if (m_mapped)
        munmap(const_cast<char *>(m_data), m_size);
}

std::unique_ptr<MoCatalogue> MoCatalogue::open(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status;
    void *data = MAP_FAILED;
    std::size_t size = 0;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= off_t(headerSize)) {
        size = std::size_t(status.st_size);
        data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);
    if (data == MAP_FAILED)
        return nullptr;
    std::unique_ptr<MoCatalogue> catalogue(new MoCatalogue(static_cast<const char *>(data), size, true));
    if (!catalogue->readHeader())
        return nullptr;
    return catalogue;
}

std::unique_ptr<MoCatalogue> MoCatalogue::fromBytes(const char *data, std::size_t size)
{
    std::unique_ptr<MoCatalogue> catalogue(new MoCatalogue(data, size, false));
    if (!catalogue->readHeader())
        return nullptr;
    return catalogue;
}

std::uint32_t MoCatalogue::word(std::size_t offset) const
{
    std::uint32_t w;
    std::memcpy(&w, m_data + offset, sizeof w);
    return m_swapped ? swapped(w) : w;
}

std::uint32_t MoCatalogue::length(std::uint32_t tableOffset, std::uint32_t index) const
{
    return word(std::size_t(tableOffset) + std::size_t(index) * 8);
}

const char *MoCatalogue::string(std::uint32_t tableOffset, std::uint32_t index) const
{
    return m_data + word(std::size_t(tableOffset) + std::size_t(index) * 8 + 4);
}

const char *MoCatalogue::original(std::uint32_t index) const
{
    return string(m_originals, index);
}

const char *MoCatalogue::translation(std::uint32_t index) const
{
    return string(m_translations, index);
}

bool MoCatalogue::readHeader()
{
    if (m_size < headerSize)
        return false;
    std::uint32_t first;
    std::memcpy(&first, m_data, sizeof first);
    if (first == swappedMagic)
        m_swapped = true;
    else if (first != magic)
        return false;
    // Revision 0 only: later ones may add strings that depend on the system,
    // which the tables here do not hold.
    if (word(4) != 0)
        return false;
    m_count = word(8);
    m_originals = word(12);
    m_translations = word(16);
    m_hashSize = word(20);
    m_hashOffset = word(24);
    if (!stringsInBounds(m_originals) || !stringsInBounds(m_translations))
        return false;
    // A table of fewer than three slots cannot be probed (its step is taken
    // modulo its size less two).
    if (m_hashSize < 3 || std::uint64_t(m_hashOffset) + std::uint64_t(m_hashSize) * 4 > m_size)
        m_hashSize = 0;
    if (m_hashSize != 0 && !hashFindsOriginals())
        m_hashSize = 0;
    return m_hashSize != 0 || originalsSorted();
}

// Whether a table's pairs and every string they name lie inside the file,
// each string ending in a null character.
bool MoCatalogue::stringsInBounds(std::uint32_t tableOffset) const
{
    if (std::uint64_t(tableOffset) + std::uint64_t(m_count) * 8 > m_size)
        return false;
    // The members in locals: a byte read through m_data may alias them, so
    // the compiler would otherwise read them again at every string.
    const char *const data = m_data;
    const std::size_t size = m_size;
    const std::uint32_t count = m_count;
    const auto allInBounds = [data, size, count](const char *pair, auto order) {
        for (std::uint32_t i = 0; i < count; ++i, pair += 8) {
            std::uint32_t lengthAndOffset[2];
            std::memcpy(lengthAndOffset, pair, sizeof lengthAndOffset);
            const std::uint64_t end = std::uint64_t(order(lengthAndOffset[1])) + order(lengthAndOffset[0]);
            if (end >= size || data[end] != '\0')
                return false;
        }
        return true;
    };
    const char *const table = data + tableOffset;
    return m_swapped ? allInBounds(table, swapped) : allInBounds(table, [](std::uint32_t w) { return w; });
}

// Whether the hash table finds a sample of the original strings (spread over
// the file) where they are: a file whose table was made with another hash
// function is searched by the sorted order instead.
bool MoCatalogue::hashFindsOriginals() const
{
    const std::uint32_t step = m_count / 16 + 1;
    for (std::uint32_t i = 0; i < m_count; i += step) {
        if (find(original(i)) != translation(i))
            return false;
    }
    return true;
}

bool MoCatalogue::originalsSorted() const
{
    for (std::uint32_t i = 1; i < m_count; ++i) {
        if (std::strcmp(original(i - 1), original(i)) >= 0)
            return false;
    }
    return true;
}

const char *MoCatalogue::find(const char *key) const
{
    if (m_hashSize == 0)
        return findSorted(key);
    const std::size_t size = std::strlen(key);
    return findHashed(continuedHash(0, key, size), KeyParts{nullptr, 0, key, size});
}

const char *MoCatalogue::find(const char *context, std::size_t contextSize, const char *text) const
{
    if (contextSize == 0)
        return find(text);
    if (m_hashSize == 0) {
        QByteArray key(context, int(contextSize));
        key.append('\004').append(text);
        return findSorted(key.constData());
    }
    // A unit's texts take turns among a few contexts: their parts of the
    // hash are kept (with a copy of each, since a caller's buffer may hold
    // another context later), the oldest making way. Most look-ups share the
    // context of the one before, which is tried first.
    std::uint32_t h = 0;
    const ContextHash *known = nullptr;
    const auto holds = [context, contextSize](const ContextHash &entry) {
        return entry.size == contextSize && std::memcmp(entry.context, context, contextSize) == 0;
    };
    if (holds(m_contextHashes[m_lastContextHash])) {
        known = &m_contextHashes[m_lastContextHash];
    } else {
        for (std::size_t i = 0; i < std::size(m_contextHashes) && !known; ++i) {
            if (holds(m_contextHashes[i])) {
                known = &m_contextHashes[i];
                m_lastContextHash = i;
            }
        }
    }
    if (known) {
        h = known->hash;
    } else {
        h = continuedHash(continuedHash(0, context, contextSize), '\004');
        if (contextSize <= sizeof(ContextHash::context)) {
            m_lastContextHash = m_nextContextHash;
            ContextHash &entry = m_contextHashes[m_nextContextHash];
            m_nextContextHash = (m_nextContextHash + 1) % std::size(m_contextHashes);
            std::memcpy(entry.context, context, contextSize);
            entry.size = contextSize;
            entry.hash = h;
        }
    }
    const std::size_t textSize = std::strlen(text);
    return findHashed(continuedHash(h, text, textSize), KeyParts{context, contextSize, text, textSize});
}

// Whether an original string is the key: the context, an EOT character and
// the text, or the text alone. A message with plural forms holds
// "singular\0plural", whose singular is the key.
bool MoCatalogue::KeyParts::matches(const char *original, std::uint32_t length) const
{
    // Most probes meet another key: its length, or the byte where this key
    // would end, mostly tells it apart without comparing the texts.
    const std::size_t size = contextSize + (contextSize ? 1 : 0) + textSize;
    if (length < size || (length > size && original[size] != '\0'))
        return false;
    if (contextSize) {
        if (std::memcmp(original, context, contextSize) != 0 || original[contextSize] != '\004')
            return false;
        original += contextSize + 1;
    }
    return std::memcmp(original, text, textSize) == 0 && original[textSize] == '\0';
}

const char *MoCatalogue::findHashed(std::uint32_t h, const KeyParts &key) const
{
    std::uint32_t slot = h % m_hashSize;
    const std::uint32_t increment = 1 + h % (m_hashSize - 2);
    // At most one pass over the table, so that a table without an empty
    // slot cannot keep the probe going.
    for (std::uint32_t probes = 0; probes < m_hashSize; ++probes) {
        const std::uint32_t entry = word(std::size_t(m_hashOffset) + std::size_t(slot) * 4);
        if (entry == 0)
            return nullptr;
        const std::uint32_t index = entry - 1;
        if (index < m_count && key.matches(original(index), length(m_originals, index)))
            return translation(index);
        slot = slot >= m_hashSize - increment ? slot - (m_hashSize - increment) : slot + increment;
    }
    return nullptr;
}

const char *MoCatalogue::findSorted(const char *key) const
{
    std::uint32_t low = 0;
    std::uint32_t high = m_count;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const int order = std::strcmp(key, original(middle));
        if (order == 0)
            return translation(middle);
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return nullptr;
}

} // namespace I18n
} // namespace Tallimo
