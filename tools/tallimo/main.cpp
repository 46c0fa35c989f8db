// tallimo: converts a quantity between units from the command line.
//
//   tallimo 10 km mi          10 kilometers in miles (also "10 km mi", 10km to mi, 10 km in mi, 10 km -> mi)
//   tallimo 10 km             10 kilometers in each common length unit
//   tallimo 5 ft 11 in cm     a sum of amounts; also fractions: 1 1/2 cups ml
//   tallimo 180 cm ft+in      a result as a mixed amount: 5 feet 10.8661 inches
//   tallimo --batch           one conversion per line of standard input
//   tallimo --find ms         every unit a name may mean
//   tallimo --categories      the categories
//   tallimo --units Length    the units of a category
//   tallimo 100 USD EUR       with the current exchange rates
//   tallimo --rates           the time of the cached exchange-rate table
//   tallimo --sync            updates the exchange-rate table now
//
// The options, examples and texts of --help and of the manual page are in
// usage.h.

#include "manpage.h"
#include "usage.h"

#include "core/qtcompat_p.h"

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/unitcategory.h>
#include <tallimo/value.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <tallimo/currency.h>

#include <QDateTime>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkInterface>

#include <chrono>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Tallimo;

namespace
{
constexpr int ExitOk = 0;
constexpr int ExitBadInput = 1;
constexpr int ExitUsage = 2;
constexpr int ExitOutput = 3;

// The longest line --batch reads; a longer one is refused without being held.
constexpr int MaxLineBytes = 65536;
// The most characters of the input that a message quotes.
constexpr int MaxQuoted = 60;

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
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_failure)
            return -1;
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
        return written;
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

int fail(const QString &message, int status = ExitBadInput)
{
    err() << "tallimo: " << message << Qt::endl;
    return status;
}

// Text from the input as a message shows it: cut to a readable length, and
// with control characters, bytes that are not UTF-8 (read as U+DC80 to
// U+DCFF) and the backslash escaped, so that nothing of the input reaches
// the terminal as a control sequence.
QString shown(const QString &text)
{
    const bool cut = text.size() > MaxQuoted;
    QStringView view = QStringView(text).left(cut ? MaxQuoted : text.size());
    if (cut && view.last().isHighSurrogate())
        view.chop(1);
    QString result;
    for (int i = 0; i < view.size(); ++i) {
        const char16_t c = view.at(i).unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < view.size() && view.at(i + 1).isLowSurrogate();
        if (pair) {
            result += view.at(i);
            result += view.at(++i);
        } else if (c == '\\') {
            result += QLatin1String("\\\\");
        } else if (c >= 0xdc80 && c <= 0xdcff) {
            result += QStringLiteral("\\x%1").arg(int(c - 0xdc00), 2, 16, QLatin1Char('0'));
        } else if (c < 0x20 || c == 0x7f) {
            result += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
        } else if ((c >= 0x80 && c < 0xa0) || QChar::isSurrogate(c) || (c >= 0x200e && c <= 0x200f)
                   || (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069)) {
            result += QStringLiteral("\\u{%1}").arg(int(c), 4, 16, QLatin1Char('0'));
        } else {
            result += view.at(i);
        }
    }
    if (cut)
        result += QChar(0x2026);
    return result;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + shown(text) + QLatin1Char('"');
}

// UTF-8 as text; a byte that does not belong to a valid sequence becomes
// U+DC00 plus the byte, which names no unit and which messages show as
// "\xHH".
QString decoded(const char *bytes, int size)
{
    QString text;
    text.reserve(size);
    const auto *s = reinterpret_cast<const unsigned char *>(bytes);
    for (int i = 0; i < size;) {
        const unsigned char b = s[i];
        int length = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (b < 0x80) {
            length = 1;
            c = b;
        } else if (b >= 0xc2 && b < 0xe0) {
            length = 2;
            c = b & 0x1f;
            least = 0x80;
        } else if (b >= 0xe0 && b < 0xf0) {
            length = 3;
            c = b & 0x0f;
            least = 0x800;
        } else if (b >= 0xf0 && b < 0xf5) {
            length = 4;
            c = b & 0x07;
            least = 0x10000;
        }
        bool valid = length > 0 && i + length <= size;
        for (int j = 1; valid && j < length; ++j) {
            valid = (s[i + j] & 0xc0) == 0x80;
            c = (c << 6) | (s[i + j] & 0x3f);
        }
        if (valid && length > 1)
            valid = c >= least && c <= 0x10ffff && !(c >= 0xd800 && c <= 0xdfff);
        if (!valid) {
            text += QChar(char16_t(0xdc00 + b));
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            text += QChar(char16_t(c));
        }
        i += length;
    }
    return text;
}

bool looksLikeNumber(const QString &arg)
{
    // A sign, then a digit, a point or comma, a vulgar fraction, or "inf":
    // "-2", "-.5", "-inf", "-½" are amounts, not options.
    static const QRegularExpression number(
        QStringLiteral("^[-+\u2212]?(?:[0-9.,]|\\p{Nd}|inf|[\u00bc-\u00be\u2150-\u215e])"));
    return number.match(arg).hasMatch();
}

