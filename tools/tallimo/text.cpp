#include "text.h"

#include <QStringView>

namespace TallimoCli
{
// Text from the input as a message shows it: cut to a readable length, and
// with control characters, bytes that are not UTF-8 (read as U+DC80 to
// U+DCFF) and the backslash escaped, so that nothing of the input reaches
// the terminal as a control sequence.
QByteArray terminalSafe(const QByteArray &utf8)
{
    const auto byte = [&utf8](int i) { return i < utf8.size() ? quint8(utf8.at(i)) : 0; };
    // The length of the control that starts at i, 0 for none.
    const auto control = [&](int i) {
        const quint8 b = byte(i);
        if ((b < 0x20 && b != '\n' && b != '\t') || b == 0x7f)
            return 1;
        if (b == 0xc2 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9f)
            return 2; // U+0080 to U+009F
        if (b == 0xe2 && byte(i + 1) == 0x80 && ((byte(i + 2) >= 0x8e && byte(i + 2) <= 0x8f)
                                                  || (byte(i + 2) >= 0xa8 && byte(i + 2) <= 0xae)))
            return 3; // U+200E, U+200F, U+2028 to U+202E
        if (b == 0xe2 && byte(i + 1) == 0x81 && byte(i + 2) >= 0xa6 && byte(i + 2) <= 0xa9)
            return 3; // U+2066 to U+2069
        return 0;
    };
    int first = 0;
    while (first < utf8.size() && control(first) == 0)
        ++first;
    if (first == utf8.size())
        return utf8;
    QByteArray safe = utf8.left(first);
    for (int i = first; i < utf8.size();) {
        const int length = control(i);
        if (length == 0) {
            safe += utf8.at(i++);
            continue;
        }
        const QString character = QString::fromUtf8(utf8.constData() + i, length);
        safe += length == 1 ? QByteArray("\\x") + QByteArray::number(byte(i), 16).rightJustified(2, '0')
                            : "\\u{" + QByteArray::number(character.at(0).unicode(), 16).rightJustified(4, '0')
                + '}';
        i += length;
    }
    return safe;
}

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

// A paragraph broken into lines of at most `width` characters.
QString wrapped(const QString &paragraph, int width)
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

// The words of one command-line argument: the runs of characters between
// tab, line feed, vertical tab, form feed, carriage return and space (the
// white space of "\\s+" as QRegularExpression reads it, without Unicode
// properties). An argument that is not valid UTF-16 (a stray byte read as
// an unpaired surrogate) is not split at all, as that expression cannot
// match in it. Neither needs a regular expression, whose first use costs
// more than the rest of reading the arguments.
QStringList argumentWords(const QString &argument)
{
    const int n = int(argument.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = argument.at(i);
        if (c.isHighSurrogate() && i + 1 < n && argument.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return QStringList{argument};
    }
    const auto isSpace = [](QChar c) { return c == QLatin1Char(' ') || (c.unicode() >= 0x09 && c.unicode() <= 0x0d); };
    QStringList words;
    for (int i = 0; i < n;) {
        while (i < n && isSpace(argument.at(i)))
            ++i;
        int stop = i;
        while (stop < n && !isSpace(argument.at(stop)))
            ++stop;
        if (stop > i)
            words.append(argument.mid(i, stop - i));
        i = stop;
    }
    return words;
}

QLocale measurementLocale()
{
    static const QLocale locale = [] {
        for (const char *variable : {"LC_ALL", "LC_MEASUREMENT", "LANG"}) {
            const QByteArray value = qgetenv(variable);
            if (!value.isEmpty())
                return QLocale(QString::fromLocal8Bit(value));
        }
        return QLocale::c();
    }();
    return locale;
}

} // namespace TallimoCli
