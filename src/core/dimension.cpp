/*
 * Arithmetic on physical dimensions held as one small integer exponent per base quantity.
 * Products, quotients and powers work exponent by exponent into a new object, and each result
 * passes through one clamp before it is stored. Equality and hashing both read the full exponent
 * array, so equal dimensions hash alike. The text form walks the same array in its fixed order,
 * which gives equal dimensions the same text.
 */
#include <tallimo/dimension.h>

#include <QByteArray>
#include <QDebug>
#include <QHash>

#include <algorithm>

namespace Tallimo
{

namespace
{
// The symbols of the base quantities, in the order of Dimension::BaseQuantity.
constexpr const char16_t *baseSymbols[Dimension::BaseQuantityCount] = {
    u"L", u"M", u"T", u"I", u"\u0398", u"N", u"J", u"\u03b1", u"B", u"\u00a4",
};

// The superscript forms of the digits 0 to 9.
constexpr char16_t superscriptDigits[] = u"\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079";

// Takes an int because sums and products of signed chars are computed as int, so clamping comes
// before the narrowing and nothing wraps. At the limit the excess is lost: dividing a clamped
// product by one factor need not give back the other.
signed char saturated(int exponent, int limit)
{
    return static_cast<signed char>(std::clamp(exponent, -limit, limit));
}
} // namespace

int Dimension::exponent(BaseQuantity base) const
{
    // BaseQuantityCount and values outside the enumeration answer 0 instead of reading past the
    // array.
    return base >= 0 && base < BaseQuantityCount ? m_exponents[base] : 0;
}

bool Dimension::isDimensionless() const
{
    return std::all_of(std::begin(m_exponents), std::end(m_exponents), [](signed char e) { return e == 0; });
}

Dimension Dimension::operator*(const Dimension &other) const
{
    Dimension product;
    for (int i = 0; i < BaseQuantityCount; ++i)
        product.m_exponents[i] = saturated(m_exponents[i] + other.m_exponents[i], limit);
    return product;
}

Dimension Dimension::operator/(const Dimension &other) const
{
    Dimension quotient;
    for (int i = 0; i < BaseQuantityCount; ++i)
        quotient.m_exponents[i] = saturated(m_exponents[i] - other.m_exponents[i], limit);
    return quotient;
}

Dimension Dimension::power(int power) const
{
    // Clamped first, so that the product stays within an int.
    const int factor = std::clamp(power, -limit, limit);
    Dimension result;
    for (int i = 0; i < BaseQuantityCount; ++i)
        result.m_exponents[i] = saturated(m_exponents[i] * factor, limit);
    return result;
}

QString Dimension::toString() const
{
    QString text;
    for (int i = 0; i < BaseQuantityCount; ++i) {
        // Length 1 and time -2 give "L·T⁻²": an exponent of 1 is left unwritten, a zero one skips
        // its symbol and separator.
        const int e = m_exponents[i];
        if (e == 0)
            continue;
        if (!text.isEmpty())
            text += QChar(0x00b7);
        text += QString::fromUtf16(baseSymbols[i]);
        if (e == 1)
            continue;
        if (e < 0)
            text += QChar(0x207b);
        // The sign is already written, so only the magnitude is split into digits, each an index
        // into superscriptDigits.
        const QByteArray digits = QByteArray::number(e < 0 ? -e : e);
        for (const char digit : digits)
            text += QChar(superscriptDigits[digit - '0']);
    }
    return text.isEmpty() ? QStringLiteral("1") : text;
}

bool Dimension::operator==(const Dimension &other) const
{
    return std::equal(std::begin(m_exponents), std::end(m_exponents), std::begin(other.m_exponents));
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
size_t qHash(const Dimension &dimension, size_t seed) noexcept
#else
uint qHash(const Dimension &dimension, uint seed) noexcept
#endif
{
    // The exponents as the bytes of one key: what operator== compares.
    char bytes[Dimension::BaseQuantityCount];
    for (int i = 0; i < Dimension::BaseQuantityCount; ++i)
        bytes[i] = char(dimension.exponent(Dimension::BaseQuantity(i)));
    // fromRawData does not copy, so bytes must outlive the hash call, as it does here.
    return ::qHash(QByteArray::fromRawData(bytes, int(sizeof bytes)), seed);
}

#ifndef QT_NO_DEBUG_STREAM
QDebug operator<<(QDebug debug, const Dimension &dimension)
{
    // Restores the caller's spacing and quoting settings on return.
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Tallimo::Dimension(" << dimension.toString() << ')';
    return debug;
}
#endif

} // namespace Tallimo
