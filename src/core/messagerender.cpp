// Filling in a message's placeholders. The two readers of "%N" are side by
// side here so that they cannot drift apart: toString(), general, and
// fill(), the fast path of the render() functions and of fillsAs() that
// works on the UTF-8 text and gives up wherever toString() decides.

#include "core/localizedstring_p.h"

#include "core/numbertext_p.h"

#include <algorithm>
#include <cstring>

namespace Tallimo
{

using I18n::numberLocale;
using I18n::numberText;
using I18n::padded;

namespace
{
// What becomes of the filled-in text: written out (a TextWriter) or compared
// with a text as it goes (a TextComparer). put() takes one character, and
// putArgument() an argument with the count of the message's bytes after it;
// both answer false to stop.
class TextWriter
{
public:
    // `room`: the message's bytes and each argument once, as the text takes
    // at most a character per byte.
    explicit TextWriter(int room)
        : m_result(room, Qt::Uninitialized)
        , m_out(m_result.data())
    {
    }
    bool put(QChar c)
    {
        *m_out++ = c;
        return true;
    }
    bool putArgument(const QString &argument, std::size_t bytesAfter)
    {
        // A text may use an argument again: room is made for it then.
        const auto written = m_out - m_result.constData();
        const auto needed = written + argument.size() + qsizetype(bytesAfter);
        if (needed > m_result.size()) {
            m_result.resize(int(needed));
            m_out = m_result.data() + written;
        }
        m_out = std::copy(argument.constData(), argument.constData() + argument.size(), m_out);
        return true;
    }
    QString result()
    {
        m_result.resize(int(m_out - m_result.constData()));
        return std::move(m_result);
    }

private:
    QString m_result;
    QChar *m_out;
};

class TextComparer
{
public:
    explicit TextComparer(QStringView expected)
        : m_at(expected.data())
        , m_end(expected.data() + expected.size())
    {
    }
    bool put(QChar c)
    {
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }
    bool putArgument(const QString &argument, std::size_t)
    {
        if (m_end - m_at < argument.size() || !std::equal(argument.constData(), argument.constData() + argument.size(), m_at))
            return false;
        m_at += argument.size();
        return true;
    }
    bool atEnd() const { return m_at == m_end; }

private:
    const QChar *m_at;
    const QChar *m_end;
};

// How filling a message in went: to its end, stopped by the sink, or given
// up for toString() to decide.
enum class Fill { Done, Stopped, GivenUp };

// Puts UTF-8 text, as QString::fromUtf8 decodes it, one character at a
// time; gives up on anything but plain well-formed UTF-8 (and a byte order
// mark), which is left to QString::fromUtf8.
template<class Sink>
Fill putUtf8(Sink &sink, const char *text, std::size_t length)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    std::size_t i = 0;
    while (i < length) {
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            if (!sink.put(QLatin1Char(char(b))))
                return Fill::Stopped;
            ++i;
            continue;
        }
        uint code;
        std::size_t extra;
        if (b >= 0xc2 && b <= 0xdf) {
            code = b & 0x1f;
            extra = 1;
        } else if (b >= 0xe0 && b <= 0xef) {
            code = b & 0x0f;
            extra = 2;
        } else if (b >= 0xf0 && b <= 0xf4) {
            code = b & 0x07;
            extra = 3;
        } else {
            return Fill::GivenUp;
        }
        if (i + extra >= length)
            return Fill::GivenUp;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char c = bytes[i + k];
            if ((c & 0xc0) != 0x80)
                return Fill::GivenUp;
            code = (code << 6) | (c & 0x3f);
        }
        // Overlong forms, surrogates, the byte order mark and anything past
        // U+10FFFF go to QString::fromUtf8.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10ffff))
            || (code >= 0xd800 && code <= 0xdfff) || code == 0xfeff)
            return Fill::GivenUp;
        const bool put = code >= 0x10000
            ? sink.put(QChar(QChar::highSurrogate(code))) && sink.put(QChar(QChar::lowSurrogate(code)))
            : sink.put(QChar(ushort(code)));
        if (!put)
            return Fill::Stopped;
        i += extra + 1;
    }
    return Fill::Done;
}

// As toString(): each %N (N from 1, up to three digits while below 100)
// with an argument is replaced by it; other text is copied. A non-ASCII
// character where a digit could stand is left to toString(), whose digit
// test knows every script's digits.
template<class Sink>
Fill fill(Sink &sink, const char *text, std::size_t length, const QString *arguments, int count)
{
    std::size_t copied = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] != '%' || i + 1 >= length)
            continue;
        std::size_t j = i + 1;
        if (static_cast<unsigned char>(text[j]) >= 0x80)
            return Fill::GivenUp;
        if (text[j] < '0' || text[j] > '9')
            continue;
        int number = 0;
        while (j < length && text[j] >= '0' && text[j] <= '9' && number < 100)
            number = number * 10 + (text[j++] - '0');
        if (j < length && number < 100 && static_cast<unsigned char>(text[j]) >= 0x80)
            return Fill::GivenUp;
        if (number >= 1 && number <= count) {
            const Fill before = putUtf8(sink, text + copied, i - copied);
            if (before != Fill::Done)
                return before;
            if (!sink.putArgument(arguments[number - 1], length - j))
                return Fill::Stopped;
            copied = j;
            i = j - 1;
        }
    }
    return putUtf8(sink, text + copied, length - copied);
}

} // namespace