// Options come first and positional arguments after a "--", so that a
// negative number is never taken for an option. An option that takes a
// value but is given last is reported in `missing` (it must not take the
// inserted "--" for its value).
QStringList normalizedArguments(const QStringList &args, const QStringList &optionsWithValue, QString *missing)
{
    QStringList options;
    QStringList positional;
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--")) {
            positional += args.mid(i + 1);
            break;
        }
        if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1 && !looksLikeNumber(arg) && arg != QLatin1String("->")) {
            options.append(arg);
            const QString name = arg.section(QLatin1Char('='), 0, 0);
            if (optionsWithValue.contains(name) && !arg.contains(QLatin1Char('='))) {
                if (i + 1 < args.size())
                    options.append(args.at(++i));
                else if (missing->isEmpty())
                    *missing = name;
            }
        } else {
            positional.append(arg);
        }
    }
    return QStringList{args.value(0)} + options + QStringList{QStringLiteral("--")} + positional;
}

// How results are written: the options that shape every result.
struct Style {
    bool symbol = false;
    bool json = false;
    int precision = -1; // significant digits; -1 for the library's default
};

// One result as text. NaN and infinities are spelt out: the unit's
// templates would write "nan" or "inf", or nothing for NaN.
QString render(const Value &value, bool symbol, int precision)
{
    const char format = 'g';
    const int digits = precision > 0 ? precision : -1;
    if (!std::isfinite(value.number())) {
        const QString what = std::isnan(value.number()) ? QStringLiteral("not a number")
                                                        : value.number() > 0 ? QStringLiteral("infinity")
                                                                             : QStringLiteral("-infinity");
        return what + QLatin1Char(' ') + value.unit().symbol();
    }
    return symbol ? value.toSymbolString(0, format, digits) : value.toString(0, format, digits);
}

// A mixed amount ("5 feet 10.8661 inches"): every part but the last is whole.
QString render(const QList<Value> &parts, bool symbol, int precision)
{
    QStringList texts;
    for (const Value &part : parts)
        texts.append(render(part, symbol, precision));
    return texts.join(QLatin1Char(' '));
}

QString jsonString(const QString &text)
{
    QString result = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': result += QLatin1String("\\\""); break;
        case '\\': result += QLatin1String("\\\\"); break;
        case '\n': result += QLatin1String("\\n"); break;
        case '\r': result += QLatin1String("\\r"); break;
        case '\t': result += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20 || c.isSurrogate())
                result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                result += c;
        }
    }
    return result + QLatin1Char('"');
}

// The shortest decimal that reads back as the same double; JSON has no NaN
// or infinity, so those are null.
QString jsonNumber(double number)
{
    if (!std::isfinite(number))
        return QStringLiteral("null");
    return QtCompat::shortestNumber(number);
}

// The exchange rate behind a conversion between two currencies: the one of
// the floating currency involved (both share one table), or a fixed one.
Currency::RateInfo rateBehind(const Unit &from, const Unit &to)
{
    const Currency::RateInfo info = Currency::rateInfo(from);
    return info.fixed ? Currency::rateInfo(to) : info;
}

// For a currency result, the date of the rates behind it and whether they
// are stale: ',"rateDate":"2026-12-21","rateStale":false' (the date null
// for fixed rates); nothing for other categories.
QString jsonRates(const Unit &from, const Unit &to)
{
    if (from.category().id() != CurrencyCategory)
        return QString();
    const Currency::RateInfo info = rateBehind(from, to);
    const QString date = info.published.isValid() ? jsonString(info.published.toString(Qt::ISODate))
                                                  : QStringLiteral("null");
    return QStringLiteral(",\"rateDate\":%1,\"rateStale\":%2")
        .arg(date, info.stale ? QStringLiteral("true") : QStringLiteral("false"));
}

// "rates of 2026-12-19, 3 days old"
QString ratesAge(const QDate &published)
{
    const qint64 days = published.daysTo(QDate::currentDate());
    return QStringLiteral("rates of %1, %2 %3 old")
        .arg(published.toString(Qt::ISODate))
        .arg(days)
        .arg(days == 1 ? QStringLiteral("day") : QStringLiteral("days"));
}

QString jsonLine(int line)
{
    return line > 0 ? QStringLiteral("\"line\":%1,").arg(line) : QString();
}

QString jsonFrom(const Value &from)
{
    return QStringLiteral("\"from\":{\"number\":") + jsonNumber(from.number())
        + QStringLiteral(",\"unit\":") + QString::number(from.unit().id())
        + QStringLiteral(",\"symbol\":") + jsonString(from.unit().symbol()) + QLatin1Char('}');
}

// One result as one JSON object; `line` is the input line in --batch (0 otherwise).
QString renderJson(const Value &from, const Value &result, const Style &style, int line)
{
    const Unit unit = result.unit();
    QString json(QLatin1Char('{'));
    json += jsonLine(line);
    json += QStringLiteral("\"number\":") + jsonNumber(result.number())
        + QStringLiteral(",\"unit\":") + QString::number(unit.id())
        + QStringLiteral(",\"symbol\":") + jsonString(unit.symbol())
        + QStringLiteral(",\"description\":") + jsonString(unit.description())
        + QStringLiteral(",\"category\":") + jsonString(unit.category().name())
        + QStringLiteral(",\"text\":") + jsonString(render(result, false, style.precision))
        + QStringLiteral(",\"symbolText\":") + jsonString(render(result, true, style.precision))
        + QLatin1Char(',') + jsonFrom(from) + jsonRates(from.unit(), unit) + QLatin1Char('}');
    return json;
}

