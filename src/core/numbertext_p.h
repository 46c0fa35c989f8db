#ifndef TALLIMO_NUMBERTEXT_P_H
#define TALLIMO_NUMBERTEXT_P_H

// Numbers as messages write them, for the message type and its renderer.

#include <QChar>
#include <QLocale>
#include <QString>

namespace Tallimo
{
namespace I18n
{
// The current locale without group separators, kept per thread.
const QLocale &numberLocale();
// `text` padded to `fieldWidth` as QString::arg pads (within the limits).
QString padded(const QString &text, int fieldWidth, QChar fillChar);
// The number as the current locale writes it (within the precision limit).
QString numberText(double value, char format, int precision);
} // namespace I18n
} // namespace Tallimo

#endif
