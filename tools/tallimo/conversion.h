// The results of a request: to its target, to a mixed amount, or to every
// common unit of the quantity's category.
#pragma once

#include <tallimo/converter.h>
#include <tallimo/unit.h>
#include <tallimo/value.h>

#include <QList>

#include <optional>

namespace TallimoCli
{
struct Failure;
struct Request;

// One result: a value, or a mixed amount of several parts.
using Result = QList<Tallimo::Value>;

// `value` as whole amounts of every unit but the last and the rest in the
// last, as written with `precision` significant digits (-1 for the default).
QList<Tallimo::Value> mixedAmount(const Tallimo::Converter &converter, const Tallimo::Value &value,
                                  const QList<Tallimo::Unit> &units, int precision);

// The results of one conversion, to be written with `precision` significant
// digits (-1 for the default); without a target, in the unit preferred for
// `usage` (--for) where it is given, else in the region's preferred unit
// and then every common unit. On failure (below absolute zero, out of range,
// a usage without preferences), `failure` says why.
std::optional<QList<Result>> convert(const Tallimo::Converter &converter, const Request &request, int precision,
                                     const QString &usage, Failure *failure);
} // namespace TallimoCli
