// The generated numeric operators: pow hands the runtime library's answer on
// unchanged, squared is one multiplication, and both bind like the
// comparisons that they are made of.
#include "tests/support/CountingAllocator.h"

#include "operators/Pow.h"
#include "operators/Squared.h"
#include "platform/MemoryException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <type_traits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An integer left operand is converted before its carrier is made.
static_assert(std::is_same_v<decltype(3 < CQuorbixToken__op_pow()), CQuorbixHelper__op_pow_leftparam_T<double>&&>);
static_assert(std::is_same_v<decltype(3 POW 4), double>);
static_assert(std::is_same_v<decltype(3 SQUARED), double>);

void ExpectSameDouble(double actual, double expected)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
    } else {
        EXPECT_EQ(actual, expected);
    }
}

struct PowCase {
    double left;
    double right;
    double expected;
};

void PrintTo(const PowCase& c, std::ostream* os)
{
    *os << c.left << " POW " << c.right;
}

class PowValues : public testing::TestWithParam<PowCase> {};

TEST_P(PowValues, AreTheRuntimeLibrarysUnchanged)
{
    const PowCase& c = GetParam();
    ExpectSameDouble(c.left POW c.right, c.expected);
}

// left, right, expected
const PowCase kPowCases[] = {
    {3, 4, 81},
    {2, -1, 0.5},
    {-7.25, 0, 1},
    {kNaN, 0, 1},
    {1, kNaN, 1},
    {kNaN, 2, kNaN},
    {-8, 1.0 / 3, kNaN},  // negative base, fractional exponent
    {10, 400, kInfinity}, // overflow
    {10, -400, 0},        // underflow
    {0, -1, kInfinity},
    {kInfinity, 2, kInfinity},
    {-kInfinity, 3, -kInfinity},
};

INSTANTIATE_TEST_SUITE_P(Cases, PowValues, testing::ValuesIn(kPowCases));

struct SquaredCase {
    double value;
    double expected;
};

void PrintTo(const SquaredCase& c, std::ostream* os)
{
    *os << c.value << " SQUARED";
}

class SquaredValues : public testing::TestWithParam<SquaredCase> {};

TEST_P(SquaredValues, AreTheProductWithItself)
{
    const SquaredCase& c = GetParam();
    ExpectSameDouble(c.value SQUARED, c.expected);
}

// clang-format off
// value, expected
const SquaredCase kSquaredCases[] = {
    {0, 0},
    {-3, 9},
    {3.14159265, 3.14159265 * 3.14159265},
    {1e200, kInfinity},
    {-kInfinity, kInfinity},
    {kNaN, kNaN},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, SquaredValues, testing::ValuesIn(kSquaredCases));

TEST(PowAndSquared, ResultsAreDoublesNotWiderIntermediates)
{
    // Compared in the expression itself, not through EXPECT_EQ's copies, with
    // the same result kept in memory as a double: a result left in a wider
    // register (the 80 bits of the x87 stack) differs from it.
    volatile double v = 3.14159265;
    volatile double e = 2.71828183;
    volatile double square = v SQUARED;
    volatile double power = v POW e;
    EXPECT_TRUE((v SQUARED) == square);
    EXPECT_TRUE((v POW e) == power);
}

TEST(PowAndSquared, BindLikeComparisons)
{
    EXPECT_EQ(1 + 2 SQUARED, 9) << "arithmetic on the left belongs to the operand";
    EXPECT_EQ(2 * 3 POW 2, 36);
    EXPECT_EQ(-2 POW 2, 4) << "unary minus binds tighter still";
    EXPECT_EQ(2 POW 2 + 1, 8) << "arithmetic on the right belongs to the right operand";
    EXPECT_EQ((3 SQUARED) * 2, 18);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses" // chaining is what is tested
    EXPECT_EQ(2 POW 3 POW 2, 64) << "groups from the left";
    EXPECT_EQ(3 SQUARED SQUARED, 81);
    EXPECT_TRUE(3 SQUARED == 9) << "== compares the result";
    EXPECT_TRUE(3 SQUARED > 8) << "so does a comparison, from the left";
#pragma GCC diagnostic pop
    EXPECT_EQ(3 SQUARED > 8 ? 1 : 0, 1) << "?: takes the comparison of the result";
    EXPECT_EQ(false ? 1.0 : 3 SQUARED, 9) << "and the result as its last operand";
}

TEST(PowAndSquared, SquaredAllocatesNothingAndPowOneCarrier)
{
    AllocationWindow window;
    const double square = 3 SQUARED;
    EXPECT_EQ(window.Allocations(), 0);
    EXPECT_EQ(square, 9);

    long liveWhileConsumed = -1;
    const double power = [&](double result) {
        liveWhileConsumed = window.Live();
        return result;
    }(3 POW 4);
    EXPECT_EQ(liveWhileConsumed, 1) << "the carrier lives while the result is consumed";
    EXPECT_EQ(window.Allocations(), 1);
    EXPECT_EQ(window.Live(), 0);
    EXPECT_EQ(power, 81);
}

TEST(PowAndSquared, FailedCarrierAllocationLeavesNothing)
{
    AllocationWindow window;
    {
        ScopedAllocationFailure failFirst(1);
        EXPECT_THROW(static_cast<void>(3 POW 4), CMemoryException);
    }
    EXPECT_EQ(window.Allocations(), 0);
    EXPECT_EQ(window.Releases(), 0);
}

} // namespace
