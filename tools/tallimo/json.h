// Results and failures as JSON objects, one per line (--json).
#pragma once

#include <tallimo/value.h>

#include <QList>
#include <QString>
#include <QStringList>

namespace TallimoCli
{
struct Style;

// '"line":N,' for the input line N of --batch; nothing for 0.
QString jsonLine(int line);
// One result as one JSON object; `line` is the input line in --batch (0 otherwise).
QString renderJson(const Tallimo::Value &from, const Tallimo::Value &result, const Style &style, int line);
// A mixed amount as one JSON object.
QString renderJson(const Tallimo::Value &from, const QList<Tallimo::Value> &parts, const Style &style, int line);
// A failure as one JSON object.
QString renderJsonError(const QString &code, const QStringList &messages, int line);
} // namespace TallimoCli