// A mixed amount as one JSON object: its parts, and the texts of the whole.
QString renderJson(const Value &from, const QList<Value> &parts, const Style &style, int line)
{
    QStringList objects;
    for (const Value &part : parts) {
        objects.append(QStringLiteral("{\"number\":") + jsonNumber(part.number()) + QStringLiteral(",\"unit\":")
                       + QString::number(part.unit().id()) + QStringLiteral(",\"symbol\":")
                       + jsonString(part.unit().symbol()) + QLatin1Char('}'));
    }
    return QLatin1Char('{') + jsonLine(line) + QStringLiteral("\"parts\":[") + objects.join(QLatin1Char(','))
        + QStringLiteral("],\"category\":") + jsonString(parts.first().unit().category().name())
        + QStringLiteral(",\"text\":") + jsonString(render(parts, false, style.precision))
        + QStringLiteral(",\"symbolText\":") + jsonString(render(parts, true, style.precision))
        + QLatin1Char(',') + jsonFrom(from) + QLatin1Char('}');
}

// A failure as one JSON object: a code for programs, the message for people.
QString renderJsonError(const QString &code, const QStringList &messages, int line)
{
    return QLatin1Char('{') + jsonLine(line) + QStringLiteral("\"error\":{\"code\":") + jsonString(code)
        + QStringLiteral(",\"message\":") + jsonString(messages.join(QLatin1String("; "))) + QStringLiteral("}}");
}

// "did you mean ...?" for a name that matches nothing, or an empty string
// when nothing comes close. Only units of `within` are offered when it is
// not null (a target must be of the quantity's category).
QString suggestion(const Converter &converter, const QString &name, const UnitCategory &within = UnitCategory())
{
    // The few that match as well as the best one: names in another case, or
    // the shortest names that the input begins, or the names fewest letters away.
    constexpr int shown = 3;
    QStringList offers;
    std::optional<UnitMatch> best;
    for (const UnitMatch &match : converter.findUnits(name)) {
        if (!within.isNull() && match.unit.category() != within)
            continue;
        if (best && (best->kind != match.kind || best->distance != match.distance))
            break;
        if (!best)
            best = match;
        offers.append(QStringLiteral("%1 (%2, %3)")
                          .arg(quoted(match.name), match.unit.description(), match.unit.category().name()));
        if (offers.size() == shown)
            break;
    }
    if (offers.isEmpty())
        return QString();
    const QString last = offers.takeLast();
    return QStringLiteral("did you mean %1?")
        .arg(offers.isEmpty() ? last : offers.join(QLatin1String(", ")) + QStringLiteral(" or ") + last);
}

// A failed conversion: the message lines, a code for --json, and the exit
// status it calls for.
struct Failure {
    QStringList messages;
    int status = ExitBadInput;
    QString code = QStringLiteral("bad-input");
};

Failure unknownUnit(const Converter &converter, const QString &name, const UnitCategory &within = UnitCategory())
{
    Failure failure{
        {QStringLiteral("unknown unit %1").arg(quoted(name))}, ExitBadInput, QStringLiteral("unknown-unit")};
    const QString offer = suggestion(converter, name, within);
    if (!offer.isEmpty())
        failure.messages.append(offer);
    return failure;
}

Failure usageFailure(const QString &message)
{
    return Failure{{message}, ExitUsage, QStringLiteral("usage")};
}

Failure parseFailure(const Converter &converter, const ParsedValue &parsed)
{
    switch (parsed.error) {
    case ParsedValue::BadNumber:
        return Failure{{QStringLiteral("not a number: %1").arg(quoted(parsed.text))}, ExitBadInput,
                       QStringLiteral("bad-number")};
    case ParsedValue::OutOfRange:
        return Failure{{parsed.text.isEmpty() ? QStringLiteral("out of range: the sum is too large")
                                              : QStringLiteral("out of range: %1").arg(quoted(parsed.text))},
                       ExitBadInput, QStringLiteral("out-of-range")};
    case ParsedValue::CannotAdd: {
        const Unit a = parsed.candidates.value(0);
        const Unit b = parsed.candidates.value(1);
        return Failure{{QStringLiteral("cannot add %1 (%2) and %3 (%4)")
                            .arg(a.symbol(), a.category().name(), b.symbol(), b.category().name())},
                       ExitBadInput, QStringLiteral("cannot-add")};
    }
    default:
        break;
    }
    if (parsed.text.isEmpty())
        return usageFailure(QStringLiteral("expected VALUE UNIT [TARGET]; see --help"));
    return unknownUnit(converter, parsed.text);
}

// A conversion as written and read: the quantity, the unit chosen for it,
// and the target units (none: every common unit; several: a mixed amount
// such as ft+in).
struct Request {
    ParsedValue quantity;
    Value from;
    QList<Unit> targets;
    QList<UnitMatch> targetNames; // how each target name was read
    QString target;               // the target as written
};

bool isSeparator(const QString &word)
{
    return word == QLatin1String("to") || word == QLatin1String("in") || word == QLatin1String("->")
        || word == QString(QChar(0x2192));
}

bool isLinear(const Unit &unit)
{
    return unit.toDefault(0.0) == 0.0 && unit.toDefault(2.0) == 2.0 * unit.toDefault(1.0) && unit.toDefault(1.0) > 0;
}

