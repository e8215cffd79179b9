// What the contains operators answer: one table of cases, each run through
// every row of tests/support/ContainsRows.h that takes its operands: a text
// left operand as text and as a string, named and temporary, the sought text
// also as a CString, an array named and temporary.
#include "tests/support/ContainsRows.h"

#include "tests/support/TestArrays.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each case goes to Answers, which picks the rows by the kind of operands, calls every one of them
// with named and temporary operands, and collects one labelled result per call. The parameterized
// test compares that list with a copy in which each result is replaced by the expected one, so a
// failure shows which row and form disagreed. The left string and array shared by the named calls
// are compared with their sources afterwards. A separate test covers a character on the right, for
// which the table has no column.
enum class Operands { TextInText, NumberInText, ValueInArray };

// The kind of operands decides which fields are read: text cases use text and sought, number cases
// text and number, array cases array and number. The table fills the others with nullptr, 0 or {}.
struct ContainsCase { // NOLINT(clang-analyzer-optin.performance.Padding): fields in the order of the columns below
    Operands operands;
    const wchar_t* text; // the left text, or the left string's text
    const wchar_t* sought;
    // Also the value sought in an array, after a cast to DWORD, so that -1 looks for 4294967295.
    int number;
    std::vector<DWORD> array;
    bool expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ContainsCase. The scoped enum has no stream output of its own, hence the cast to int.
void PrintTo(const ContainsCase& c, std::ostream* os)
{
    *os << "operands " << static_cast<int>(c.operands) << ", text " << testing::PrintToString(c.text) << ", sought "
        << testing::PrintToString(c.sought) << ", number " << c.number << ", array " << testing::PrintToString(c.array);
}

// Has to be defined before the table, which copies it: dynamic initialization within one
// translation unit runs in the order of definition.
const std::vector<DWORD> kReport(std::begin(kReportArray), std::end(kReportArray));

// clang-format off
// operands               left text                sought        number      array        expected
const ContainsCase kContainsCases[] = {
    {Operands::TextInText,    L"Happy Birthday",       L"Birth",     0,          {},          true},
    {Operands::TextInText,    L"Happy 21st Birthday",  L"foo",       0,          {},          false},
    {Operands::TextInText,    L"Happy Birthday",       L"birth",     0,          {},          false}, // case-sensitive
    {Operands::TextInText,    L"Happy Birthday",       L"Happy Birthday", 0,     {},          true},
    {Operands::TextInText,    L"Happy Birthday",       L"Happy Birthday!", 0,    {},          false},
    {Operands::TextInText,    L"Happy Birthday",       L"",          0,          {},          true},  // empty is in every text
    {Operands::TextInText,    L"",                     L"",          0,          {},          true},
    {Operands::TextInText,    nullptr,                 L"",          0,          {},          true},  // null text counts as empty
    {Operands::TextInText,    nullptr,                 L"a",         0,          {},          false},
    {Operands::TextInText,    L"Happy Birthday",       nullptr,      0,          {},          false}, // null sought is never found
    {Operands::TextInText,    L"",                     nullptr,      0,          {},          false},
    {Operands::NumberInText,  L"Happy 21st Birthday",  nullptr,      2,          {},          true},  // inside "21st"
    {Operands::NumberInText,  L"Happy 21st Birthday",  nullptr,      21,         {},          true},
    {Operands::NumberInText,  L"Happy 21st Birthday",  nullptr,      1234567890, {},          false},
    {Operands::NumberInText,  L"Happy 21st Birthday",  nullptr,      0,          {},          false},
    {Operands::NumberInText,  L"x0y",                  nullptr,      0,          {},          true},
    {Operands::NumberInText,  L"a-5b",                 nullptr,      -5,         {},          true},  // sought with its minus sign
    {Operands::NumberInText,  L"a 5b",                 nullptr,      -5,         {},          false},
    {Operands::NumberInText,  L"a-5b",                 nullptr,      5,          {},          true},
    {Operands::NumberInText,  L"4294967295",           nullptr,      -1,         {},          false}, // decimal text of the int
    {Operands::NumberInText,  L"007",                  nullptr,      7,          {},          true},
    {Operands::NumberInText,  L"min -2147483648",      nullptr,      INT_MIN,    {},          true},
    {Operands::NumberInText,  L"min 2147483648",       nullptr,      INT_MIN,    {},          false},
    {Operands::NumberInText,  L"",                     nullptr,      1,          {},          false},
    {Operands::NumberInText,  nullptr,                 nullptr,      0,          {},          false},
    {Operands::TextInText,    L"Happy Birthday",       L"day!",      0,          {},          false},
    {Operands::NumberInText,  L"Happy 21st Birthday",  nullptr,      -21,        {},          false},
    {Operands::NumberInText,  L"",                     nullptr,      0,          {},          false},
    {Operands::ValueInArray,  nullptr,                 nullptr,      8,          kReport,     true},
    {Operands::ValueInArray,  nullptr,                 nullptr,      9,          kReport,     false},
    {Operands::ValueInArray,  nullptr,                 nullptr,      1,          kReport,     true},  // held twice
    {Operands::ValueInArray,  nullptr,                 nullptr,      21,         kReport,     true},  // only at the end
    {Operands::ValueInArray,  nullptr,                 nullptr,      7,          {7, 4294967295u}, true}, // only at the start
    {Operands::ValueInArray,  nullptr,                 nullptr,      0,          kReport,     false},
    {Operands::ValueInArray,  nullptr,                 nullptr,      -1,         kReport,     false},
    {Operands::ValueInArray,  nullptr,                 nullptr,      -1,         {7, 4294967295u}, true}, // equal as 32-bit values
    {Operands::ValueInArray,  nullptr,                 nullptr,      1,          {4294967295u}, false},
    {Operands::ValueInArray,  nullptr,                 nullptr,      0,          {},          false},
};
// clang-format on

// What each row that takes the case's operands gave, and which row it was.
struct Answer {
    // The row's name and the form of the call, such as "named" or "temporary", joined by a comma.
    std::string row;
    bool result;
    // Compares the label as well as the result; comparing two vectors of answers needs it.
    bool operator==(const Answer&) const = default;
};

void PrintTo(const Answer& answer, std::ostream* os)
{
    *os << answer.row << ": " << (answer.result ? "true" : "false");
}

// Copies the array into a vector, so that one comparison with the case's own vector covers size,
// order and values.
std::vector<DWORD> Elements(const CDWordArray& array)
{
    std::vector<DWORD> elements;
    for (INT_PTR index = 0; index < array.GetSize(); ++index) {
        elements.push_back(array[index]);
    }
    return elements;
}

// The left operands are only read: the named ones are as they were.
std::vector<Answer> Answers(const ContainsCase& c)
{
    std::vector<Answer> answers;
    // A generic lambda, because the rows of the different tables need not share a type. It
    // captures the list by reference and appends in call order.
    const auto answer = [&](const auto& row, const char* form, bool result) {
        answers.push_back({std::string(row.name) + ", " + form, result});
    };
    // One string serves all the named calls, so a write by any of them is still there at the check
    // at the end. A null text gives an empty string, which is also what array cases get.
    CString string(c.text);
    switch (c.operands) {
    case Operands::TextInText:
        ForEachRow(kTextInTextRows, [&](const auto& row) {
            answer(row, "text", row.contains(c.text, c.sought));
            if (c.sought != nullptr) { // a CString of a null text is empty, and so found
                answer(row, "sought as CString", row.contains(c.text, CString(c.sought)));
            }
        });
        ForEachRow(kTextInStringRows, [&](const auto& row) {
            answer(row, "named", row.contains(string, c.sought));
            // A fresh temporary for each row; it lives until the end of the full expression, so it
            // outlasts the call.
            answer(row, "temporary", row.contains(CString(c.text), c.sought));
            if (c.sought != nullptr) {
                answer(row, "sought as CString", row.contains(string, CString(c.sought)));
            }
        });
        break;
    case Operands::NumberInText:
        ForEachRow(kNumberInTextRows, [&](const auto& row) { answer(row, "text", row.contains(c.text, c.number)); });
        ForEachRow(kNumberInStringRows, [&](const auto& row) {
            answer(row, "named", row.contains(string, c.number));
            answer(row, "temporary", row.contains(CString(c.text), c.number));
        });
        break;
    case Operands::ValueInArray: {
        // Built once and shared by the named calls, while each temporary call below builds its own
        // from the same elements.
        CDWordArray array = ArrayOf(c.array);
        ForEachRow(kValueInArrayRows, [&](const auto& row) {
            // The cast wraps modulo 2^32: -1 becomes 4294967295 and is found in {7, 4294967295},
            // whereas 1 stays 1 and is not found in {4294967295}.
            answer(row, "named", row.contains(array, static_cast<DWORD>(c.number)));
            answer(row, "temporary", row.contains(ArrayOf(c.array), static_cast<DWORD>(c.number)));
        });
        // Checked inside the case because the array's scope ends with these braces.
        EXPECT_EQ(Elements(array), c.array) << "the left array was changed";
        break;
    }
    }
    // Both sides are built from the same text, so a null text compares as empty with empty.
    EXPECT_EQ(string, CString(c.text)) << "the left string was changed";
    return answers;
}

class ContainsCases : public testing::TestWithParam<ContainsCase> {};

TEST_P(ContainsCases, EveryRowThatTakesTheOperandsGivesTheCaseResult)
{
    const ContainsCase& c = GetParam();
    std::vector<Answer> answers = Answers(c);
    // Without this, a case that no row took would compare two empty lists and pass.
    ASSERT_FALSE(answers.empty());
    // Starting from a copy keeps the labels equal, so only results can differ. For 9 in kReport,
    // every entry of the copy becomes false.
    std::vector<Answer> expected = answers;
    for (Answer& answer : expected) {
        answer.result = c.expected;
    }
    EXPECT_EQ(answers, expected);
}

// One test per table line, named by its index, so inserting a line renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Rows, ContainsCases, testing::ValuesIn(kContainsCases));

TEST(Contains, CharacterRightOperandIsSoughtAsTheDecimalTextOfItsCode)
{
    CString letterOnly(L"Birthday");
    CString code(L"code 66");
    // L'B' has the code 66, so the text sought is "66", which "Birthday" lacks and "code 66"
    // holds.
    EXPECT_FALSE(letterOnly CONTAINS L'B');
    EXPECT_TRUE(code CONTAINS L'B');
    EXPECT_FALSE(L"Birthday" CONTAINS_HARDWAY L'B');
    EXPECT_TRUE(L"code 66" CONTAINS_HARDWAY L'B');
    // As a string literal the same letter is sought as text, and is found.
    EXPECT_TRUE(letterOnly CONTAINS L"B");
}

} // namespace
