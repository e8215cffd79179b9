#include "platform/DecimalText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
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

struct BufferCase { // NOLINT(clang-analyzer-optin.performance.Padding): fields in the order of the columns below
    int value;
    std::size_t size;
    bool fits;
};

class DecimalTextBuffer : public testing::TestWithParam<BufferCase> {};

// A buffer too small, by the terminator alone too, keeps an empty text and
// nothing is written beyond its size.
TEST_P(DecimalTextBuffer, TooSmallIsRefusedNotOverrun)
{
    const BufferCase& c = GetParam();
    wchar_t buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), L'x');
    EXPECT_EQ(WriteDecimalText(c.value, buffer, c.size), c.fits);
    const std::wstring expected = c.fits ? std::to_wstring(c.value) : L"";
    EXPECT_EQ(std::wstring(buffer, expected.size()), expected);
    EXPECT_EQ(buffer[expected.size()], L'\0');
    EXPECT_EQ(buffer[c.size], L'x') << "written beyond the buffer";
}

// clang-format off
// value      size  fits
const BufferCase kBufferCases[] = {
    {INT_MIN,     12,   true},
    {INT_MIN,     11,   false}, // every character but the terminator
    {12345,       3,    false},
    {12345,       5,    false},
    {12345,       6,    true},
    {0,           1,    false},
    {0,           2,    true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sizes, DecimalTextBuffer, testing::ValuesIn(kBufferCases));

} // namespace