// Finds the target units of a request in the category of one of the units
// the quantity may mean: the first whose category holds every target. A
// quantity that is a sum has its unit already.
bool resolveTarget(const Converter &converter, const QString &text, Request *request, Failure *failure)
{
    const ParsedValue &quantity = request->quantity;
    QStringList parts{text};
    if (text.contains(QLatin1Char('+')) && text.size() > 1 && converter.lookupUnit(text).isEmpty())
        parts = text.split(QLatin1Char('+'));
    QList<QList<UnitMatch>> matches;
    for (QString &part : parts) {
        part = part.trimmed();
        matches.append(converter.lookupUnit(part));
    }
    const QList<Unit> sources = quantity.names.size() > 1 ? QList<Unit>{quantity.value.unit()} : quantity.candidates;
    for (const Unit &source : sources) {
        const CategoryId category = source.category().id();
        QList<Unit> units;
        QList<UnitMatch> names;
        for (const QList<UnitMatch> &found : qAsConst(matches)) {
            QList<UnitMatch> here;
            for (const UnitMatch &match : found) {
                if (match.unit.category().id() == category)
                    here.append(match);
            }
            if (here.isEmpty() || (here.first().kind == UnitMatch::OtherCase && here.size() > 1))
                break;
            units.append(here.first().unit);
            names.append(here.first());
        }
        if (units.size() < parts.size())
            continue;
        for (int i = 0; i + 1 < units.size(); ++i) {
            if (!isLinear(units.at(i)) || !isLinear(units.at(i + 1))
                || !(units.at(i).toDefault(1.0) > units.at(i + 1).toDefault(1.0))) {
                *failure = Failure{{QStringLiteral("a mixed result names units of one kind from the largest down, "
                                                   "as in ft+in, lb+oz, st+lb or h+min+s, not %1")
                                        .arg(quoted(text))},
                                   ExitBadInput, QStringLiteral("bad-target")};
                return false;
            }
        }
        request->from = quantity.names.size() > 1 ? quantity.value : Value(quantity.value.number(), source);
        request->targets = units;
        request->targetNames = names;
        request->target = text;
        return true;
    }
    const Unit source = quantity.value.unit();
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i).isEmpty()) {
            *failure =
                usageFailure(QStringLiteral("expected a unit name on each side of \"+\" in %1").arg(quoted(text)));
            return false;
        }
        const QList<UnitMatch> &found = matches.at(i);
        int here = 0; // candidates in the quantity's category
        for (const UnitMatch &match : found)
            here += match.unit.category() == source.category() ? 1 : 0;
        if (here == 1 || (here > 1 && found.first().kind != UnitMatch::OtherCase))
            continue; // this part reads
        if (found.isEmpty() || here > 0 || (found.first().kind == UnitMatch::OtherCase && found.size() > 1)) {
            const UnitCategory within = here > 0 || found.isEmpty() ? source.category() : UnitCategory();
            *failure = unknownUnit(converter, parts.at(i), within);
            return false;
        }
        const Unit elsewhere = found.first().unit;
        *failure = Failure{{QStringLiteral("cannot convert %1 (%2) to %3 (%4)")
                                .arg(source.symbol(), source.category().name(), elsewhere.symbol(),
                                     elsewhere.category().name())},
                           ExitBadInput, QStringLiteral("cannot-convert")};
        return false;
    }
    *failure = unknownUnit(converter, text, source.category());
    return false;
}

QString joined(const QStringList &words, int from, int to)
{
    return words.mid(from, to - from).join(QLatin1Char(' '));
}

// The most words a target unit name has ("British thermal units per hour"
// and a little more).
constexpr int MaxTargetWords = 6;

// Reads the words of one conversion: "10 km mi", "10km mi", "10 km to mi",
// "10 km in mi", "10 km -> mi", "1.5 nautical miles" (no target), "5 ft 11
// in cm", "212 degrees Fahrenheit C". Every split of the words into a
// quantity, an optional "to", "in" or "->", and a target is tried; the one
// that reads is taken, and a text that reads in several ways is refused.
// Without a target reading, the words may be a quantity alone.
std::optional<Request> readRequest(const Converter &converter, const QStringList &words, Failure *failure,
                                   bool lookForExtra = true)
{
    const int n = int(words.size());
    if (n == 0) {
        *failure = usageFailure(QStringLiteral("expected VALUE UNIT [TARGET]; see --help"));
        return std::nullopt;
    }
    if (n > 1 && isSeparator(words.last()) && words.last() != QLatin1String("in")) {
        *failure = usageFailure(QStringLiteral("expected a unit after %1").arg(quoted(words.last())));
        return std::nullopt;
    }
    QList<Request> readings;
    std::optional<Failure> targetFailure; // of the reading with the last word as the target
    std::optional<ParsedValue> lastHead;  // the words before the last one
    for (int k = n - 1; k >= 1 && n - k <= MaxTargetWords + 1; --k) {
        Request request;
        request.quantity = converter.parseValue(joined(words, 0, k));
        if (k == n - 1)
            lastHead = request.quantity;
        if (!request.quantity.isValid())
            continue;
        for (int separator = 0; separator <= 1; ++separator) {
            if (separator && (k + 1 >= n || !isSeparator(words.at(k))))
                continue;
            Failure why;
            if (resolveTarget(converter, joined(words, k + separator, n), &request, &why))
                readings.append(request);
            else if (k == n - 1)
                targetFailure = why;
        }
    }
    if (readings.size() > 1) {
        QStringList ways;
        for (const Request &reading : qAsConst(readings).mid(0, 2))
            ways.append(QStringLiteral("%1 to %2").arg(quoted(reading.quantity.value.toSymbolString()),
                                                       quoted(reading.target)));
        *failure = Failure{{QStringLiteral("ambiguous: %1 or %2; quote the unit names").arg(ways.at(0), ways.at(1))},
                           ExitBadInput, QStringLiteral("ambiguous")};
        return std::nullopt;
    }
    if (readings.size() == 1)
        return readings.first();

    const ParsedValue whole = converter.parseValue(words.join(QLatin1Char(' ')));
    if (whole.isValid()) {
        // Without a target to choose, a unit its category offers first; an
        // amount as tallimo writes it keeps the unit that writes it so.
        Request request;
        request.quantity = whole;
        request.from = whole.value;
        if (whole.names.size() == 1) {
            for (const Unit &candidate : whole.candidates) {
                if (candidate.category().mostCommonUnits().contains(candidate)) {
                    request.from = Value(whole.value.number(), candidate);
                    break;
                }
            }
        }
        return request;
    }
    // Words left over after a conversion that reads: "10 km mi extra".
    for (int m = n - 1; lookForExtra && m >= 2 && m >= n - 3; --m) {
        Failure ignored;
        const std::optional<Request> head = readRequest(converter, words.mid(0, m), &ignored, false);
        if (head && !head->targets.isEmpty()) {
            *failure = usageFailure(QStringLiteral("unexpected %1 after the conversion %2")
                                        .arg(quoted(joined(words, m, n)), quoted(joined(words, 0, m))));
            return std::nullopt;
        }
    }
    if (targetFailure)
        *failure = *targetFailure;
    else if (lastHead && !(lastHead->error == ParsedValue::BadUnit && lastHead->text.isEmpty()))
        *failure = parseFailure(converter, *lastHead);
    else
        *failure = parseFailure(converter, whole);
    return std::nullopt;
}

