// expect-run
// The user's operators compute the right values, and generic code that asks
// whether an operator applies gets the right answer, in every language mode.
// A failed check prints its line and fails the program; a wrong answer to a
// question stops the compilation.
#include "TestSupport.h"
#include "UserOperators.h"

#include <type_traits>
#include <utility>

// Checks named operators twice over: at compile time, detector templates and concepts turn each
// use into a true or false that static_assert compares with the expected answer; at run time, main
// evaluates the same keywords on real operands. A keyword is a macro that opens with < and a
// token, so the built-in precedence of < and > decides how it groups with its neighbours. Failed
// run-time checks add to the shared failures counter and execution goes on, so one run reports
// them all before the exit code is chosen.
QUORBIX_TEST_DETECTOR(CanStartWith, STARTS_WITH)
QUORBIX_TEST_DETECTOR(CanHold, HOLDS)
QUORBIX_TEST_DETECTOR(CanPlus, PLUS)

template <class T, class = void>
struct CanHalve : std::false_type {};
template <class T>
struct CanHalve<T, typename Void<decltype(std::declval<T>() HALVED)>::type> : std::true_type {};

// The keyword ends in a call, so x HALVED * 2 groups as x < (helper() * 2): the multiplication
// reaches the helper before the operand does. The trait must come out false, not stop the
// compilation.
template <class T, class = void>
struct CanMultiplyAfterHalved : std::false_type {};
template <class T>
struct CanMultiplyAfterHalved<T, typename Void<decltype(std::declval<T>() HALVED * 2)>::type> : std::true_type {};

// Parentheses finish the postfix expression first, so the 2 multiplies its double result.
template <class T, class = void>
struct CanMultiplyHalved : std::false_type {};
template <class T>
struct CanMultiplyHalved<T, typename Void<decltype((std::declval<T>() HALVED) * 2)>::type> : std::true_type {};

// A sizeof is never zero, so the array type is valid whenever the expression is, and substitution
// fails just when the expression does.
template <class L, class R, class = void>
struct SizeofStartsWith : std::false_type {};
template <class L, class R>
struct SizeofStartsWith<L, R, typename Void<char[sizeof(std::declval<L>() STARTS_WITH std::declval<R>())]>::type>
    : std::true_type {};

static_assert(SizeofStartsWith<std::string&, const char*>::value, "sizeof, declared");
static_assert(!SizeofStartsWith<std::string&, int>::value, "sizeof, undeclared pair");
static_assert(!SizeofStartsWith<double, const char*>::value, "sizeof, undeclared left type");

// operator> of a carrier as the expression hands it over, and of one kept.
using StartsWithCarrier = decltype(std::declval<std::string&>() < text::CQuorbixToken__op_starts_with());

// With a plain type declval gives an rvalue, like a carrier fresh from operator<; with Carrier& it
// gives an lvalue, like a named one. The two assertions on this trait rely on that difference.
template <class Carrier, class = void>
struct CarrierTakesRight : std::false_type {};
template <class Carrier>
struct CarrierTakesRight<Carrier, typename Void<decltype(std::declval<Carrier>() > "x")>::type> : std::true_type {};

