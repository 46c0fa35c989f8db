#ifndef TALLIMO_TESTS_SUPPORT_CHECKS_H
#define TALLIMO_TESTS_SUPPORT_CHECKS_H

// QtTest checks that report at the caller's file and line, as QCOMPARE
// does: each macro passes __FILE__ and __LINE__ to a function that returns
// whether the check held (having reported the failure through QtTest) and
// returns from the calling test function when it did not.

#include "support/numbers.h"

#include <QByteArray>
#include <QTest>

namespace TestSupport
{

// A failed condition, with a message, reported at file:line.
inline bool verify(bool condition, const char *text, const QByteArray &message, const char *file, int line)
{
    return QTest::qVerify(condition, text, message.constData(), file, line);
}

inline bool compareNumber(double actual, double expected, const char *actualText, const char *expectedText,
                          const char *file, int line)
{
    return verify(sameNumber(actual, expected), actualText,
                  QByteArray(actualText) + " == " + expectedText + ": " + mismatch(actual, expected), file, line);
}

} // namespace TestSupport

// Exact comparison of doubles (see support/numbers.h).
#define COMPARE_NUMBER(actual, expected)                                                                              \
    do {                                                                                                              \
        if (!TestSupport::compareNumber((actual), (expected), #actual, #expected, __FILE__, __LINE__))                \
            return;                                                                                                   \
    } while (false)

#endif
