// The demonstration examples of docs/named-operators.md, run: the page's
// blocks are compiled as they stand there, and these check what they say.
#include "operators/Contains.h"
#include "operators/Pow.h"
#include "operators/Squared.h"
#include <quorbix/operators/NamedOperator.h>

#include <gtest/gtest.h>

// Two operators are declared through the library's macros, one binary and one postfix, and tested
// beside CONTAINS, POW and SQUARED. Each new keyword expands to comparison signs and a helper
// object, so greeting STARTSWITH L"Happy" ends up in _op_startswith. The expected values depend on
// the keywords grouping like comparisons.
QUORBIX_DECLARE_BINARY(startswith)
QUORBIX_LEFT_BY_REFERENCE(startswith, CString)
QUORBIX_PAIR_BY_REFERENCE(bool, startswith, CString, const wchar_t*)
#define STARTSWITH < CQuorbixToken__op_startswith() >

QUORBIX_DECLARE_UNARY_POSTFIX(cubed)
QUORBIX_UNARY_POSTFIX(double, cubed, double)
#define CUBED < CQuorbixUnaryPostHelper__op_cubed()

bool _op_startswith(CString& text, const wchar_t* prefix)
{
    // Only a first match at index 0 counts: "Birthday" is found at 6 in "Happy Birthday", so the
    // answer is false. An empty prefix matches at 0.
    return text.Find(prefix, 0) == 0;
}

double _op_cubed(double value)
{
    return value * value * value;
}

namespace {

TEST(NamedOperatorsDoc, OneExpression)
{
    CString report;
    CString s(L"Happy Birthday");
    report += s CONTAINS L"Birth" ? L"true" : L"false"; // one carrier, freed at the ;
    EXPECT_EQ(report, L"true");
}

TEST(NamedOperatorsDoc, Grouping)
{
    CString s(L"Happy Birthday");
    // Addition binds first, giving 3 squared; likewise 2 POW 2 + 1 is 2 to the power 3.
    EXPECT_EQ(1 + 2 SQUARED, 9);
    EXPECT_EQ(2 * 3 POW 2, 36);
    EXPECT_EQ(-2 POW 2, 4);
    EXPECT_EQ(2 POW 2 + 1, 8);
    EXPECT_EQ((3 SQUARED) * 2, 18);
    EXPECT_EQ((2 POW 3) POW 2, 64);
    EXPECT_TRUE((s CONTAINS L"Birth") == true);
}

TEST(NamedOperatorsDoc, Lifetimes)
{
    EXPECT_TRUE(CString(L"Happy Birthday") CONTAINS L"day");  // a temporary left string
    EXPECT_TRUE(L"Happy Birthday" CONTAINS CString("Birth")); // a temporary right string, converted
}

TEST(NamedOperatorsDoc, DeclaredInTenLines)
{
    CString greeting(L"Happy Birthday");
    EXPECT_TRUE(greeting STARTSWITH L"Happy");
    EXPECT_FALSE(greeting STARTSWITH L"Birthday");
    EXPECT_EQ(2 CUBED, 8);
}

TEST(NamedOperatorsDoc, NewOperatorsHaveTheMechanicsToo)
{
    CString greeting(L"Happy Birthday");
    EXPECT_TRUE(CString(L"Happy") STARTSWITH L"Hap");
    EXPECT_FALSE(greeting STARTSWITH nullptr);
    EXPECT_TRUE(greeting STARTSWITH L"");
    EXPECT_EQ(-2 CUBED, -8);
}

} // namespace