QString LumoLocalizedString::render(double value, int fieldWidth, char format, int precision, QChar fillChar) const
{
    if (m_arguments.isEmpty() && !m_hasCount) {
        const QString argument = padded(numberText(value, format, precision), fieldWidth, fillChar);
        const QString result = substituted(&argument, 1, m_count);
        if (!result.isNull())
            return result;
    }
    return subs(value, fieldWidth, format, precision, fillChar).toString();
}

QString LumoLocalizedString::render(int value) const
{
    if (m_arguments.isEmpty() && !m_hasCount) {
        const QString argument = numberLocale().toString(value);
        const QString result = substituted(&argument, 1, value);
        if (!result.isNull())
            return result;
    }
    return subs(value, 0, 10, QLatin1Char(' ')).toString();
}

QString LumoLocalizedString::render(double value, int fieldWidth, char format, int precision, QChar fillChar,
                                    const QString &text) const
{
    if (m_arguments.isEmpty() && !m_hasCount) {
        const QString arguments[2] = {padded(numberText(value, format, precision), fieldWidth, fillChar),
                                      text};
        const QString result = substituted(arguments, 2, m_count);
        if (!result.isNull())
            return result;
    }
    return subs(value, fieldWidth, format, precision, fillChar).subs(text, 0, QLatin1Char(' ')).toString();
}

QString LumoLocalizedString::filled(const QString *arguments, int count) const
{
    if (m_arguments.isEmpty()) {
        const QString result = substituted(arguments, count, m_count);
        if (!result.isNull())
            return result;
    }
    LumoLocalizedString message(*this);
    for (int i = 0; i < count; ++i)
        message = message.subs(arguments[i]);
    return message.toString();
}

QString LumoLocalizedString::substituted(const QString *arguments, int count, long pluralCount) const
{
    const char *text = m_text.isEmpty() ? nullptr : translatedUtf8(pluralCount);
    if (!text)
        return QString();
    const std::size_t length = std::strlen(text);
    int room = int(length);
    for (int i = 0; i < count; ++i)
        room += arguments[i].size();
    TextWriter writer(room);
    if (fill(writer, text, length, arguments, count) != Fill::Done)
        return QString();
    return writer.result();
}

bool LumoLocalizedString::fillsAs(const QString *arguments, int count, QStringView expected) const
{
    return fillsAs(m_count, arguments, count, expected, false);
}

bool LumoLocalizedString::fillsAs(long pluralCount, const QString *arguments, int count, QStringView expected) const
{
    return fillsAs(pluralCount, arguments, count, expected, true);
}

bool LumoLocalizedString::fillsAs(long pluralCount, const QString *arguments, int count, QStringView expected,
                                  bool withCount) const
{
    const char *text = m_arguments.isEmpty() && !m_text.isEmpty() ? translatedUtf8(pluralCount) : nullptr;
    if (text) {
        const std::size_t length = text == m_text.constData() ? std::size_t(m_text.size()) : std::strlen(text);
        // A text that ends in an ASCII character other than a digit (which
        // may end a placeholder) ends so however it is filled in.
        const char last = length ? text[length - 1] : '0';
        if (static_cast<unsigned char>(last) < 0x80 && (last < '0' || last > '9')
            && (expected.isEmpty() || expected.back() != QLatin1Char(last)))
            return false;
        TextComparer comparer(expected);
        switch (fill(comparer, text, length, arguments, count)) {
        case Fill::Done:
            return comparer.atEnd();
        case Fill::Stopped:
            return false;
        case Fill::GivenUp:
            break;
        }
    }
    const QString filledText = withCount ? this->withCount(pluralCount).filled(arguments, count)
                                         : filled(arguments, count);
    return filledText == expected;
}

QString LumoLocalizedString::toString() const
{
    const QString text = translatedText();
    if (m_arguments.isEmpty())
        return text;

    // Replace each placeholder %N (N from 1) by the N-th argument; a
    // translation may use them in any order. Placeholders without an
    // argument stay as they are.
    QString result;
    result.reserve(text.size() + 16);
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < length && text.at(i + 1).isDigit()) {
            int j = i + 1;
            int number = 0;
            while (j < length && text.at(j).isDigit() && number < 100)
                number = number * 10 + text.at(j++).digitValue();
            if (number >= 1 && number <= m_arguments.size()) {
                result += m_arguments.at(number - 1);
                i = j - 1;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace Tallimo
