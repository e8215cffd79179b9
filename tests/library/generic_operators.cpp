// expect-run
// Generic operators: the values that the bodies give, one carrier per binary
// evaluation and none for postfix, generic code's answers for valid and
// invalid uses, and constant expressions from C++20.
#include "CountingNew.h"
#include "GenericOperators.h"
#include "TestSupport.h"

#include <array>
#include <list>
#include <utility>
#include <vector>

QUORBIX_TEST_DETECTOR(CanContain, CONTAINS)
QUORBIX_TEST_DETECTOR(CanMaxOf, MAX_OF)

template <class L, class R, class = void>
struct SizeofContains : std::false_type {};
template <class L, class R>
struct SizeofContains<L, R, typename Void<char[sizeof(std::declval<L>() CONTAINS std::declval<R>())]>::type>
    : std::true_type {};

template <class T, class = void>
struct CanTwice : std::false_type {};
template <class T>
struct CanTwice<T, typename Void<decltype(std::declval<T>() TWICE)>::type> : std::true_type {};

// `*` binds tighter than the `<` in the keyword, so the 2 would multiply the helper object and not
// the doubled value. The answer has to be a quiet false, not a hard error.
template <class T, class = void>
struct CanMultiplyAfterTwice : std::false_type {};
template <class T>
struct CanMultiplyAfterTwice<T, typename Void<decltype(std::declval<T>() TWICE * 2)>::type> : std::true_type {};

QUORBIX_TEST_BOTH(CanContain, std::vector<int>&, int, true)
QUORBIX_TEST_BOTH(CanContain, const std::vector<int>&, long, true)
QUORBIX_TEST_BOTH(CanContain, std::vector<int>, int, true)
QUORBIX_TEST_BOTH(CanContain, std::vector<int>&, const char*, false)
QUORBIX_TEST_BOTH(CanContain, std::string&, char, true)
QUORBIX_TEST_BOTH(CanContain, std::string&, const char*, true)
QUORBIX_TEST_BOTH(CanContain, int, int, false)
QUORBIX_TEST_BOTH(CanContain, coll::Interval, short, true)
QUORBIX_TEST_BOTH(CanContain, coll::Interval, double, false)
static_assert(std::is_same<decltype(std::declval<std::vector<int>&>() CONTAINS 1), bool>::value, "the body's type");
static_assert(CanMaxOf<int, double>::value && !CanMaxOf<std::string, int>::value, "max_of");
static_assert(std::is_same<decltype(2 MAX_OF 3.5), double>::value, "the common type");
static_assert(
    std::is_same<decltype(std::declval<std::string&>() OR_DEFAULT std::declval<std::string&>()), std::string>::value,
    "a reference into the carrier, yielded as a value");
static_assert(std::is_same<decltype(std::declval<std::vector<int>&>() CONTAINS 1), bool>::value &&
                  std::is_same<decltype(std::declval<int>() TWICE), int>::value,
              "other results as the bodies yield them");
static_assert(CanTwice<int>::value && CanTwice<std::string>::value, "twice");
static_assert(!CanTwice<std::vector<int>>::value, "no sum of vectors");
static_assert(!CanMultiplyAfterTwice<int>::value, "arithmetic right after the keyword");
static_assert(SizeofContains<std::vector<int>&, int>::value, "sizeof of a valid use");
static_assert(!SizeofContains<std::vector<int>&, const char*>::value, "sizeof of a use that no body takes");

#if defined(__cpp_concepts) && __cpp_concepts >= 201907L
template <class L, class R>
concept Contains = requires(L left, R right)
{
    left CONTAINS right;
};
template <class T>
concept Twice = requires(T operand)
{
    operand TWICE;
};

static_assert(Contains<std::vector<int>&, int> && !Contains<std::vector<int>&, const char*>, "requires");
static_assert(Twice<int> && !Twice<std::vector<int>>, "requires, postfix");
#endif

#if defined(__cpp_constexpr_dynamic_alloc) && __cpp_constexpr_dynamic_alloc >= 201907L
constexpr std::array<int, 4> kPrimes{{2, 3, 5, 7}};
static_assert(kPrimes CONTAINS 3, "a constexpr array");
static_assert(!(kPrimes CONTAINS 4), "a constexpr array, false");
static_assert(coll::Interval{1, 5} CONTAINS 5, "a temporary left operand");
static_assert((2 MAX_OF 3.5) == 3.5, "by value");
static_assert((21 TWICE) == 42, "postfix");
#endif

