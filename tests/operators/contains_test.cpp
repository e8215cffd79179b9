// What the contains operators answer: one table of cases, each run through
// the hand-written operator and the generated one where the row says that
// they take it, with the left operand named and as a temporary, and with the
// sought text also as a CString.
#include "operators/Contains.h"
#include "operators/ContainsHardWay.h"

#include "tests/support/TestArrays.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

namespace {

enum class Pair { TextInText, NumberInText, TextInString, NumberInString, ValueInArray };
enum class Takes { Both, GeneratedOnly };

struct ContainsCase { // NOLINT(clang-analyzer-optin.performance.Padding): fields in the order of the columns below
    Pair pair;
    Takes takes;
    const wchar_t* text; // the left text, or the left string's text
    const wchar_t* sought;
    int number;
    std::vector<DWORD> array;
    bool expected;
};

void PrintTo(const ContainsCase& c, std::ostream* os)
{
    *os << "pair " << static_cast<int>(c.pair) << ", text " << testing::PrintToString(c.text) << ", sought "
        << testing::PrintToString(c.sought) << ", number " << c.number << ", array "
        << testing::PrintToString(c.array);
}

const std::vector<DWORD> kFibonacci = {1, 1, 2, 3, 5, 8, 13, 21};

// pair                  operators            left text                sought       number      array        expected
const ContainsCase kContainsCases[] = {
    {Pair::TextInText,     Takes::Both,          L"Happy Birthday",       L"Birth",     0,          {},          true},
    {Pair::TextInText,     Takes::Both,          L"Happy 21st Birthday",  L"foo",       0,          {},          false},
    {Pair::TextInText,     Takes::Both,          L"Happy Birthday",       L"birth",     0,          {},          false}, // case-sensitive
    {Pair::TextInText,     Takes::Both,          L"Happy Birthday",       L"Happy Birthday", 0,     {},          true},
    {Pair::TextInText,     Takes::Both,          L"Happy Birthday",       L"Happy Birthday!", 0,    {},          false},
    {Pair::TextInText,     Takes::Both,          L"Happy Birthday",       L"",          0,          {},          true},  // empty is in every text
    {Pair::TextInText,     Takes::Both,          L"",                     L"",          0,          {},          true},
    {Pair::TextInText,     Takes::Both,          nullptr,                 L"",          0,          {},          true},  // null text counts as empty
    {Pair::TextInText,     Takes::Both,          nullptr,                 L"a",         0,          {},          false},
    {Pair::TextInText,     Takes::Both,          L"Happy Birthday",       nullptr,      0,          {},          false}, // null sought is never found
    {Pair::TextInText,     Takes::Both,          L"",                     nullptr,      0,          {},          false},
    {Pair::NumberInText,   Takes::Both,          L"Happy 21st Birthday",  nullptr,      2,          {},          true},  // inside "21st"
    {Pair::NumberInText,   Takes::Both,          L"Happy 21st Birthday",  nullptr,      21,         {},          true},
    {Pair::NumberInText,   Takes::Both,          L"Happy 21st Birthday",  nullptr,      1234567890, {},          false},
    {Pair::NumberInText,   Takes::Both,          L"Happy 21st Birthday",  nullptr,      0,          {},          false},
    {Pair::NumberInText,   Takes::Both,          L"x0y",                  nullptr,      0,          {},          true},
    {Pair::NumberInText,   Takes::Both,          L"a-5b",                 nullptr,      -5,         {},          true},  // sought with its minus sign
    {Pair::NumberInText,   Takes::Both,          L"a 5b",                 nullptr,      -5,         {},          false},
    {Pair::NumberInText,   Takes::Both,          L"a-5b",                 nullptr,      5,          {},          true},
    {Pair::NumberInText,   Takes::Both,          L"4294967295",           nullptr,      -1,         {},          false}, // decimal text of the int
    {Pair::NumberInText,   Takes::Both,          L"007",                  nullptr,      7,          {},          true},
    {Pair::NumberInText,   Takes::Both,          L"min -2147483648",      nullptr,      INT_MIN,    {},          true},
    {Pair::NumberInText,   Takes::Both,          L"min 2147483648",       nullptr,      INT_MIN,    {},          false},
    {Pair::NumberInText,   Takes::Both,          L"",                     nullptr,      1,          {},          false},
    {Pair::NumberInText,   Takes::Both,          nullptr,                 nullptr,      0,          {},          false},
    {Pair::TextInString,   Takes::Both,          L"Happy Birthday",       L"Birth",     0,          {},          true},
    {Pair::TextInString,   Takes::Both,          L"Happy Birthday",       L"day!",      0,          {},          false},
    {Pair::TextInString,   Takes::Both,          L"Happy Birthday",       L"birth",     0,          {},          false},
    {Pair::TextInString,   Takes::Both,          L"",                     L"",          0,          {},          true},
    {Pair::TextInString,   Takes::Both,          L"Happy Birthday",       nullptr,      0,          {},          false},
    {Pair::NumberInString, Takes::GeneratedOnly, L"Happy 21st Birthday",  nullptr,      21,         {},          true},
    {Pair::NumberInString, Takes::GeneratedOnly, L"Happy 21st Birthday",  nullptr,      2,          {},          true},
    {Pair::NumberInString, Takes::GeneratedOnly, L"Happy 21st Birthday",  nullptr,      1234567890, {},          false},
    {Pair::NumberInString, Takes::GeneratedOnly, L"Happy 21st Birthday",  nullptr,      -21,        {},          false},
    {Pair::NumberInString, Takes::GeneratedOnly, L"min -2147483648",      nullptr,      INT_MIN,    {},          true},
    {Pair::NumberInString, Takes::GeneratedOnly, L"",                     nullptr,      0,          {},          false},
    {Pair::ValueInArray,   Takes::Both,          nullptr,                 nullptr,      8,          kFibonacci,  true},
    {Pair::ValueInArray,   Takes::Both,          nullptr,                 nullptr,      9,          kFibonacci,  false},
    {Pair::ValueInArray,   Takes::Both,          nullptr,                 nullptr,      1,          kFibonacci,  true},  // held twice
    {Pair::ValueInArray,   Takes::Both,          nullptr,                 nullptr,      21,         kFibonacci,  true},  // only at the end
    {Pair::ValueInArray,   Takes::Both,          nullptr,                 nullptr,      0,          kFibonacci,  false},
    {Pair::ValueInArray,   Takes::Both,          nullptr,                 nullptr,      -1,         kFibonacci,  false},
    {Pair::ValueInArray,   Takes::Both,          nullptr,                 nullptr,      -1,         {7, 4294967295u}, true}, // equal as 32-bit values
    {Pair::ValueInArray,   Takes::Both,          nullptr,                 nullptr,      1,          {4294967295u}, false},
    {Pair::ValueInArray,   Takes::Both,          nullptr,                 nullptr,      0,          {},          false},
};

// Each way of writing the row's expression with the hand-written operator,
// and what it gave.
std::vector<bool> HandWritten(const ContainsCase& c)
{
    CString string(c.text);
    CDWordArray array = ArrayOf(c.array);
    switch (c.pair) {
    case Pair::TextInText:
        if (c.sought == nullptr) {
            return {c.text CONTAINS_HARDWAY c.sought};
        }
        return {c.text CONTAINS_HARDWAY c.sought, c.text CONTAINS_HARDWAY CString(c.sought)};
    case Pair::NumberInText:
        return {c.text CONTAINS_HARDWAY c.number};
    case Pair::TextInString:
        if (c.sought == nullptr) {
            return {string CONTAINS_HARDWAY c.sought, CString(c.text) CONTAINS_HARDWAY c.sought};
        }
        return {string CONTAINS_HARDWAY c.sought, CString(c.text) CONTAINS_HARDWAY c.sought,
                string CONTAINS_HARDWAY CString(c.sought)};
    case Pair::NumberInString:
        break;
    case Pair::ValueInArray:
        return {array CONTAINS_HARDWAY c.number, ArrayOf(c.array) CONTAINS_HARDWAY c.number};
    }
    return {};
}

std::vector<bool> Generated(const ContainsCase& c)
{
    CString string(c.text);
    CDWordArray array = ArrayOf(c.array);
    switch (c.pair) {
    case Pair::TextInText:
        if (c.sought == nullptr) {
            return {c.text CONTAINS c.sought};
        }
        return {c.text CONTAINS c.sought, c.text CONTAINS CString(c.sought)};
    case Pair::NumberInText:
        return {c.text CONTAINS c.number};
    case Pair::TextInString:
        if (c.sought == nullptr) {
            return {string CONTAINS c.sought, CString(c.text) CONTAINS c.sought};
        }
        return {string CONTAINS c.sought, CString(c.text) CONTAINS c.sought, string CONTAINS CString(c.sought)};
    case Pair::NumberInString:
        return {string CONTAINS c.number, CString(c.text) CONTAINS c.number};
    case Pair::ValueInArray:
        return {array CONTAINS static_cast<DWORD>(c.number), ArrayOf(c.array) CONTAINS static_cast<DWORD>(c.number)};
    }
    return {};
}

class ContainsCases : public testing::TestWithParam<ContainsCase> {};

TEST_P(ContainsCases, EveryOperatorThatTakesTheRowGivesItsResult)
{
    const ContainsCase& c = GetParam();
    const std::vector<bool> generated = Generated(c);
    ASSERT_FALSE(generated.empty());
    EXPECT_EQ(generated, std::vector<bool>(generated.size(), c.expected)) << "generated";
    const std::vector<bool> handWritten = HandWritten(c);
    if (c.takes == Takes::Both) {
        ASSERT_FALSE(handWritten.empty());
        EXPECT_EQ(handWritten, std::vector<bool>(handWritten.size(), c.expected)) << "hand-written";
    } else {
        EXPECT_TRUE(handWritten.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ContainsCases, testing::ValuesIn(kContainsCases));

TEST(Contains, CharacterRightOperandIsSoughtAsTheDecimalTextOfItsCode)
{
    CString letterOnly(L"Birthday");
    CString code(L"code 66");
    EXPECT_FALSE(letterOnly CONTAINS L'B');
    EXPECT_TRUE(code CONTAINS L'B');
    EXPECT_FALSE(L"Birthday" CONTAINS_HARDWAY L'B');
    EXPECT_TRUE(L"code 66" CONTAINS_HARDWAY L'B');
    EXPECT_TRUE(letterOnly CONTAINS L"B");
}

TEST(Contains, LeftOperandsAreOnlyRead)
{
    CString string(L"Happy 21st Birthday");
    CDWordArray array = ArrayOf(kFibonacci);
    EXPECT_TRUE(string CONTAINS L"21st");
    EXPECT_TRUE(string CONTAINS 21);
    EXPECT_TRUE(string CONTAINS_HARDWAY L"21st");
    EXPECT_TRUE(array CONTAINS 21u);
    EXPECT_TRUE(array CONTAINS_HARDWAY 21);
    EXPECT_EQ(string, L"Happy 21st Birthday");
    ASSERT_EQ(array.GetSize(), 8);
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(array[index], kFibonacci[static_cast<std::size_t>(index)]);
    }
}

} // namespace
