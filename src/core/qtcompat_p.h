#ifndef TALLIMO_QTCOMPAT_P_H
#define TALLIMO_QTCOMPAT_P_H

// The few calls that Qt 5 and Qt 6 spell differently. Everything else is
// written in forms that both accept; this is the one place that asks which
// Qt it is built against.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTextStream>
#include <QtGlobal>

#include <cstddef>
#include <new>

namespace Tallimo
{
namespace QtCompat
{

// Reads and writes UTF-8 whatever the locale: Qt 6 streams always do, Qt 5
// streams follow the locale's codec unless told.
inline void setUtf8(QTextStream &stream)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    stream.setEncoding(QStringConverter::Utf8);
#else
    stream.setCodec("UTF-8");
#endif
}

// Qt's English name of a country (Qt 6 calls countries territories), as Qt 5
// writes it: a currency answers to the same country name in either build.
// Of the currencies' countries, Qt 6 renamed one.
inline QString countryName(QLocale::Country country)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 2, 0)
    if (country == QLocale::CzechRepublic)
        return QStringLiteral("Czech Republic");
    return QLocale::territoryToString(country);
#else
    return QLocale::countryToString(country);
#endif
}

// The shortest text that reads back as `number`, the same under either Qt:
// the decimal form for exponents from -4 up to where the exponent form is
// shorter, the exponent form otherwise. (That is what Qt 5's 'g' writes;
// Qt 6's 'g' takes the exponent form as soon as it is shorter, 1e-04 for
// 0.0001.) Built from the 'e' and 'f' forms, which both majors write alike.
inline QString shortestNumber(double number)
{
    const QLocale c = QLocale::c();
    const QString scientific = c.toString(number, 'e', QLocale::FloatingPointShortest);
    const int e = int(scientific.indexOf(QLatin1Char('e')));
    if (e < 0)
        return scientific; // not finite
    const int exponent = QStringView(scientific).mid(e + 1).toInt();
    int digits = 0;
    for (int i = 0; i < e; ++i)
        digits += scientific.at(i).isDigit() ? 1 : 0;
    bool decimal = exponent >= -4;
    if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        const int exponentLength = digits + (integerDigits > 100 ? 6 : 5) + (digits > integerDigits ? 1 : 0);
        decimal = integerDigits <= exponentLength;
    }
    return decimal ? c.toString(number, 'f', QLocale::FloatingPointShortest) : scientific;
}

// Strings over text that the library keeps until the process ends, which
// neither own it nor count references to it, as a string literal's do: a
// copy is free and a change detaches. `block` is 8-byte aligned and holds
// unownedHeaderSize bytes for Qt 5's header, then the text and its null
// character.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
constexpr std::size_t unownedHeaderSize = 0;

inline QString unownedString(char *block, int size)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(block), size);
}

inline QByteArray unownedBytes(char *block, int size)
{
    return QByteArray::fromRawData(block, size);
}

// A string over `size` characters at `text`, part of a text kept as above:
// `header` has room for unownedHeaderSize bytes (none here).
inline QString unownedPart(char *, const QChar *text, int size)
{
    return QString::fromRawData(text, size);
}
#else
constexpr std::size_t unownedHeaderSize = sizeof(QArrayData);

inline QString unownedString(char *block, int size)
{
    QArrayData *header = new (block) QArrayData Q_STATIC_STRING_DATA_HEADER_INITIALIZER_WITH_OFFSET(size, sizeof(QStringData));
    return QString(QStringDataPtr{static_cast<QStringData *>(header)});
}

inline QByteArray unownedBytes(char *block, int size)
{
    QArrayData *header = new (block) QArrayData Q_STATIC_BYTE_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(size, sizeof(QByteArrayData));
    return QByteArray(QByteArrayDataPtr{static_cast<QByteArrayData *>(header)});
}

// A string over `size` characters at `text`, part of a text kept as above,
// through a header of its own at `header` (8-byte aligned, unownedHeaderSize
// bytes). The part is not followed by a null character: Qt 5 tells so by the
// header's offset, as for QString::fromRawData, and makes a copy where one
// is needed.
inline QString unownedPart(char *header, const QChar *text, int size)
{
    const qptrdiff offset = reinterpret_cast<const char *>(text) - header;
    QArrayData *data = new (header) QArrayData Q_STATIC_STRING_DATA_HEADER_INITIALIZER_WITH_OFFSET(size, offset);
    return QString(QStringDataPtr{static_cast<QStringData *>(data)});
}
#endif

} // namespace QtCompat
} // namespace Tallimo

#endif