// `value` as whole amounts of every unit but the last and the rest in the
// last: 180 cm as ft+in is 5 ft and 10.8661 in. The parts are computed in
// the last unit, with a margin of a few ulps so that 72 in is 6 ft, not
// 5 ft 12 in.
QList<Value> mixedAmount(const Converter &converter, const Value &value, const QList<Unit> &units)
{
    const Unit last = units.last();
    double rest = converter.convert(value, last).number();
    const bool negative = rest < 0;
    rest = std::fabs(rest);
    QList<Value> parts;
    for (int i = 0; i + 1 < units.size(); ++i) {
        const double size = converter.convert(Value(1.0, units.at(i)), last).number();
        const double whole = std::floor(rest / size * (1 + 1e-12));
        rest = std::max(0.0, rest - whole * size);
        parts.append(Value(whole, units.at(i)));
    }
    parts.append(Value(rest, last));
    if (negative) {
        for (Value &part : parts) {
            if (part.number() != 0) {
                part = Value(-part.number(), part.unit());
                break;
            }
        }
    }
    return parts;
}

// A quantity in a message: its number and its unit's symbol.
QString plainAmount(const Value &value)
{
    return QLocale::c().toString(value.number(), 'g', 6) + QLatin1Char(' ') + value.unit().symbol();
}

// One result: a value, or a mixed amount of several parts.
using Result = QList<Value>;

// The results of one conversion: to the target, or to each common unit of
// the quantity's category.
std::optional<QList<Result>> convert(const Converter &converter, const Request &request, Failure *failure)
{
    const Value &from = request.from;
    const double number = from.number();
    const Unit unit = from.unit();
    if (unit.category().id() == TemperatureCategory && !std::isnan(number) && !(unit.toDefault(number) >= 0)) {
        *failure = Failure{{QStringLiteral("%1 is below absolute zero").arg(plainAmount(from))}, ExitBadInput,
                           QStringLiteral("below-absolute-zero")};
        return std::nullopt;
    }
    QList<Result> results;
    if (request.targets.isEmpty()) {
        for (const Unit &target : unit.category().mostCommonUnits()) {
            if (target != unit)
                results.append(Result{converter.convert(from, target)});
        }
    } else if (request.targets.size() == 1) {
        results.append(Result{converter.convert(from, request.targets.first())});
    } else {
        results.append(mixedAmount(converter, from, request.targets));
    }
    for (const Result &result : qAsConst(results)) {
        for (const Value &part : result) {
            if (std::isfinite(number) && std::isinf(part.number())) {
                *failure = Failure{{QStringLiteral("out of range: %1 is too large in %2")
                                        .arg(plainAmount(from), part.unit().symbol())},
                                   ExitBadInput, QStringLiteral("out-of-range")};
                return std::nullopt;
            }
        }
    }
    return results;
}

QString formatTime(const QDateTime &time)
{
    return QLocale::c().toString(time.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss t"));
}

// Why no exchange-rate table could be downloaded, in words the user can act on.
QString downloadProblem()
{
    if (qEnvironmentVariableIsSet("ORVEL5TALLIMO_NO_DOWNLOAD"))
        return QStringLiteral("downloads are switched off (ORVEL5TALLIMO_NO_DOWNLOAD is set)");
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsUp)
            && !interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            return QStringLiteral("the download of the exchange-rate table failed");
    }
    return QStringLiteral("no network interface is up");
}

// Why a currency has no rate after a conversion has tried to get one.
QString missingRateReason()
{
    const QDateTime table = Currency::lastConversionTableUpdate();
    if (table.isValid() && table.secsTo(QDateTime::currentDateTime()) <= 86400)
        return QStringLiteral("the exchange-rate table of %1 lists no rate for it").arg(formatTime(table));
    return downloadProblem();
}

// The table in use: "rates of 2026-12-21, 1 day old, fetched 2026-12-22
// 08:00:00 UTC", with ", stale" when it is due for a refresh.
QString describeRates(const Currency::RateInfo &info)
{
    QString text = ratesAge(info.published);
    if (info.fetched.isValid())
        text += QStringLiteral(", fetched ") + formatTime(info.fetched);
    if (info.stale)
        text += QStringLiteral(", stale");
    return text;
}

int showRates()
{
    const Currency::RateInfo info = Currency::conversionTableInfo();
    if (info.hasRate)
        out() << "exchange rates of the cached table: " << describeRates(info) << Qt::endl;
    else if (Currency::lastConversionTableUpdate().isValid())
        return fail(QStringLiteral("the cached exchange-rate table cannot be read"));
    else
        out() << "no exchange-rate table is cached" << Qt::endl;
    return ExitOk;
}

