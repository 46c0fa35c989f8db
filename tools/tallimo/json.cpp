#include "json.h"

#include "render.h"

#include "core/qtcompat_p.h"

#include <tallimo/currency.h>
#include <tallimo/unitcategory.h>

#include <cmath>

using namespace Tallimo;

namespace TallimoCli
{
namespace
{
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
            // Controls, and the marks that reorder or break lines, as
            // escapes: valid JSON that nothing on a terminal acts upon.
            if (c.unicode() < 0x20 || c.isSurrogate() || (c.unicode() >= 0x7f && c.unicode() <= 0x9f)
                || c.unicode() == 0x200e || c.unicode() == 0x200f || (c.unicode() >= 0x2028 && c.unicode() <= 0x202e)
                || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069))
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

QString jsonFrom(const Value &from)
{
    return QStringLiteral("\"from\":{\"number\":") + jsonNumber(from.number())
        + QStringLiteral(",\"unit\":") + QString::number(from.unit().id())
        + QStringLiteral(",\"symbol\":") + jsonString(from.unit().symbol()) + QLatin1Char('}');
}

} // namespace

QString jsonLine(int line)
{
    return line > 0 ? QStringLiteral("\"line\":%1,").arg(line) : QString();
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

} // namespace TallimoCli
