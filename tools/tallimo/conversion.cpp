#include "conversion.h"

#include "render.h"
#include "request.h"
#include "status.h"
#include "text.h"

#include <tallimo/unitcategory.h>

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Tallimo;

namespace TallimoCli
{
namespace
{
// A quantity in a message: its number and its unit's symbol.
QString plainAmount(const Value &value)
{
    return QLocale::c().toString(value.number(), 'g', 6) + QLatin1Char(' ') + value.unit().symbol();
}

} // namespace

// `value` as whole amounts of every unit but the last and the rest in the
// last: 180 cm as ft+in is 5 ft and 10.8661 in. The parts are computed in
// the last unit, with a margin of a few ulps so that 72 in is 6 ft, not
// 5 ft 12 in. A rest that the result's `precision` (significant digits, -1
// for the default) would write as a whole unit of the part before it is
// carried into that part, so that 1.9999999 h as h+min is 2 h 0 min, not
// 1 h 60 min.
QList<Value> mixedAmount(const Converter &converter, const Value &value, const QList<Unit> &units, int precision)
{
    const Unit last = units.last();
    double rest = converter.convert(value, last).number();
    const bool negative = rest < 0;
    rest = std::fabs(rest);
    QList<Value> parts;
    QList<double> sizes; // each part's unit in the last unit
    for (int i = 0; i + 1 < units.size(); ++i) {
        const double size = converter.convert(Value(1.0, units.at(i)), last).number();
        const double whole = std::floor(rest / size * (1 + 1e-12));
        rest = std::max(0.0, rest - whole * size);
        parts.append(Value(whole, units.at(i)));
        sizes.append(size);
    }
    // The same margin as above: a foot is 12.000000000000002 inches, and a
    // rest written "12" fills it.
    if (!parts.isEmpty() && asWritten(rest, significantDigits(precision)) >= sizes.last() * (1 - 1e-12)) {
        rest = std::max(0.0, rest - sizes.last());
        // 59 min and one more make an hour: the carry goes up while a part
        // fills the one before it.
        for (int i = int(parts.size()) - 1; i >= 0; --i) {
            const double whole = parts.at(i).number() + 1;
            if (i > 0 && whole * sizes.at(i) >= sizes.at(i - 1) * (1 - 1e-12)) {
                parts[i] = Value(0.0, units.at(i));
                continue;
            }
            parts[i] = Value(whole, units.at(i));
            break;
        }
    }
    parts.append(Value(rest, last));
    if (negative) {
        for (Value &part : parts) {
            if (part.number() != 0) {
                part = Value(-part.number(), part.unit());
                break;
            }
        }
    }
    return parts;
}

// The results of one conversion: to the target, or to each common unit of
// the quantity's category.
std::optional<QList<Result>> convert(const Converter &converter, const Request &request, int precision,
                                     const QString &usage, Failure *failure)
{
    const Value &from = request.from;
    const double number = from.number();
    const Unit unit = from.unit();
    // A number that no value of its unit may hold: a temperature below
    // absolute zero, as the quantity or as a result.
    const auto unphysical = [](const Value &value) {
        return value.unit().isValid() && !std::isnan(value.number()) && !value.isValid();
    };
    const auto belowAbsoluteZero = [&] {
        *failure = Failure{{QStringLiteral("%1 is below absolute zero").arg(plainAmount(from))}, ExitBadInput,
                           QStringLiteral("below-absolute-zero")};
        return std::nullopt;
    };
    if (unphysical(from))
        return belowAbsoluteZero();
    QList<Result> results;
    if (request.targets.isEmpty() && !usage.isEmpty()) {
        const QList<Unit> preferred = converter.preferredUnitsFor(from, usage, measurementLocale());
        if (preferred.isEmpty()) {
            const QStringList usages = converter.preferenceUsages(unit.category().id());
            *failure = Failure{{usages.isEmpty()
                                    ? QStringLiteral("no preferred units for %1").arg(unit.category().name())
                                    : QStringLiteral("no preferred units for %1 of %2; its usages are %3")
                                          .arg(quoted(usage), unit.category().name(),
                                               usages.join(QLatin1String(", ")))},
                               ExitBadInput, QStringLiteral("no-preference")};
            return std::nullopt;
        }
        results.append(preferred.size() == 1 ? Result{converter.convert(from, preferred.first())}
                                             : mixedAmount(converter, from, preferred, precision));
    } else if (request.targets.isEmpty()) {
        // The region's preferred unit for the amount first, then the
        // category's common units.
        QList<Unit> targets = converter.preferredUnitsFor(from, QStringLiteral("default"), measurementLocale());
        if (targets.size() > 1)
            targets.clear();
        for (const Unit &common : unit.category().mostCommonUnits()) {
            if (!targets.contains(common))
                targets.append(common);
        }
        for (const Unit &target : qAsConst(targets)) {
            if (target != unit)
                results.append(Result{converter.convert(from, target)});
        }
    } else if (request.targets.size() == 1) {
        results.append(Result{converter.convert(from, request.targets.first())});
    } else {
        results.append(mixedAmount(converter, from, request.targets, precision));
    }
    for (const Result &result : qAsConst(results)) {
        for (const Value &part : result) {
            if (unphysical(part))
                return belowAbsoluteZero();
            if (std::isfinite(number) && std::isinf(part.number())) {
                *failure = Failure{{QStringLiteral("out of range: %1 is too large in %2")
                                        .arg(plainAmount(from), part.unit().symbol())},
                                   ExitBadInput, QStringLiteral("out-of-range")};
                return std::nullopt;
            }
        }
    }
    return results;
}

} // namespace TallimoCli
