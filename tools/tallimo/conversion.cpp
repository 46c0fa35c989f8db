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

// A linear unit's size in its category's reference unit as an exact
// decimal, mantissa × 10^exponent, where the size is the double nearest a
// decimal of at most 15 significant digits, as every exactly defined size
// is (a foot is 0.3048 m, a pound 453.59237 g); false otherwise.
bool exactSize(const Unit &unit, qint64 *mantissa, int *exponent)
{
    const double size = unit.toDefault(1.0);
    if (!(size > 0) || !std::isfinite(size) || unit.toDefault(0.0) != 0.0 || unit.toDefault(2.0) != 2 * size)
        return false;
    const QByteArray text = QByteArray::number(size, 'e', 14); // "3.04800000000000e-01"
    if (text.toDouble() != size)
        return false;
    const int e = text.indexOf('e');
    QByteArray digits = text.left(e);
    digits.remove(1, 1);
    int exp = text.mid(e + 1).toInt() - 14;
    while (digits.size() > 1 && digits.endsWith('0')) {
        digits.chop(1);
        ++exp;
    }
    *mantissa = digits.toLongLong();
    *exponent = exp;
    return true;
}

// The ratio of two units with exact sizes, larger / smaller, as a reduced
// fraction of integers below 2^62; false where either size is not exact or
// the fraction is larger.
bool exactRatio(const Unit &larger, const Unit &smaller, qint64 *numerator, qint64 *denominator)
{
    qint64 m1 = 0, m2 = 0;
    int e1 = 0, e2 = 0;
    if (!exactSize(larger, &m1, &e1) || !exactSize(smaller, &m2, &e2))
        return false;
    // m1 × 10^(e1 - e2) / m2, in integers wide enough for both mantissas.
    const __int128 limit = __int128(1) << 100;
    __int128 n = m1;
    __int128 d = m2;
    for (int e = e1 - e2; e > 0 && n <= limit; --e)
        n *= 10;
    for (int e = e2 - e1; e > 0 && d <= limit; --e)
        d *= 10;
    if (n > limit || d > limit)
        return false;
    __int128 a = n, b = d;
    while (b != 0) {
        const __int128 r = a % b;
        a = b;
        b = r;
    }
    n /= a;
    d /= a;
    if (n >= (__int128(1) << 62) || d >= (__int128(1) << 62))
        return false;
    *numerator = qint64(n);
    *denominator = qint64(d);
    return true;
}

// How many of `smaller` make one `larger`, where both have exact sizes and
// that is a whole number a double holds exactly; 0 otherwise.
double wholeRatio(const Unit &larger, const Unit &smaller)
{
    qint64 n = 0, d = 0;
    return exactRatio(larger, smaller, &n, &d) && d == 1 && n <= (qint64(1) << 53) ? double(n) : 0;
}

// Whole amounts of the sizes `sizes` (each a whole number of the last unit,
// largest first) in `amount` of the last unit, and the rest, exact up to
// 2^53 of the last unit: in extended precision a whole number of a size
// and a rest below it are both held exactly, so the subtraction makes no
// error; a quotient that the division rounded across a whole number is
// corrected by one.
QList<double> exactParts(long double amount, const QList<double> &sizes)
{
    QList<double> parts;
    for (const double size : sizes) {
        long double whole = std::floor(amount / size);
        long double rest = amount - whole * size;
        if (rest < 0) {
            whole -= 1;
            rest += size;
        } else if (rest >= size) {
            whole += 1;
            rest -= size;
        }
        // Beyond that the quotient is no whole number a double holds, and
        // the rest is below what the whole part can tell apart.
        if (rest < 0 || rest >= size)
            rest = 0;
        parts.append(double(whole));
        amount = rest;
    }
    parts.append(double(amount));
    return parts;
}

} // namespace

// `value` as whole amounts of every unit but the last and the rest in the
// last: 180 cm as ft+in is 5 ft and 10.8661 in. Where every unit's size is
// a whole number of the last unit by their exact definitions (a foot is 12
// inches, an hour 3600 seconds), the parts are computed exactly from the
// amount in the last unit, at any magnitude: 1e14 in is 8333333333333 ft
// 4 in. Otherwise they are computed in the last unit, with a margin of a
// few ulps so that 72 in is 6 ft, not 5 ft 12 in. A rest that the result's
// `precision` (significant digits, -1 for the default) would write as a
// whole unit of the part before it is carried into that part, so that
// 1.9999999 h as h+min is 2 h 0 min, not 1 h 60 min.
QList<Value> mixedAmount(const Converter &converter, const Value &value, const QList<Unit> &units, int precision)
{
    const Unit last = units.last();
    QList<double> exactSizes;
    for (int i = 0; i + 1 < units.size(); ++i)
        exactSizes.append(wholeRatio(units.at(i), last));
    const bool exact = !exactSizes.contains(0.0);
    // The amount in the last unit: the number itself, or through the exact
    // ratio of the two units.
    long double amount = converter.convert(value, last).number();
    qint64 numerator = 0, denominator = 0;
    if (value.unit() == last)
        amount = value.number();
    else if (exactRatio(value.unit(), last, &numerator, &denominator))
        amount = static_cast<long double>(value.number()) * numerator / denominator;
    const bool negative = amount < 0;
    amount = std::fabs(amount);
    double rest = double(amount);
    QList<Value> parts;
    QList<double> sizes; // each part's unit in the last unit
    if (exact && std::isfinite(rest)) {
        const QList<double> wholes = exactParts(amount, exactSizes);
        for (int i = 0; i + 1 < units.size(); ++i)
            parts.append(Value(wholes.at(i), units.at(i)));
        sizes = exactSizes;
        rest = wholes.last();
    } else {
        for (int i = 0; i + 1 < units.size(); ++i) {
            const double size = converter.convert(Value(1.0, units.at(i)), last).number();
            const double whole = std::floor(rest / size * (1 + 1e-12));
            rest = std::max(0.0, rest - whole * size);
            parts.append(Value(whole, units.at(i)));
            sizes.append(size);
        }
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
    const auto unphysical = [](const Value &value) { return value.error() == Value::BelowAbsoluteZero; };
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
