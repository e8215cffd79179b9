// expect-run
// Operators with constexpr bodies: in constant expressions from C++20 (each
// carrier made and freed within the evaluation), and the same expressions at
// run time in every mode, with one carrier per binary evaluation.
#include "ConstexprOperators.h"
#include "CountingNew.h"
#include "TestSupport.h"

#if defined(__cpp_constexpr_dynamic_alloc) && __cpp_constexpr_dynamic_alloc >= 201907L
constexpr checks::Interval kTeens{13, 19};

static_assert(3 DIVIDES 12, "by value");
static_assert(!(5 DIVIDES 12), "by value, false");
static_assert(kTeens SPANS 15, "by reference to a constexpr object");
static_assert(!(checks::Interval{1, 2} SPANS 3), "a temporary left operand");
static_assert((4 DOUBLED) == 8, "postfix");
static_assert((2 DIVIDES(4 DOUBLED)) == (kTeens SPANS(8 DOUBLED)), "several in one expression");

template <bool answer>
struct Answer {
    static const bool value = answer;
};
constexpr bool kSeventeenIsTeen = kTeens SPANS 17;
static_assert(Answer<kSeventeenIsTeen>::value, "a constexpr variable, as a template argument");
// clang 14 does not count the token's destruction within a template argument
// and sees the carrier leak; g++ takes the expression there directly.
#if !defined(__clang__)
static_assert(Answer<(7 DIVIDES 21)>::value, "a template argument");
#endif
#endif

int main()
{
    const checks::Interval teens = {13, 19};
    volatile int twelve = 12;
    const int before = allocations;
    QUORBIX_TEST_CHECK(3 DIVIDES twelve)
    QUORBIX_TEST_CHECK(!(5 DIVIDES twelve))
    QUORBIX_TEST_CHECK(teens SPANS twelve + 3)
    QUORBIX_TEST_CHECK(!(checks::Interval{1, 2} SPANS twelve))
    QUORBIX_TEST_CHECK((twelve DOUBLED) == 24)
    QUORBIX_TEST_CHECK(allocations - before == 4)
    QUORBIX_TEST_CHECK(DividesInOtherUnit(3, twelve + 3))

    // Constant operands in a condition draw no warning that a branch is
    // never taken (clang's -Wunreachable-code, in -Weverything), as the
    // bodies' own constexpr calls draw none. Outside the check macro, whose
    // expansion clang does not examine.
    const int divides = (3 DIVIDES 9) ? 1 : 0;
    const int spans = (checks::Interval{1, 5} SPANS 6) ? 1 : 0;
    const int doubled = (4 DOUBLED) == 8 ? 1 : 0;
    const int direct = checks::_op_divides(3, 9) ? 1 : 0;
    QUORBIX_TEST_CHECK(divides == 1 && spans == 0 && doubled == 1 && direct == 1)
    QUORBIX_TEST_CHECK(allocations == releases)
    return failures == 0 ? 0 : 1;
}
