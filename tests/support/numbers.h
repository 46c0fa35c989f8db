#ifndef TALLIMO_TESTS_SUPPORT_NUMBERS_H
#define TALLIMO_TESTS_SUPPORT_NUMBERS_H

// Exact comparison of doubles. The figures the tests expect are the doubles
// the arithmetic must give, so they compare with ==, never with QCOMPARE's
// fuzzy comparison; the sign of zeros and infinities counts, and NaN equals
// NaN (whatever its payload). Qt Core only, so that the fuzz targets can use
// it too; support/checks.h has the QtTest macro.

#include <QByteArray>

#include <cmath>

namespace TestSupport
{

// The same double, or both NaN.
inline bool sameNumber(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// "actual != expected", each with all 17 significant digits.
inline QByteArray mismatch(double actual, double expected)
{
    return QByteArray::number(actual, 'g', 17) + " != " + QByteArray::number(expected, 'g', 17);
}

} // namespace TestSupport

#endif
