// Text from the command line and the input as the converter reads and quotes it.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace TallimoCli
{
// The most characters of the input that a message quotes.
constexpr int MaxQuoted = 60;

// Text from the input as a message shows it: cut to MaxQuoted characters,
// with control characters, stray bytes and the backslash escaped.
QString shown(const QString &text);
// UTF-8 text on its way to the terminal with every control that could act
// there escaped as shown() escapes it: C0 controls but the newline and the
// tab, DEL, C1 controls, and the marks that reorder or break lines. Every
// text the converter writes passes through it, the catalogue's too.
QByteArray terminalSafe(const QByteArray &utf8);
// shown(text) in quotation marks.
QString quoted(const QString &text);
// UTF-8 as text; a byte that does not belong to a valid sequence becomes
// U+DC00 plus the byte.
QString decoded(const char *bytes, int size);
// A paragraph broken into lines of at most `width` characters.
QString wrapped(const QString &paragraph, int width = 79);
// The words of one --batch line, with quoted words kept whole.
QStringList batchWords(const QString &text);
// The locale whose region decides what a customary unit name means ("pint",
// "cup", "ton"): LC_ALL, else LC_MEASUREMENT, else LANG, as the C library
// resolves the measurement category; the C locale where none is set.
QLocale measurementLocale();
// The words of one command-line argument ("10 km mi" as three), split at
// ASCII white space; an argument with a stray byte stays one word.
QStringList argumentWords(const QString &argument);
} // namespace TallimoCli
