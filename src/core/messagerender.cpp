// Filling in a message's placeholders. The two readers of "%N" are side by
// side here so that they cannot drift apart: toString(), general, and
// substituted(), the fast path of the render() functions that works on the
// UTF-8 text and gives up (a null string) wherever toString() decides.

#include "core/localizedstring_p.h"

#include "core/numbertext_p.h"

#include <cstring>

namespace Tallimo
{

using I18n::numberLocale;
using I18n::numberText;
using I18n::padded;

namespace
{
// Writes UTF-8 text at `out` and moves it on, as QString::fromUtf8 decodes
// it; false for anything but plain well-formed UTF-8 (and a byte order
// mark), which the caller leaves to QString::fromUtf8. It writes at most
// one character per byte.
bool appendUtf8(QChar *&out, const char *text, std::size_t length)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    std::size_t i = 0;
    while (i < length) {
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            *out++ = QLatin1Char(char(b));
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
            return false;
        }
        if (i + extra >= length)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char c = bytes[i + k];
            if ((c & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (c & 0x3f);
        }
        // Overlong forms, surrogates, the byte order mark and anything past
        // U+10FFFF go to QString::fromUtf8.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10ffff))
            || (code >= 0xd800 && code <= 0xdfff) || code == 0xfeff)
            return false;
        if (code >= 0x10000) {
            *out++ = QChar(QChar::highSurrogate(code));
            *out++ = QChar(QChar::lowSurrogate(code));
        } else {
            *out++ = QChar(ushort(code));
        }
        i += extra + 1;
    }
    return true;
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
    // Written in place: the text takes at most a character per byte.
    QString result(room, Qt::Uninitialized);
    QChar *out = result.data();

    // As toString(): each %N (N from 1, up to three digits while below 100)
    // with an argument is replaced by it; other text is copied. A non-ASCII
    // character where a digit could stand is left to toString(), whose digit
    // test knows every script's digits.
    std::size_t copied = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] != '%' || i + 1 >= length)
            continue;
        std::size_t j = i + 1;
        if (static_cast<unsigned char>(text[j]) >= 0x80)
            return QString();
        if (text[j] < '0' || text[j] > '9')
            continue;
        int number = 0;
        while (j < length && text[j] >= '0' && text[j] <= '9' && number < 100)
            number = number * 10 + (text[j++] - '0');
        if (j < length && number < 100 && static_cast<unsigned char>(text[j]) >= 0x80)
            return QString();
        if (number >= 1 && number <= count) {
            if (!appendUtf8(out, text + copied, i - copied))
                return QString();
            const QString &argument = arguments[number - 1];
            // Room was made for each argument once; a text may use one again.
            const auto written = out - result.constData();
            const auto needed = written + argument.size() + qsizetype(length - j);
            if (needed > result.size()) {
                result.resize(int(needed));
                out = result.data() + written;
            }
            std::copy(argument.constData(), argument.constData() + argument.size(), out);
            out += argument.size();
            copied = j;
            i = j - 1;
        }
    }
    if (!appendUtf8(out, text + copied, length - copied))
        return QString();
    result.resize(int(out - result.constData()));
    return result;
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
