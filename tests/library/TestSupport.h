// What the facility's test programs share: they build with the facility
// alone, without GoogleTest, so a failed check prints its line and counts;
// the program then fails. A wrong answer to a question about a type stops
// the compilation instead.
#pragma once

#include <cstdio>

static int failures = 0;

#define QUORBIX_TEST_CHECK(condition)                                                                       \
    if (!(condition)) {                                                                                     \
        std::printf("%s:%d: failed: %s\n", __FILE__, __LINE__, #condition);                                \
        ++failures;                                                                                         \
    }

// For detection in a partial specialisation.
template <class...>
struct Void {
    using type = void;
};
