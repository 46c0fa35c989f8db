#ifndef TALLIMO_TESTS_SUPPORT_FUZZCHECK_H
#define TALLIMO_TESTS_SUPPORT_FUZZCHECK_H

// The fuzz targets' check: what must hold for any input. A failed check
// names the file, the line and the condition and aborts, which libFuzzer
// (and the replay driver's test) reports as a failure with the input kept.

#include <cstdio>
#include <cstdlib>

#define CHECK(condition)                                                                                              \
    do {                                                                                                              \
        if (!(condition)) {                                                                                           \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                        \
            std::abort();                                                                                             \
        }                                                                                                             \
    } while (false)

#endif
