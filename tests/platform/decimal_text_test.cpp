/*
 * Compares WriteDecimalText with std::to_wstring on zero, both signs and the int limits, then
 * tries a buffer that just fits and one that does not.
 */
#include "platform/DecimalText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

class DecimalText : public testing::TestWithParam<int> {};

TEST_P(DecimalText, MatchesTheStandardLibrary)
{
    wchar_t buffer[20];
    ASSERT_TRUE(WriteDecimalText(GetParam(), buffer, 20));
    EXPECT_EQ(std::wstring(buffer), std::to_wstring(GetParam()));
}

const int kDecimalTextValues[] = {0, 1, 2, 9, 10, 21, -1, -5, 1234567890, INT_MAX, INT_MIN, INT_MIN + 1};

INSTANTIATE_TEST_SUITE_P(Values, DecimalText, testing::ValuesIn(kDecimalTextValues));

TEST(DecimalTextBuffer, TooSmallIsRefusedNotOverrun)
{
    wchar_t buffer[12];
    // The longest int text has 11 characters, so 12 leaves exactly the terminator's place.
    EXPECT_TRUE(WriteDecimalText(INT_MIN, buffer, 12));
    EXPECT_EQ(std::wstring(buffer), L"-2147483648");
    wchar_t small[4] = {L'x', L'x', L'x', L'x'};
    // The stated size is one less than the real one, so the last x would betray an overrun.
    EXPECT_FALSE(WriteDecimalText(12345, small, 3));
    EXPECT_EQ(small[0], L'\0');
    EXPECT_EQ(small[3], L'x');
}

} // namespace
