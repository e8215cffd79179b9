// What the hand-written contains operator answers, row by row.
#include "operators/ContainsHardWay.h"

#include "tests/support/TestArrays.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Runs tables of operands through CONTAINS_HARDWAY and compares each answer with the expected one,
// then covers in single tests what a table row cannot express: converted numbers, arrays, CString
// right operands and temporaries. The text table is tried with a plain pointer and with a CString
// on the left, so both must agree, null included. Numbers are sought as their decimal text, but in
// arrays they are compared by value.
struct TextCase {
    const wchar_t* text;
    const wchar_t* sought;
    bool expected;
};

class ContainsHardWayText : public testing::TestWithParam<TextCase> {};

TEST_P(ContainsHardWayText, TextInTextAndInString)
{
    const TextCase& c = GetParam();
    // The raw pointer goes in as it is, so a null text reaches the operator itself here; the
    // CString below has already turned it into an empty string.
    EXPECT_EQ(c.text CONTAINS_HARDWAY c.sought, c.expected);
    CString string(c.text);
    EXPECT_EQ(string CONTAINS_HARDWAY c.sought, c.expected);
    EXPECT_EQ(string, c.text) << "the left string is only read";
}

// text, sought, expected
INSTANTIATE_TEST_SUITE_P(Cases, ContainsHardWayText,
    testing::Values(
        TextCase{L"Happy Birthday", L"Birth", true},
        TextCase{L"Happy 21st Birthday", L"foo", false},
        TextCase{L"Happy Birthday", L"birth", false},   // case-sensitive
        TextCase{L"Happy Birthday", L"Happy Birthday", true},
        TextCase{L"Happy Birthday", L"Happy Birthday!", false},
        TextCase{L"Happy Birthday", L"", true},          // empty is in every text
        TextCase{L"", L"", true},
        TextCase{nullptr, L"", true},                    // null text counts as empty
        TextCase{nullptr, L"a", false},
        TextCase{L"Happy Birthday", nullptr, false},     // null sought is never found
        TextCase{L"", nullptr, false}));

// One number sought in a text. The match may start or end inside a longer run of digits, so 7 is
// found in "007" and 5 in "a-5b".
struct NumberCase {
    const wchar_t* text;
    int number;
    bool expected;
};

class ContainsHardWayNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(ContainsHardWayNumber, NumberInText)
{
    const NumberCase& c = GetParam();
    // Only a plain text is on the left here; the number is turned into digits, with a minus sign
    // if negative, before the search.
    EXPECT_EQ(c.text CONTAINS_HARDWAY c.number, c.expected);
}

// text, number, expected
INSTANTIATE_TEST_SUITE_P(Cases, ContainsHardWayNumber,
    testing::Values(
        NumberCase{L"Happy 21st Birthday", 2, true},     // inside "21st"
        NumberCase{L"Happy 21st Birthday", 21, true},
        NumberCase{L"Happy 21st Birthday", 1234567890, false},
        NumberCase{L"Happy 21st Birthday", 0, false},
        NumberCase{L"x0y", 0, true},
        NumberCase{L"a-5b", -5, true},                   // sought with its minus sign
        NumberCase{L"a 5b", -5, false},
        NumberCase{L"a-5b", 5, true},
        NumberCase{L"007", 7, true},
        NumberCase{L"min -2147483648", INT_MIN, true},
        NumberCase{L"min 2147483648", INT_MIN, false},
        NumberCase{L"", 1, false},
        NumberCase{nullptr, 1, false}));

// The operator sees an int, so the unsigned origin of the value is lost before the text is made.
TEST(ContainsHardWay, UnsignedAboveIntMaxIsSoughtAsNegative)
{
    // 4294967295 is 2^32 - 1 and becomes -1 as a 32-bit int, so "-1" is the text sought below.
    const int asInt = static_cast<int>(4294967295u);
    EXPECT_TRUE(L"-1" CONTAINS_HARDWAY asInt);
    EXPECT_FALSE(L"4294967295" CONTAINS_HARDWAY asInt);
}

// Fibonacci() gives eight elements including 1 twice and 21 last, so a hit at the start, a hit at
// the end and a miss are all covered.
TEST(ContainsHardWay, ValueInArray)
{
    CDWordArray fibonacci = Fibonacci();
    EXPECT_TRUE(fibonacci CONTAINS_HARDWAY 8);
    EXPECT_FALSE(fibonacci CONTAINS_HARDWAY 9);
    EXPECT_TRUE(fibonacci CONTAINS_HARDWAY 1);  // held twice
    EXPECT_TRUE(fibonacci CONTAINS_HARDWAY 21); // only at the end
    EXPECT_FALSE(fibonacci CONTAINS_HARDWAY 0);
    EXPECT_EQ(fibonacci.GetSize(), 8) << "the array is only read";

    // cppcheck-suppress unassignedVariable
    CDWordArray empty;
    // With no elements there is nothing to equal, not even zero.
    EXPECT_FALSE(empty CONTAINS_HARDWAY 0);
    EXPECT_FALSE(empty CONTAINS_HARDWAY -1);

    // The array holds unsigned 32-bit values, so an int of -1 is compared as 4294967295 and
    // matches, unlike in the text search, where the sign counts.
    CDWordArray allOnes = ArrayOf({4294967295u});
    EXPECT_TRUE(allOnes CONTAINS_HARDWAY -1) << "equal as 32-bit values";
    EXPECT_FALSE(allOnes CONTAINS_HARDWAY 1);
}

// A CString on the right has to behave as its text does, whether it was built from narrow or wide
// characters and whether the left side is a CString or a literal.
TEST(ContainsHardWay, StringRightOperandRunsTheTextRow)
{
    CString s(L"Happy Birthday");
    EXPECT_TRUE(s CONTAINS_HARDWAY CString("Birth"));
    EXPECT_TRUE(L"Happy Birthday" CONTAINS_HARDWAY CString(L"Birth"));
    EXPECT_FALSE(s CONTAINS_HARDWAY CString("birth"));
}

TEST(ContainsHardWay, TemporaryLeftStringLivesThroughTheExpression)
{
    // The temporary is destroyed only at the end of the full expression, after the search has read
    // it.
    EXPECT_TRUE(CString(L"Happy Birthday") CONTAINS_HARDWAY L"day");
}

} // namespace
