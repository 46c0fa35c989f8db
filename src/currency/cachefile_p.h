#ifndef TALLIMO_CACHEFILE_P_H
#define TALLIMO_CACHEFILE_P_H

// The cache file of the rate document: reading it without ever blocking on
// a special file, and its modification time.

#include <QByteArray>
#include <QString>

namespace Tallimo
{
namespace CurrencyTable
{

// The modification time of the regular file at `path`, in milliseconds
// since the epoch; false when there is none (or it is not a regular file:
// a named pipe or a device is no cache).
bool modificationTime(const QString &path, qint64 *milliseconds);

// The content of the regular file at `path` and its modification time, read
// without ever blocking on a special file; false when it cannot be read
// (or it is larger than the largest download taken).
bool readRegularFile(const QString &path, QByteArray *content, qint64 *modifiedMs);

} // namespace CurrencyTable
} // namespace Tallimo

#endif