// Downloads the table now (unless it is not a second old) and says what happened.
int syncRates()
{
    Currency::RefreshResult result;
    QEventLoop loop;
    Currency::refreshConversionTable(
        &loop,
        [&](const Currency::RefreshResult &r) {
            result = r;
            loop.quit();
        },
        std::chrono::seconds(0));
    loop.exec();
    const Currency::RateInfo info = Currency::conversionTableInfo();
    switch (result.status) {
    case Currency::RefreshStatus::Updated:
        out() << "exchange-rate table updated: " << describeRates(info) << Qt::endl;
        if (!result.saved)
            fail(QStringLiteral("the exchange-rate table could not be saved; it is used by this run only"));
        return ExitOk;
    case Currency::RefreshStatus::UpToDate:
        out() << "exchange-rate table is up to date: " << describeRates(info) << Qt::endl;
        return ExitOk;
    case Currency::RefreshStatus::DownloadsOff:
    case Currency::RefreshStatus::NoNetwork:
        return fail(QStringLiteral("cannot update the exchange-rate table: %1").arg(downloadProblem()));
    case Currency::RefreshStatus::BadFeedAddress:
        return fail(QStringLiteral("cannot update the exchange-rate table: %1 is not an https URL")
                        .arg(QLatin1String("ORVEL5TALLIMO_RATES_URL")));
    case Currency::RefreshStatus::NetworkError:
    case Currency::RefreshStatus::InvalidDocument:
        break;
    }
    return fail(QStringLiteral("cannot update the exchange-rate table: the download failed (%1)")
                    .arg(result.errorString));
}

// A note on standard error when a currency result comes from stale rates.
void noteStaleRates(const Value &from, const QList<Result> &results, int line)
{
    if (from.unit().category().id() != CurrencyCategory)
        return;
    for (const Result &parts : results) {
        const Value &result = parts.first();
        const Currency::RateInfo info = rateBehind(from.unit(), result.unit());
        if (info.stale && info.published.isValid() && !std::isnan(result.number())) {
            fail((line > 0 ? QStringLiteral("line %1: ").arg(line) : QString()) + ratesAge(info.published));
            return;
        }
    }
}

// Writes the notes and messages of one conversion to standard error;
// `line` is the input line in --batch, which prefixes every message.
void report(const QStringList &messages, int line)
{
    const QString where = line > 0 ? QStringLiteral("line %1: ").arg(line) : QString();
    for (const QString &message : messages)
        fail(where + message);
}

// 'taking "Km" as "km" (kilometers)' for each name read in another letter case.
QStringList caseNotes(const Request &request)
{
    QStringList notes;
    for (const UnitMatch &match : request.quantity.names + request.targetNames) {
        if (match.kind == UnitMatch::OtherCase)
            notes.append(QStringLiteral("taking %1 as %2 (%3)")
                             .arg(quoted(match.input), quoted(match.name), match.unit.description()));
    }
    return notes;
}

// Runs one conversion and writes its results; returns the exit status.
// `line` is the input line in --batch: there every conversion writes one
// line (the results of a conversion without a target joined by "; "), and a
// failed one writes an empty line or, with --json, an error object.
int runConversion(const Converter &converter, const QStringList &words, const Style &style, int line = 0)
{
    Failure failure;
    std::optional<QList<Result>> results;
    const std::optional<Request> request = readRequest(converter, words, &failure);
    if (request) {
        report(caseNotes(*request), line);
        results = convert(converter, *request, &failure);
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
    bool unphysical = false;  // a number no value may hold: below absolute zero
    QStringList written;
    for (const Result &result : qAsConst(*results)) {
        const Value &value = result.first();
        if (!value.isValid() && !std::isnan(value.number())) {
            unphysical = true;
            continue;
        }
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
    if (line == 0) {
        for (const QString &text : qAsConst(written))
            out() << text << '\n';
    } else if (style.json && written.size() != 1) {
        out() << '{' << jsonLine(line) << "\"results\":[" << written.join(QLatin1Char(',')) << "]}\n";
    } else {
        out() << written.join(QLatin1String("; ")) << '\n';
    }
    out().flush();
    noteStaleRates(from, *results, line);
    if (!withoutRate.isEmpty()) {
        const QString where = line > 0 ? QStringLiteral("line %1: ").arg(line) : QString();
        fail(where + QStringLiteral("no exchange rate for %1: %2")
                         .arg(withoutRate.join(QLatin1String(", ")), missingRateReason()));
    }
    if (unphysical) {
        const QString where = line > 0 ? QStringLiteral("line %1: ").arg(line) : QString();
        fail(where + QStringLiteral("%1 %2 is below absolute zero").arg(from.number()).arg(from.unit().symbol()));
    }
    return allNumbers && !unphysical ? ExitOk : ExitBadInput;
}

// The words of one --batch line: separated by spaces; a word that starts
// with a quotation mark runs to the matching one ("nautical miles"), while
// quotation marks inside a word stay (5'11").
QStringList batchWords(const QString &text)
{
    QStringList words;
    const int n = int(text.size());
    for (int i = 0; i < n;) {
        while (i < n && text.at(i).isSpace())
            ++i;
        if (i == n)
            break;
        const QChar quote = text.at(i);
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
            int close = i + 1;
            while (close < n && !(text.at(close) == quote && (close + 1 == n || text.at(close + 1).isSpace())))
                ++close;
            if (close < n) {
                words.append(text.mid(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
        }
        int stop = i;
        while (stop < n && !text.at(stop).isSpace())
            ++stop;
        words.append(text.mid(i, stop - i));
        i = stop;
    }
    return words;
}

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

// Whether standard input was open when the process started, before
// anything could open another file under its descriptor.
bool &inputWasOpen()
{
    static bool open = true;
    return open;
}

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
            if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
                continue;
            if (runConversion(converter, batchWords(text), style, line) != ExitOk)
                status = ExitBadInput;
        }
        if (outputFailed())
            break;
    }
    return status;
}

// Writes rows as columns separated by two spaces, each as wide as its widest
// cell; columns listed in `right` are right-aligned. The last column is not
// padded.
void printTable(const QList<QStringList> &rows, const QList<int> &right = {})
{
    QList<int> widths;
    for (const QStringList &row : rows) {
        for (int i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], int(row.at(i).size()));
        }
    }
    for (const QStringList &row : rows) {
        QString line;
        for (int i = 0; i < row.size(); ++i) {
            if (i > 0)
                line += QLatin1String("  ");
            if (right.contains(i))
                line += row.at(i).rightJustified(widths.at(i));
            else
                line += i + 1 < row.size() ? row.at(i).leftJustified(widths.at(i)) : row.at(i);
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out() << line << '\n';
    }
    out().flush();
}

