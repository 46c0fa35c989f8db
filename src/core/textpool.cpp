#include "core/textpool_p.h"

#include "core/qtcompat_p.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Tallimo
{
namespace TextPool
{

namespace
{
// Blocks are taken from the heap in pieces of this size; a text too long
// for a quarter of one gets a piece of its own.
constexpr std::size_t pieceSize = 32 * 1024;
constexpr std::size_t alignment = 8;

// Every piece ever taken, linked through its first word, so that the pool
// stays reachable (a leak checker counts it as held, not lost).
struct Piece {
    Piece *next;
    std::size_t size;
};
static_assert(sizeof(Piece) % alignment == 0, "pieces start aligned");
Piece *pieces = nullptr;
// The free end of the piece that the last scope to end was writing: the
// next scope goes on writing there, so that the short scopes that index a
// category's names do not each take a piece for a few texts.
char *spareNext = nullptr;
char *spareEnd = nullptr;
// The objects the ended scopes placed in the pieces, and those released.
std::size_t placedObjects = 0;
std::size_t releasedObjects = 0;
std::mutex piecesMutex;

void *newPiece(std::size_t size)
{
    auto *piece = static_cast<Piece *>(std::malloc(sizeof(Piece) + size));
    if (!piece)
        throw std::bad_alloc();
    piece->size = size;
    const std::lock_guard<std::mutex> lock(piecesMutex);
    piece->next = pieces;
    pieces = piece;
    return piece + 1;
}

// What a scope writes into: the free part of its current piece, and the
// pieces whose texts a part may refer to: those of earlier scopes, which
// live as long as the process, and its own.
struct Pool {
    Pool()
    {
        const std::lock_guard<std::mutex> lock(piecesMutex);
        for (const Piece *piece = pieces; piece; piece = piece->next) {
            const auto *text = reinterpret_cast<const char *>(piece + 1);
            written.emplace_back(text, text + piece->size);
        }
        std::swap(next, spareNext);
        std::swap(end, spareEnd);
    }
    ~Pool()
    {
        const std::lock_guard<std::mutex> lock(piecesMutex);
        placedObjects += objects;
        if (end - next > spareEnd - spareNext) {
            spareNext = next;
            spareEnd = end;
        }
    }

    char *next = nullptr;
    char *end = nullptr;
    std::size_t objects = 0;
    std::vector<std::pair<const char *, const char *>> written;

    bool holds(const void *text) const
    {
        const auto *at = static_cast<const char *>(text);
        return std::any_of(written.begin(), written.end(),
                           [at](const std::pair<const char *, const char *> &piece) {
                               return at >= piece.first && at < piece.second;
                           });
    }

    char *allocate(std::size_t size)
    {
        size = rounded(size);
        if (std::size_t(end - next) >= size) {
            char *block = next;
            next += size;
            return block;
        }
        if (size > pieceSize / 4) {
            auto *block = static_cast<char *>(newPiece(size));
            written.emplace_back(block, block + size);
            return block;
        }
        next = static_cast<char *>(newPiece(pieceSize));
        end = next + pieceSize;
        written.emplace_back(next, end);
        return allocate(size);
    }

    // Gives back what the block last allocated, of `size` bytes, does not
    // use; nothing where it had a piece of its own.
    void shrinkLast(char *block, std::size_t size, std::size_t used)
    {
        if (block + rounded(size) == next)
            next = block + rounded(used);
    }

    static std::size_t rounded(std::size_t size) { return (size + alignment - 1) & ~(alignment - 1); }
};

// Read by every text the catalogue's build makes: initial-exec, a plain load.
__thread Pool *current __attribute__((tls_model("initial-exec"))) = nullptr;

static_assert(QtCompat::unownedHeaderSize % alignment == 0, "texts start aligned");

// Decodes well-formed UTF-8 into `out`; -1 when the text is not, or holds
// something that QString::fromUtf8 may treat otherwise (a byte order mark,
// a noncharacter), which is then left to it.
int decodeUtf8(const unsigned char *in, int size, char16_t *out)
{
    const unsigned char *const end = in + size;
    char16_t *const start = out;
    const auto continuation = [](unsigned char byte) { return (byte & 0xc0) == 0x80; };
    while (in < end) {
        // Most texts are ASCII: sixteen bytes at a time where they are.
#ifdef __SSE2__
        while (end - in >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
            if (_mm_movemask_epi8(bytes))
                break;
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(bytes, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(bytes, zero));
            in += 16;
            out += 16;
        }
#endif
        while (end - in >= 8) {
            std::uint64_t word;
            std::memcpy(&word, in, sizeof word);
            if (word & 0x8080808080808080u)
                break;
            for (int i = 0; i < 8; ++i)
                out[i] = in[i];
            in += 8;
            out += 8;
        }
        if (in == end)
            break;
        const unsigned char lead = *in;
        if (lead < 0x80) {
            *out++ = lead;
            ++in;
            continue;
        }
        char32_t code;
        int length;
        char32_t least;
        if (lead >= 0xc2 && lead <= 0xdf) {
            code = lead & 0x1f;
            length = 2;
            least = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            code = lead & 0x0f;
            length = 3;
            least = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            code = lead & 0x07;
            length = 4;
            least = 0x10000;
        } else {
            return -1;
        }
        if (end - in < length)
            return -1;
        for (int i = 1; i < length; ++i) {
            if (!continuation(in[i]))
                return -1;
            code = code << 6 | (in[i] & 0x3f);
        }
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return -1;
        if (code == 0xfeff || (code >= 0xfdd0 && code <= 0xfdef) || (code & 0xfffe) == 0xfffe)
            return -1;
        in += length;
        if (code >= 0x10000) {
            code -= 0x10000;
            *out++ = char16_t(0xd800 + (code >> 10));
            *out++ = char16_t(0xdc00 + (code & 0x3ff));
        } else {
            *out++ = char16_t(code);
        }
    }
    return int(out - start);
}

QString pooledCopy(Pool &pool, const QChar *text, int size)
{
    char *block = pool.allocate(QtCompat::unownedHeaderSize + (std::size_t(size) + 1) * sizeof(char16_t));
    auto *data = reinterpret_cast<char16_t *>(block + QtCompat::unownedHeaderSize);
    std::memcpy(data, text, std::size_t(size) * sizeof(char16_t));
    data[size] = 0;
    return QtCompat::unownedString(block, size);
}
} // namespace

Scope::Scope()
    : m_outer(current)
{
    current = new Pool;
}

Scope::~Scope()
{
    delete current;
    current = static_cast<Pool *>(m_outer);
}

bool active()
{
    return current != nullptr;
}

QString fromUtf8(const char *text)
{
    const std::size_t length = std::strlen(text);
    Pool *pool = current;
    if (!pool || length == 0 || length > std::size_t(INT_MAX / 2))
        return QString::fromUtf8(text, int(length));
    const int size = int(length);
    // A UTF-8 text never takes more UTF-16 code units than it has bytes.
    const std::size_t room = QtCompat::unownedHeaderSize + (length + 1) * sizeof(char16_t);
    char *block = pool->allocate(room);
    auto *data = reinterpret_cast<char16_t *>(block + QtCompat::unownedHeaderSize);
    const int decoded = decodeUtf8(reinterpret_cast<const unsigned char *>(text), size, data);
    if (decoded < 0) {
        pool->shrinkLast(block, room, 0);
        const QString general = QString::fromUtf8(text, size);
        return general.isEmpty() ? general : pooledCopy(*pool, general.constData(), int(general.size()));
    }
    data[decoded] = 0;
    pool->shrinkLast(block, room, QtCompat::unownedHeaderSize + (std::size_t(decoded) + 1) * sizeof(char16_t));
    return QtCompat::unownedString(block, decoded);
}

QString copy(const QChar *text, int size)
{
    Pool *pool = current;
    if (!pool || size <= 0)
        return QString(text, size);
    return pooledCopy(*pool, text, size);
}

QString part(const QString &whole, int offset, int size)
{
    Pool *pool = current;
    const QChar *text = whole.constData() + offset;
    if (!pool || !pool->holds(whole.constData()))
        return copy(text, size);
    char *header = QtCompat::unownedHeaderSize ? pool->allocate(QtCompat::unownedHeaderSize) : nullptr;
    return QtCompat::unownedPart(header, text, size);
}

QByteArray bytes(const char *text)
{
    if (!text)
        return QByteArray();
    const std::size_t size = std::strlen(text);
    return bytes(int(size), [text, size](char *out) { std::memcpy(out, text, size); });
}

namespace Internal
{
char *reserveBytes(int size)
{
    Pool *pool = current;
    if (!pool || size <= 0)
        return nullptr;
    char *block = pool->allocate(QtCompat::unownedHeaderSize + std::size_t(size) + 1);
    return block + QtCompat::unownedHeaderSize;
}

QByteArray finishBytes(char *data, int size)
{
    data[size] = '\0';
    return QtCompat::unownedBytes(data - QtCompat::unownedHeaderSize, size);
}

static_assert(objectAlignment == alignment, "objects start where texts do");

void *reserveObject(std::size_t size)
{
    Pool *pool = current;
    if (!pool)
        return nullptr;
    ++pool->objects;
    return pool->allocate(size);
}

bool releaseObject(const void *data)
{
    const auto *at = static_cast<const char *>(data);
    const std::lock_guard<std::mutex> lock(piecesMutex);
    for (const Piece *piece = pieces; piece; piece = piece->next) {
        const auto *start = reinterpret_cast<const char *>(piece + 1);
        if (at >= start && at < start + piece->size) {
            ++releasedObjects;
            return true;
        }
    }
    return false;
}

ObjectCounts objectCounts()
{
    const std::lock_guard<std::mutex> lock(piecesMutex);
    return ObjectCounts{placedObjects, releasedObjects};
}
} // namespace Internal

} // namespace TextPool
} // namespace Tallimo