// The left type is matched strictly: starts_with is declared for a non-const std::string, so a
// const one is refused. Right operands may convert, as char* to const char* and short to int do.
// An OwnedNumber lvalue is refused because by-value passing would have to copy a unique_ptr.
QUORBIX_TEST_BOTH(CanStartWith, std::string&, const char*, true)
QUORBIX_TEST_BOTH(CanStartWith, std::string, const char*, true)
QUORBIX_TEST_BOTH(CanStartWith, std::string&, char*, true)
QUORBIX_TEST_BOTH(CanStartWith, std::string&, int, false)
QUORBIX_TEST_BOTH(CanStartWith, std::string&, std::string, false)
QUORBIX_TEST_BOTH(CanStartWith, const std::string&, const char*, false)
QUORBIX_TEST_BOTH(CanStartWith, int, const char*, false)
QUORBIX_TEST_BOTH(CanStartWith, bool, const char*, false)
QUORBIX_TEST_BOTH(CanHold, std::vector<int>&, int, true)
QUORBIX_TEST_BOTH(CanHold, std::vector<int>&, short, true)
QUORBIX_TEST_BOTH(CanHold, std::vector<int>&, const char*, false)
QUORBIX_TEST_BOTH(CanHold, std::vector<double>&, int, false)
QUORBIX_TEST_BOTH(CanHold, std::string&, int, false)
QUORBIX_TEST_BOTH(CanPlus, numbers::Tally, int, true)
QUORBIX_TEST_BOTH(CanPlus, numbers::Tally&, int, true)
QUORBIX_TEST_BOTH(CanPlus, numbers::OwnedNumber, int, true)
QUORBIX_TEST_BOTH(CanPlus, numbers::OwnedNumber&, int, false)
QUORBIX_TEST_BOTH(CanPlus, numbers::Tally, const char*, false)

static_assert(CanHalve<double>::value, "double HALVED");
static_assert(CanHalve<int>::value, "int HALVED, converted");
static_assert(!CanHalve<std::string>::value, "string HALVED");
static_assert(!CanHalve<const char*>::value, "text HALVED");
static_assert(!CanMultiplyAfterHalved<double>::value, "x HALVED * 2");
static_assert(CanMultiplyHalved<double>::value, "(x HALVED) * 2");
static_assert(CarrierTakesRight<StartsWithCarrier>::value, "the carrier within its expression");
static_assert(!CarrierTakesRight<StartsWithCarrier&>::value, "a carrier kept in a reference");

#if defined(__cpp_concepts) && __cpp_concepts >= 201907L
// Inside the requires expression left and right are named, hence lvalues, even where L or R is not
// a reference.
template <class L, class R>
concept StartsWith = requires(L left, R right)
{
    left STARTS_WITH right;
};
template <class T>
concept Halves = requires(T operand)
{
    operand HALVED;
};
template <class T>
concept MultipliesAfterHalved = requires(T operand)
{
    operand HALVED * 2;
};
template <class T>
concept MultipliesHalved = requires(T operand)
{
    (operand HALVED) * 2;
};

static_assert(StartsWith<std::string&, const char*>, "requires, declared");
static_assert(!StartsWith<std::string&, int>, "requires, undeclared pair");
static_assert(!StartsWith<double, const char*>, "requires, undeclared left type");
static_assert(Halves<double> && !Halves<std::string>, "requires, operand");
static_assert(!MultipliesAfterHalved<double>, "requires, arithmetic after the keyword");
static_assert(MultipliesHalved<double>, "requires, arithmetic after parentheses");
#endif