UnitCategory findCategory(const Converter &converter, const QString &text)
{
    UnitCategory category = converter.category(text);
    if (category.isNull()) {
        for (const UnitCategory &candidate : converter.categories()) {
            if (candidate.name().compare(text, Qt::CaseInsensitive) == 0)
                return candidate;
        }
        bool isNumber = false;
        const int id = text.toInt(&isNumber);
        if (isNumber)
            category = converter.category(static_cast<CategoryId>(id));
    }
    return category;
}

int listCategories(const Converter &converter)
{
    QList<QStringList> rows{{QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("units"),
                             QStringLiteral("default unit")}};
    for (const UnitCategory &category : converter.categories()) {
        const Unit unit = category.defaultUnit();
        rows.append({QString::number(category.id()), category.name(), QString::number(category.units().size()),
                     QStringLiteral("%1 (%2)").arg(unit.symbol(), unit.description())});
    }
    printTable(rows, {0, 2});
    return ExitOk;
}

int listUnits(const Converter &converter, const QString &name)
{
    const UnitCategory category = findCategory(converter, name);
    if (category.isNull())
        return fail(QStringLiteral("unknown category %1 (see --categories)").arg(quoted(name)));
    // Each unit's lookup names: every name of the category that finds it.
    QMap<int, QStringList> names;
    for (const QString &lookup : category.allUnits())
        names[category.unit(lookup).id()].append(lookup);
    QList<QStringList> rows{{QStringLiteral("id"), QStringLiteral("symbol"), QStringLiteral("description"),
                             QStringLiteral("role"), QStringLiteral("names")}};
    const QList<Unit> common = category.mostCommonUnits();
    for (const Unit &unit : category.units()) {
        const QString role = unit == category.defaultUnit() ? QStringLiteral("default")
                             : common.contains(unit)       ? QStringLiteral("common")
                                                           : QString();
        rows.append({QString::number(unit.id()), unit.symbol(), unit.description(), role,
                     names.value(unit.id()).join(QLatin1String(", "))});
    }
    printTable(rows, {0});
    return ExitOk;
}

int listCandidates(const Converter &converter, const QString &text)
{
    constexpr int shown = 20;
    const QList<UnitMatch> matches = converter.findUnits(text, shown);
    if (matches.isEmpty())
        return fail(QStringLiteral("no unit name comes close to %1").arg(quoted(text)));
    QList<QStringList> rows{{QStringLiteral("match"), QStringLiteral("name"), QStringLiteral("id"),
                             QStringLiteral("symbol"), QStringLiteral("description"), QStringLiteral("category")}};
    for (const UnitMatch &match : matches) {
        QString kind;
        switch (match.kind) {
        case UnitMatch::Exact: kind = QStringLiteral("exact"); break;
        case UnitMatch::OtherCase: kind = QStringLiteral("other case"); break;
        case UnitMatch::Alias: kind = QStringLiteral("alias"); break;
        case UnitMatch::Prefix: kind = QStringLiteral("prefix"); break;
        case UnitMatch::Close:
            kind = match.distance == 1 ? QStringLiteral("close, 1 edit")
                                       : QStringLiteral("close, %1 edits").arg(match.distance);
            break;
        }
        rows.append({kind, match.name, QString::number(match.unit.id()), match.unit.symbol(),
                     match.unit.description(), match.unit.category().name()});
    }
    printTable(rows, {2});
    return ExitOk;
}

// A paragraph broken into lines of at most `width` characters.
QString wrapped(const QString &paragraph, int width = 79)
{
    QString text;
    int lineLength = 0;
    for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            text += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            text += QLatin1Char(' ');
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    return text;
}

QString helpDescription()
{
    QString text = wrapped(QString::fromUtf8(Usage::description[0]));
    for (std::size_t i = 1; i < std::size(Usage::description); ++i)
        text += QLatin1String("\n\n") + wrapped(QString::fromUtf8(Usage::description[i]));
    text += QLatin1String("\n\nExamples:\n");
    int width = 0;
    for (const Usage::Example &example : Usage::examples)
        width = std::max(width, int(qstrlen(example.command)));
    for (const Usage::Example &example : Usage::examples) {
        text += QLatin1String("  ") + QString::fromUtf8(example.command).leftJustified(width + 2)
            + QString::fromUtf8(example.explanation) + QLatin1Char('\n');
    }
    text += QLatin1String("\nExit status:\n");
    for (const char *line : Usage::exitStatus)
        text += QLatin1String("  ") + QString::fromUtf8(line) + QLatin1Char('\n');
    text += QLatin1String("\nEnvironment:\n");
    for (const char *line : Usage::environment)
        text += QLatin1String("  ") + QString::fromUtf8(line) + QLatin1Char('\n');
    text += QLatin1String("\nFiles:\n");
    for (const char *line : Usage::files)
        text += QLatin1String("  ") + QString::fromUtf8(line) + QLatin1Char('\n');
    text.chop(1);
    return text;
}