// Operands that the compiler cannot know, so that it evaluates the
// expressions at run time: clang folds a constant one, carrier and all.
static volatile int one = 1;

static void CheckContains()
{
    // Parentheses make three sevens, and with the 5 appended the search for 5 succeeds only at the
    // last element.
    std::vector<int> values(3, 7);
    values.push_back(5);
    const std::vector<std::string> names(1, "bob");
    std::list<long> longs(2, 9L);
    std::string word("memory");
    // Taken after the operands are built, so that only carriers count: eight single checks, two
    // for the intervals and one in the other unit make 11. The second interval is evaluated only
    // because the first check holds.
    const int before = allocations;
    QUORBIX_TEST_CHECK(values CONTAINS 5)
    QUORBIX_TEST_CHECK(names CONTAINS "bob")
    QUORBIX_TEST_CHECK(longs CONTAINS 9)
    QUORBIX_TEST_CHECK(word CONTAINS 'm')
    QUORBIX_TEST_CHECK(word CONTAINS "mor")
    QUORBIX_TEST_CHECK(!(values CONTAINS 6))
    QUORBIX_TEST_CHECK(!(names CONTAINS "alice"))
    QUORBIX_TEST_CHECK(!(word CONTAINS "ram"))
    QUORBIX_TEST_CHECK((coll::Interval{one, 5} CONTAINS 3) && !(coll::Interval{one, 5} CONTAINS 6))
    QUORBIX_TEST_CHECK(ContainsInOtherUnit(word, "emo"))
    QUORBIX_TEST_CHECK(allocations - before == 11)

    const int beforeTemporary = allocations;
    // The volatile read gives a vector of one element, 7. As a temporary it lives until the end of
    // the condition, so the body can still refer to it.
    QUORBIX_TEST_CHECK(std::vector<int>(static_cast<std::size_t>(one), 7) CONTAINS 7)
    QUORBIX_TEST_CHECK(allocations - beforeTemporary == 2) // the vector's elements and the carrier
}

static void CheckByValueAndPostfix()
{
    short small = 4;
    const int before = allocations;
    QUORBIX_TEST_CHECK((small MAX_OF 3) == 4)
    QUORBIX_TEST_CHECK((one MAX_OF 3.5) == 3.5)
    QUORBIX_TEST_CHECK(allocations - before == 2)

    const int beforePostfix = allocations;
    QUORBIX_TEST_CHECK((one TWICE) == 2)
    QUORBIX_TEST_CHECK((small TWICE) == 8)
    QUORBIX_TEST_CHECK(((1 + 2 TWICE) TWICE) == 12)
    QUORBIX_TEST_CHECK(allocations == beforePostfix)

    std::string ab("ab");
    QUORBIX_TEST_CHECK((ab TWICE) == "abab")

    // Constant operands in a condition draw no warning that a branch is
    // never taken, outside the check macro, whose expansion clang does not
    // examine.
    const int larger = (2 MAX_OF 3) == 3 ? 1 : 0;
    const int twice = (2 TWICE) == 4 ? 1 : 0;
    QUORBIX_TEST_CHECK(larger == 1 && twice == 1)
}

// The result outlives the statement and the carrier that held the left
// operand: kept by a reference to const, it is read after the token freed
// the carrier (AddressSanitizer would see a reference into the carrier).
static void CheckReferenceResult()
{
    std::string name("bob");
    const std::string fallback("anyone");
    const std::string& named = name OR_DEFAULT fallback;
    const std::string& defaulted = std::string() OR_DEFAULT fallback;
    QUORBIX_TEST_CHECK(named == "bob")
    QUORBIX_TEST_CHECK(name == "bob") // an lvalue left operand is copied, never moved from
    QUORBIX_TEST_CHECK(defaulted == "anyone")
}

int main()
{
    CheckContains();
    CheckByValueAndPostfix();
    CheckReferenceResult();
    QUORBIX_TEST_CHECK(allocations == releases)
    return failures == 0 ? 0 : 1;
}
