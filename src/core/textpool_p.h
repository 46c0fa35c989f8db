#ifndef TALLIMO_TEXTPOOL_P_H
#define TALLIMO_TEXTPOOL_P_H

// Texts of the catalogue written one after the other into blocks that the
// process keeps until it ends, instead of a heap block each.
//
// The catalogue's build makes some 4 000 texts (names, symbols, synonyms,
// message templates) that never change and live as long as the process:
// one allocation each was a third of the build's instructions. While a
// TextPool::Scope lives on a thread, the functions below write their texts
// into the pool and return strings that refer to them without owning them,
// as a string literal's do (Qt's static data): copies take no reference and
// a change detaches, so callers see the same strings as ever. Outside a
// scope the functions return ordinary strings.
//
// The pool is never freed: a caller may keep a copy of any of these texts
// for as long as it likes, after the catalogue itself has gone.

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstddef>

namespace Tallimo
{
namespace TextPool
{

class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    void *m_outer;
};

// Whether a scope lives on this thread.
bool active();

// QString::fromUtf8(text) for a text ending in a null character.
QString fromUtf8(const char *text);
// QString(text, size).
QString copy(const QChar *text, int size);
// whole.mid(offset, size), for 0 < size and offset + size <= whole.size():
// where `whole` is a text of the pool (of this scope or an earlier one), a
// string over that part of it, which takes no room for the characters.
QString part(const QString &whole, int offset, int size);

// A byte string of `size` bytes that `fill(char *)` writes, followed by a
// null character.
template<class Fill>
QByteArray bytes(int size, Fill &&fill);
// QByteArray(text) for a text ending in a null character; null stays null.
QByteArray bytes(const char *text);

namespace Internal
{
// Room for a byte string of `size` bytes and its null character, in the
// pool of this thread's scope; null when there is none. finishBytes() makes
// the string once the bytes are written.
char *reserveBytes(int size);
QByteArray finishBytes(char *data, int size);
// Room for an object of `size` bytes, aligned to objectAlignment, in the
// pool of this thread's scope; null when there is none. The room is never
// given back: the object's operator delete calls releaseObject(), which
// tells the pool's objects (true) from the heap's blocks (false), which it
// then frees itself.
constexpr std::size_t objectAlignment = 8;
void *reserveObject(std::size_t size);
bool releaseObject(const void *data);
// How many objects the scopes that have ended placed in the pool, and how
// many of them have been released since (a teardown check compares them).
struct ObjectCounts {
    std::size_t placed;
    std::size_t released;
};
ObjectCounts objectCounts();
} // namespace Internal

template<class Fill>
QByteArray bytes(int size, Fill &&fill)
{
    if (char *data = Internal::reserveBytes(size)) {
        fill(data);
        return Internal::finishBytes(data, size);
    }
    QByteArray text(size, Qt::Uninitialized);
    if (size > 0)
        fill(text.data());
    return text;
}

} // namespace TextPool
} // namespace Tallimo

#endif
