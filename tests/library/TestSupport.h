// What the facility's test programs share: they build with the facility
// alone, without GoogleTest, so a failed check prints its line and counts;
// the program then fails. A wrong answer to a question about a type stops
// the compilation instead.
#pragma once

#include <cstdio>
#include <type_traits>
#include <utility>

static int failures = 0;

#define QUORBIX_TEST_CHECK(condition)                                                                                  \
    if (!(condition)) {                                                                                                \
        std::printf("%s:%d: failed: %s\n", __FILE__, __LINE__, #condition);                                            \
        ++failures;                                                                                                    \
    }

// For detection in a partial specialisation.
template <class...>
struct Void {
    using type = void;
};

// Two ways of asking whether `L Keyword R` is valid: the expression inside a
// cast to void, and the expression itself as the operand of decltype.
#define QUORBIX_TEST_DETECTOR(Name, Keyword)                                                                           \
    template <class L, class R, class = void>                                                                          \
    struct Name : std::false_type {};                                                                                  \
    template <class L, class R>                                                                                        \
    struct Name<L, R, decltype(void(std::declval<L>() Keyword std::declval<R>()))> : std::true_type {};                \
    template <class L, class R, class = void>                                                                          \
    struct Name##Typed : std::false_type {};                                                                           \
    template <class L, class R>                                                                                        \
    struct Name##Typed<L, R, typename Void<decltype(std::declval<L>() Keyword std::declval<R>())>::type>               \
        : std::true_type {};

// Both ways give the expected answer.
#define QUORBIX_TEST_BOTH(Name, L, R, answer)                                                                          \
    static_assert(Name<L, R>::value == (answer), #Name "<" #L ", " #R ">");                                            \
    static_assert(Name##Typed<L, R>::value == (answer), #Name "Typed<" #L ", " #R ">");