// The help text with the program's name, not the path it was started by.
QString helpText(const QCommandLineParser &parser, const QString &program)
{
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ") + program;
    if (text.startsWith(usage))
        text.replace(0, usage.size(), QStringLiteral("Usage: tallimo"));
    return text;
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

int execute(int argc, char **argv, QCoreApplication &app)
{
    Q_UNUSED(app);
    // The tool says in its own words when exchange rates are missing; the
    // library's messages still show where QT_LOGGING_RULES turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("orvel.tallimo.info=false\norvel.tallimo.critical=false"));

    QCommandLineParser parser;
    parser.setApplicationDescription(helpDescription());
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show the options, examples and exit status."));
    parser.addOption(helpOption);
    QStringList optionsWithValue;
    for (const Usage::Option &option : Usage::options) {
        const QStringList names = QString::fromUtf8(option.names).split(QLatin1Char(','));
        if (option.valueName) {
            parser.addOption(QCommandLineOption(names, QString::fromUtf8(option.description),
                                                QString::fromUtf8(option.valueName)));
            for (const QString &name : names)
                optionsWithValue.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        } else {
            parser.addOption(QCommandLineOption(names, QString::fromUtf8(option.description)));
        }
    }
    QCommandLineOption manpageOption(QStringLiteral("manpage"), QStringLiteral("Write the manual page (troff)."));
    manpageOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(manpageOption);
    parser.addPositionalArgument(QStringLiteral("value"), QStringLiteral("The amount, such as 10, -3.5e2 or 1 1/2."));
    parser.addPositionalArgument(QStringLiteral("unit"), QStringLiteral("The unit of the amount, such as km."));
    parser.addPositionalArgument(QStringLiteral("target"),
                                 QStringLiteral("The unit to convert to (optional), or units joined by + (ft+in)."),
                                 QStringLiteral("[[to] target]"));

    // The arguments as UTF-8, whatever the locale, with stray bytes kept
    // visible for messages.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(decoded(argv[i], int(std::strlen(argv[i]))));
    QString missing;
    const QStringList normalized = normalizedArguments(arguments, optionsWithValue, &missing);
    if (!missing.isEmpty())
        return fail(QStringLiteral("missing value after %1").arg(quoted(missing)), ExitUsage);
    if (!parser.parse(normalized))
        return fail(shown(parser.errorText()), ExitUsage);
    if (parser.isSet(helpOption)) {
        out() << helpText(parser, arguments.value(0));
        return ExitOk;
    }
    if (parser.isSet(manpageOption)) {
        out() << ManPage::render(QStringLiteral(TALLIMO_VERSION));
        return ExitOk;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out() << "tallimo " << TALLIMO_VERSION << '\n';
        return ExitOk;
    }

    const QStringList args = parser.positionalArguments();
    for (const char *listing : {"categories", "units", "find", "rates", "sync"}) {
        if (parser.isSet(QLatin1String(listing)) && !args.isEmpty())
            return fail(QStringLiteral("unexpected %1 after --%2").arg(quoted(args.join(QLatin1Char(' '))),
                                                                    QLatin1String(listing)),
                        ExitUsage);
    }

    const Converter converter;
    if (parser.isSet(QStringLiteral("categories")))
        return listCategories(converter);
    if (parser.isSet(QStringLiteral("units")))
        return listUnits(converter, parser.value(QStringLiteral("units")));
    if (parser.isSet(QStringLiteral("find")))
        return listCandidates(converter, parser.value(QStringLiteral("find")));
    if (parser.isSet(QStringLiteral("rates")))
        return showRates();
    if (parser.isSet(QStringLiteral("sync")))
        return syncRates();

    Style style;
    style.symbol = parser.isSet(QStringLiteral("symbol"));
    style.json = parser.isSet(QStringLiteral("json"));
    if (parser.isSet(QStringLiteral("precision"))) {
        const QString digits = parser.value(QStringLiteral("precision"));
        bool ok = false;
        style.precision = digits.toInt(&ok);
        if (!ok || style.precision < 1 || style.precision > 17)
            return fail(QStringLiteral("--precision takes a number of digits from 1 to 17, not %1").arg(quoted(digits)),
                        ExitUsage);
    }

    if (parser.isSet(QStringLiteral("batch"))) {
        if (!args.isEmpty())
            return fail(QStringLiteral("--batch reads conversions from standard input, not from arguments"),
                        ExitUsage);
        return runBatch(converter, style);
    }
    if (args.isEmpty())
        return fail(QStringLiteral("expected VALUE UNIT [TARGET]; see --help"), ExitUsage);
    // "10 km mi" as one argument reads as three.
    QStringList words;
    for (const QString &arg : args)
        words += arg.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return runConversion(converter, words, style);
}
} // namespace

int run(int argc, char **argv)
{
    struct stat input;
    inputWasOpen() = ::fstat(STDIN_FILENO, &input) == 0;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallimo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLIMO_VERSION));
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QtCompat::setUtf8(out());
    QtCompat::setUtf8(err());
#endif
    return finished(execute(argc, argv, app));
}

int main(int argc, char **argv)
{
    return run(argc, argv);
}
