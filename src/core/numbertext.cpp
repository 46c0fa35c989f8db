#include "core/numbertext_p.h"

#include "core/localizedstring_p.h"

#include <QtGlobal>

#include <algorithm>

namespace Tallimo
{

// Numbers follow the current locale's digits and decimal separator, without
// group separators, so that a rendered amount reads back unambiguously. The
// locale with that option is kept per thread for as long as the current
// locale stays the same (a QLocale is its data and its options, which
// equality compares).
const QLocale &I18n::numberLocale()
{
    struct Cache {
        QLocale current;
        QLocale numbers;
    };
    thread_local Cache cache;
    const QLocale current;
    if (!(current == cache.current) || !cache.numbers.numberOptions().testFlag(QLocale::OmitGroupSeparator)) {
        cache.current = current;
        cache.numbers = current;
        cache.numbers.setNumberOptions(current.numberOptions() | QLocale::OmitGroupSeparator);
    }
    return cache.numbers;
}

QString I18n::padded(const QString &text, int fieldWidth, QChar fillChar)
{
    // As QString::arg: a positive width right-aligns, a negative one
    // left-aligns. Widths beyond the limit count as the limit, so that no
    // width asks for gigabytes of fill (and INT_MIN is never negated).
    fieldWidth = qBound(-I18n::maximumFieldWidth, fieldWidth, I18n::maximumFieldWidth);
    if (fieldWidth > 0)
        return text.rightJustified(fieldWidth, fillChar);
    if (fieldWidth < 0)
        return text.leftJustified(-fieldWidth, fillChar);
    return text;
}

// The number as the current locale writes it. Precisions beyond the limit
// count as the limit: every double's decimal expansion ends within that many
// places, and a larger one overflows the buffer size that Qt computes.
QString I18n::numberText(double value, char format, int precision)
{
    return numberLocale().toString(value, format, std::min(precision, I18n::maximumPrecision));
}

} // namespace Tallimo
