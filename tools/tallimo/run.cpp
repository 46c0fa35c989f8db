#include "run.h"

#include "application.h"
#include "conversion.h"
#include "json.h"
#include "output.h"
#include "rates.h"
#include "render.h"
#include "request.h"
#include "status.h"
#include "text.h"

#include <tallimo/converter.h>
#include <tallimo/unitcategory.h>

#include "core/qtcompat_p.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Tallimo;

namespace TallimoCli
{
namespace
{
// The longest line --batch reads; a longer one is refused without being held.
constexpr int MaxLineBytes = 65536;

// Reads standard input line by line without holding more than one bounded
// line: a longer line is skipped up to its end.
class LineReader
{
public:
    enum Status { Line, TooLong, End, Failed };

    Status next(QByteArray *line)
    {
        line->clear();
        bool tooLong = false;
        for (;;) {
            if (m_at == m_buffer.size()) {
                if (m_end)
                    return tooLong ? TooLong : line->isEmpty() ? End : Line;
                if (!fill())
                    return Failed;
                continue;
            }
            const char *start = m_buffer.constData() + m_at;
            const int available = int(m_buffer.size()) - m_at;
            const char *newline = static_cast<const char *>(std::memchr(start, '\n', std::size_t(available)));
            const int take = newline ? int(newline - start) : available;
            if (!tooLong && line->size() + take <= MaxLineBytes)
                line->append(start, take);
            else {
                tooLong = true;
                line->clear();
            }
            m_at += take;
            if (newline) {
                ++m_at;
                return tooLong ? TooLong : Line;
            }
        }
    }
    int error() const { return m_error; }

private:
    bool fill()
    {
        m_buffer.resize(65536);
        m_at = 0;
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, m_buffer.data(), std::size_t(m_buffer.size()));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                m_error = errno;
                m_buffer.clear();
                return false;
            }
            m_buffer.resize(int(n));
            m_end = n == 0;
            return true;
        }
    }

    QByteArray m_buffer;
    int m_at = 0;
    bool m_end = false;
    int m_error = 0;
};

// Why standard input cannot be read as lines, or an empty string.
QString unreadableInput()
{
    struct stat info;
    if (!inputWasOpen())
        return QStringLiteral("standard input is closed");
    if (::fstat(STDIN_FILENO, &info) != 0)
        return errno == EBADF ? QStringLiteral("standard input is closed")
                              : QStringLiteral("cannot read standard input: %1")
                                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("standard input is a directory");
    return QString();
}

} // namespace

// Whether standard input was open when the process started, before
// anything could open another file under its descriptor.
bool &inputWasOpen()
{
    static bool open = true;
    return open;
}

// Runs one conversion and writes its results; returns the exit status.
// `line` is the input line in --batch: there every conversion writes one
// line (the results of a conversion without a target joined by "; "), and a
// failed one writes an empty line or, with --json, an error object.
int runConversion(const Converter &converter, const QStringList &words, const Style &style, int line)
{
    Failure failure;
    std::optional<QList<Result>> results;
    const std::optional<Request> request = readRequest(converter, words, &failure);
    if (request) {
        report(caseNotes(*request), line);
        // A currency conversion may download the exchange rates, which waits
        // in the application's event loop.
        if (request->from.unit().category().hasOnlineConversionTable())
            ensureApplication();
        results = convert(converter, *request, style.precision, style.usage, &failure);
    }
    if (!results) {
        report(failure.messages, line);
        if (style.json)
            out() << renderJsonError(failure.code, failure.messages, line) << '\n';
        else if (line > 0)
            out() << '\n';
        out().flush();
        return line > 0 ? ExitBadInput : failure.status;
    }
    const Value &from = request->from;
    bool allNumbers = true;
    QStringList withoutRate; // currencies whose exchange rate is not known
    QStringList written;
    for (const Result &result : qAsConst(*results)) {
        const Value &value = result.first();
        allNumbers = allNumbers && !std::isnan(value.number());
        if (std::isnan(value.number()) && from.unit().category().hasOnlineConversionTable()) {
            const Unit missing = std::isnan(from.unit().toDefault(1.0)) ? from.unit() : value.unit();
            const QString name = QStringLiteral("%1 (%2)").arg(missing.symbol(), missing.description());
            if (!withoutRate.contains(name))
                withoutRate.append(name);
            continue;
        }
        const int jsonLineNumber = results->size() == 1 ? line : 0; // several results share one object's line
        if (style.json)
            written.append(result.size() > 1 ? renderJson(from, result, style, jsonLineNumber)
                                             : renderJson(from, value, style, jsonLineNumber));
        else
            written.append(render(result, style.symbol, style.precision));
    }
    const QString where = line > 0 ? QStringLiteral("line %1: ").arg(line) : QString();
    const QString noRate = withoutRate.isEmpty() ? QString()
                                                 : QStringLiteral("no exchange rate for %1: %2")
                                                       .arg(withoutRate.join(QLatin1String(", ")), missingRateReason());
    if (style.json && written.isEmpty() && !noRate.isEmpty()) {
        // Nothing converted: the answer is an error object, as for any other failure.
        out() << renderJsonError(QStringLiteral("no-exchange-rate"), {noRate}, line) << '\n';
    } else if (line == 0) {
        for (const QString &text : qAsConst(written))
            out() << text << '\n';
    } else if (style.json && written.size() != 1) {
        out() << '{' << jsonLine(line) << "\"results\":[" << written.join(QLatin1Char(',')) << "]}\n";
    } else {
        out() << written.join(QLatin1String("; ")) << '\n';
    }
    out().flush();
    noteStaleRates(from, *results, line);
    if (!noRate.isEmpty())
        fail(where + noRate);
    return allNumbers ? ExitOk : ExitBadInput;
}

int runBatch(const Converter &converter, const Style &style)
{
    const QString problem = unreadableInput();
    if (!problem.isEmpty())
        return fail(problem, ExitUsage);
    int status = ExitOk;
    LineReader in;
    QByteArray bytes;
    for (int line = 1;; ++line) {
        const LineReader::Status read = in.next(&bytes);
        if (read == LineReader::End)
            break;
        if (read == LineReader::Failed)
            return fail(QStringLiteral("cannot read standard input: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(in.error()))));
        if (read == LineReader::TooLong) {
            const QStringList messages{QStringLiteral("longer than %1 bytes; skipped").arg(MaxLineBytes)};
            report(messages, line);
            if (style.json)
                out() << renderJsonError(QStringLiteral("line-too-long"), messages, line);
            out() << '\n';
            status = ExitBadInput;
        } else {
            const QString text = decoded(bytes.constData(), int(bytes.size())).trimmed();
            if (text.isEmpty() || text.startsWith(QLatin1Char('#'))) {
                // Answered all the same, so that output line N answers input line N.
                if (style.json)
                    out() << '{' << QStringLiteral("\"line\":%1").arg(line) << '}';
                out() << '\n';
                out().flush();
            } else if (runConversion(converter, batchWords(text), style, line) != ExitOk) {
                status = ExitBadInput;
            }
        }
        if (outputFailed())
            break;
    }
    return status;
}

} // namespace TallimoCli