// File-local operators, in an anonymous namespace, where a .cpp file keeps
// its own: the pieces that this program never calls (the rejecting
// overloads, a by-reference operator< for temporaries) draw no warning.
namespace {
QUORBIX_DECLARE_BINARY(ends_with)
QUORBIX_LEFT_BY_REFERENCE(ends_with, const std::string)
QUORBIX_PAIR_BY_REFERENCE(bool, ends_with, const std::string, const char*)

bool _op_ends_with(const std::string& text, const char* suffix)
{
    // The suffix must be a non-null, terminated string, since its length is found by scanning.
    const std::size_t length = std::char_traits<char>::length(suffix);
    // The size test has to come first: the subtraction is unsigned and would wrap for a suffix
    // longer than the text. For "Happy Birthday" and "day" it gives 14 - 3 = 11, and the three
    // characters from there are compared.
    return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

QUORBIX_DECLARE_BINARY(times)
QUORBIX_LEFT_BY_VALUE(times, int)
QUORBIX_PAIR_BY_VALUE(int, times, int, int)

int _op_times(int left, int right)
{
    return left * right;
}

QUORBIX_DECLARE_UNARY_POSTFIX(negated)
QUORBIX_UNARY_POSTFIX(int, negated, int)

int _op_negated(int value)
{
    return -value;
}

// The trailing return type removes this body from overload resolution when the operands have no
// ==, so an unsuitable pair counts as not taken.
template <class L, class R>
auto _op_equals(const L& left, const R& right) -> decltype(left == right)
{
    return left == right;
}

// Must follow the body above: a later one would be sought through the operand types' namespaces
// alone, and std's is not this one.
QUORBIX_DECLARE_BINARY(equals)
QUORBIX_GENERIC_BY_REFERENCE(equals)
} // namespace
// No namespace qualifier is needed, as the anonymous namespace's names are visible throughout this
// source.
#define ENDS_WITH < CQuorbixToken__op_ends_with() >
#define TIMES < CQuorbixToken__op_times() >
#define NEGATED < CQuorbixUnaryPostHelper__op_negated()
#define EQUALS < CQuorbixToken__op_equals() >

int main()
{
    using numbers::OwnedNumber;
    using numbers::Tally;
    // Non-const on purpose, because STARTS_WITH refuses a const lvalue.
    std::string greeting("Happy Birthday");
    QUORBIX_TEST_CHECK(greeting STARTS_WITH "Happy")
    QUORBIX_TEST_CHECK(!(greeting STARTS_WITH "Birthday"))
    QUORBIX_TEST_CHECK(std::string("day") STARTS_WITH "d")

    std::vector<int> fibonacci;
    for (int value : {1, 1, 2, 3, 5, 8}) {
        fibonacci.push_back(value);
    }
    // In the postfix checks below, + binds tighter than <, so 1 + 3 HALVED halves 4 and gives 2.0.
    // Chained keywords group from the left: 8 becomes 4.0, then 2.0.
    QUORBIX_TEST_CHECK(fibonacci HOLDS 5)
    QUORBIX_TEST_CHECK(!(fibonacci HOLDS 4))
    QUORBIX_TEST_CHECK((fibonacci HOLDS 8) && (greeting STARTS_WITH "H"))

    QUORBIX_TEST_CHECK((5.0 HALVED) == 2.5)
    QUORBIX_TEST_CHECK((3 HALVED) == 1.5)
    QUORBIX_TEST_CHECK((1 + 3 HALVED) == 2.0)
    QUORBIX_TEST_CHECK((8 HALVED HALVED) == 2.0)

    Tally tally(40);
    // The lvalue is copied into the operator once, which sets s_copies to 1. The temporary and the
    // moved tally after it use the move constructor, so the count stays 1; that constructor leaves
    // m_count alone. The unique_ptr can get in only by moving.
    QUORBIX_TEST_CHECK((tally PLUS 2) == 42)
    QUORBIX_TEST_CHECK(Tally::s_copies == 1)
    QUORBIX_TEST_CHECK((Tally(1) PLUS 2) == 3)
    QUORBIX_TEST_CHECK((std::move(tally) PLUS 0) == 40)
    QUORBIX_TEST_CHECK(Tally::s_copies == 1)
    QUORBIX_TEST_CHECK((OwnedNumber(new int(4)) PLUS 1) == 5)

    const std::vector<int> constant(3, 0);
    // The vector is const with three elements, so 3 is the largest count that holds and 4 must
    // fail.
    QUORBIX_TEST_CHECK(constant AT_LEAST 3)
    QUORBIX_TEST_CHECK(!(constant AT_LEAST 4))
    QUORBIX_TEST_CHECK(StartsWithInOtherUnit(greeting, "Happy B"))

    const std::string& constantGreeting = greeting;
    QUORBIX_TEST_CHECK(constantGreeting ENDS_WITH "day")
    QUORBIX_TEST_CHECK(!(constantGreeting ENDS_WITH "Happy"))
    QUORBIX_TEST_CHECK((6 TIMES 7) == 42)
    QUORBIX_TEST_CHECK((6 NEGATED) == -6)
    QUORBIX_TEST_CHECK(greeting EQUALS "Happy Birthday")

    return failures == 0 ? 0 : 1;
}
