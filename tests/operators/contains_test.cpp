// What the generated contains operator answers: one table of every pair that
// the hand-written operator also accepts, run through both, then the rows
// that only the generated one has.
#include "operators/Contains.h"
#include "operators/ContainsHardWay.h"

#include "tests/support/TestArrays.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

enum class Pair { TextInText, NumberInText, TextInString, ValueInArray };

struct SharedCase {
    Pair pair;
    const wchar_t* text; // the left text, or the left string's text
    const wchar_t* sought;
    int number; // for ValueInArray: the value sought in Fibonacci()
    bool expected;
};

bool HardWay(const SharedCase& c)
{
    CString string(c.text);
    CDWordArray array = Fibonacci();
    switch (c.pair) {
    case Pair::TextInText:
        return c.text CONTAINS_HARDWAY c.sought;
    case Pair::NumberInText:
        return c.text CONTAINS_HARDWAY c.number;
    case Pair::TextInString:
        return string CONTAINS_HARDWAY c.sought;
    case Pair::ValueInArray:
        return array CONTAINS_HARDWAY c.number;
    }
    return false;
}

bool EasyWay(const SharedCase& c)
{
    CString string(c.text);
    CDWordArray array = Fibonacci();
    switch (c.pair) {
    case Pair::TextInText:
        return c.text CONTAINS c.sought;
    case Pair::NumberInText:
        return c.text CONTAINS c.number;
    case Pair::TextInString:
        return string CONTAINS c.sought;
    case Pair::ValueInArray:
        return array CONTAINS static_cast<DWORD>(c.number);
    }
    return false;
}

class BothContainsOperators : public testing::TestWithParam<SharedCase> {};

TEST_P(BothContainsOperators, GiveTheSameResult)
{
    const SharedCase& c = GetParam();
    EXPECT_EQ(HardWay(c), c.expected) << "hand-written";
    EXPECT_EQ(EasyWay(c), c.expected) << "generated";
}

// pair, left text, sought text, number, expected
INSTANTIATE_TEST_SUITE_P(Cases, BothContainsOperators,
    testing::Values(
        SharedCase{Pair::TextInText, L"Happy Birthday", L"Birth", 0, true},
        SharedCase{Pair::TextInText, L"Happy 21st Birthday", L"foo", 0, false},
        SharedCase{Pair::TextInText, L"Happy Birthday", L"birth", 0, false}, // case-sensitive
        SharedCase{Pair::TextInText, L"Happy Birthday", L"", 0, true},
        SharedCase{Pair::TextInText, nullptr, L"", 0, true},                 // null text counts as empty
        SharedCase{Pair::TextInText, nullptr, L"a", 0, false},
        SharedCase{Pair::TextInText, L"Happy Birthday", nullptr, 0, false},  // null sought is never found
        SharedCase{Pair::NumberInText, L"Happy 21st Birthday", nullptr, 2, true},
        SharedCase{Pair::NumberInText, L"Happy 21st Birthday", nullptr, 21, true},
        SharedCase{Pair::NumberInText, L"Happy 21st Birthday", nullptr, 1234567890, false},
        SharedCase{Pair::NumberInText, L"a-5b", nullptr, -5, true},
        SharedCase{Pair::NumberInText, L"a 5b", nullptr, -5, false},
        SharedCase{Pair::NumberInText, L"min -2147483648", nullptr, INT_MIN, true},
        SharedCase{Pair::NumberInText, nullptr, nullptr, 0, false},
        SharedCase{Pair::TextInString, L"Happy Birthday", L"Birth", 0, true},
        SharedCase{Pair::TextInString, L"Happy Birthday", L"day!", 0, false},
        SharedCase{Pair::TextInString, L"", L"", 0, true},
        SharedCase{Pair::TextInString, L"Happy Birthday", nullptr, 0, false},
        SharedCase{Pair::ValueInArray, nullptr, nullptr, 8, true},
        SharedCase{Pair::ValueInArray, nullptr, nullptr, 9, false},
        SharedCase{Pair::ValueInArray, nullptr, nullptr, 1, true},   // held twice
        SharedCase{Pair::ValueInArray, nullptr, nullptr, 21, true},  // only at the end
        SharedCase{Pair::ValueInArray, nullptr, nullptr, -1, false}));

TEST(Contains, NumberInString)
{
    CString s(L"Happy 21st Birthday");
    EXPECT_TRUE(s CONTAINS 21);
    EXPECT_TRUE(s CONTAINS 2);
    EXPECT_FALSE(s CONTAINS 1234567890);
    EXPECT_FALSE(s CONTAINS -21);
    EXPECT_TRUE(CString(L"min -2147483648") CONTAINS INT_MIN);
    EXPECT_FALSE(CString() CONTAINS 0);
    EXPECT_EQ(s, L"Happy 21st Birthday") << "the left string is only read";
}

TEST(Contains, ValueInArrayComparesAs32BitValues)
{
    CDWordArray allOnes = ArrayOf({7, 4294967295u});
    EXPECT_TRUE(allOnes CONTAINS static_cast<DWORD>(-1));
    EXPECT_FALSE(Fibonacci() CONTAINS static_cast<DWORD>(-1)) << "only an element of that value matches";
    EXPECT_FALSE(ArrayOf({}) CONTAINS 0);
}

TEST(Contains, StringRightOperandRunsTheTextRows)
{
    CString s(L"Happy Birthday");
    EXPECT_TRUE(s CONTAINS CString("Birth"));
    EXPECT_TRUE(L"Happy Birthday" CONTAINS CString(L"Birth"));
    EXPECT_FALSE(s CONTAINS CString("birth"));
}

} // namespace
