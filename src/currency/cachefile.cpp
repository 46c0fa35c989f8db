/*
 * Locates the cached rate document, tells its age and reads it whole, with POSIX calls that let
 * the file's type be checked before any byte is read.
 */
#include "currency/cachefile_p.h"

#include "currency/currency_p.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tallimo
{

namespace
{
// The largest cache file read, as the largest download taken.
constexpr qint64 maximumCacheSize = CurrencyTable::maximumDownloadSize;

} // namespace

// Sub-millisecond digits are cut off: 5 s and 1999999 ns give 5001.
bool CurrencyTable::modificationTime(const QString &path, qint64 *milliseconds)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    *milliseconds = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return true;
}

bool CurrencyTable::readRegularFile(const QString &path, QByteArray *content, qint64 *modifiedMs)
{
    // Without O_NONBLOCK, opening a named pipe would wait here for a writer, before fstat can
    // reject it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    // Asked of the descriptor, not the path, so type, size and time belong to the file being read
    // even if a new one replaces it meanwhile.
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= maximumCacheSize;
    if (ok) {
        *modifiedMs = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        content->clear();
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            // The file may have grown since fstat, so the limit is checked again before each
            // append. On failure content may hold a part.
            if (n < 0 || content->size() + n > maximumCacheSize) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            content->append(buffer, int(n));
        }
    }
    ::close(fd);
    return ok;
}

QString CurrencyCategoryPrivate::conversionTableCachePath()
{
    // Depends on the application's name, so differently named applications keep separate caches.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QLatin1String("/libtallimo/currency.xml");
}

} // namespace Tallimo
