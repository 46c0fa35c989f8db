#include "output.h"

#include "status.h"
#include "text.h"

#include <QIODevice>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace TallimoCli
{
namespace
{
// Standard output or error as a device that remembers the first failed
// write, so that a full disk or a closed pipe is not taken for success.
class FileDescriptorDevice : public QIODevice
{
public:
    explicit FileDescriptorDevice(int fd)
        : m_fd(fd)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // The errno of the first failed write, or 0.
    int failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *raw, qint64 rawSize) override
    {
        if (m_failure)
            return -1;
        // Nothing that could act on a terminal reaches it, whatever text
        // it comes from; the text stream hands over whole characters.
        const QByteArray safe = terminalSafe(QByteArray::fromRawData(raw, int(rawSize)));
        const char *data = safe.constData();
        const qint64 size = safe.size();
        qint64 written = 0;
        while (written < size) {
            const ssize_t n = ::write(m_fd, data + written, std::size_t(size - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_failure = n < 0 ? errno : EIO;
                return -1;
            }
            written += n;
        }
        return rawSize;
    }

private:
    int m_fd;
    int m_failure = 0;
};

FileDescriptorDevice &outDevice()
{
    static FileDescriptorDevice device(STDOUT_FILENO);
    return device;
}

} // namespace

QTextStream &out()
{
    static QTextStream stream(&outDevice());
    return stream;
}

QTextStream &err()
{
    static FileDescriptorDevice device(STDERR_FILENO);
    static QTextStream stream(&device);
    return stream;
}

// True once writing the output has failed; the output is flushed first.
bool outputFailed()
{
    out().flush();
    return outDevice().failure() != 0;
}

int fail(const QString &message, int status)
{
    err() << "tallimo: " << message << Qt::endl;
    return status;
}

// Writes the notes and messages of one conversion to standard error;
// `line` is the input line in --batch, which prefixes every message.
void report(const QStringList &messages, int line)
{
    const QString where = line > 0 ? QStringLiteral("line %1: ").arg(line) : QString();
    for (const QString &message : messages)
        fail(where + message);
}

// What one run writes: the status, turned into a failure when the output
// could not be written.
int finished(int status)
{
    if (!outputFailed())
        return status;
    const int error = outDevice().failure();
    if (error == EPIPE)
        return ExitOutput; // the reader has gone, as with "| head": nothing to tell
    fail(QStringLiteral("cannot write the output: %1").arg(QString::fromLocal8Bit(std::strerror(error))), ExitOutput);
    return ExitOutput;
}

} // namespace TallimoCli
