#include "platform/InvalidArgException.h"
#include "platform/MemoryException.h"
#include "platform/String.h"

#include "tests/support/CountingAllocator.h"
#include "tests/support/FailEachAllocation.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cwchar>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#ifndef _WIN32
#include <malloc.h>
#endif

namespace {

struct FindCase {
    const wchar_t* text;
    const wchar_t* sub;
    int start;
    int expected;
};

void PrintTo(const FindCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.sub) << " in " << testing::PrintToString(c.text) << " from " << c.start;
}

class StringFind : public testing::TestWithParam<FindCase> {};

TEST_P(StringFind, ReturnsIndexOrMinusOne)
{
    const FindCase& c = GetParam();
    EXPECT_EQ(CString(c.text).Find(c.sub, c.start), c.expected);
}

// text, sub, start, expected
const FindCase kFindCases[] = {
    {L"Happy Birthday", L"Birth", 0, 6},
    {L"Happy Birthday", L"birth", 0, -1},   // case-sensitive
    {L"Happy Birthday", L"Happy", 1, -1},   // before start
    {L"abcabc", L"bc", 2, 4},               // first at or after start
    {L"abc", L"abc", 0, 0},
    {L"abc", L"abcd", 0, -1},
    {L"abc", L"c", 3, -1},
    {L"abc", L"", 0, 0},                    // empty sub is found at start
    {L"abc", L"", 2, 2},
    {L"abc", L"", 3, 3},                    // start may equal the length
    {L"abc", L"", 4, -1},                   // but not exceed it
    {L"abc", L"a", -1, -1},                 // negative start
    {L"abc", nullptr, 0, -1},               // null sub
    {L"", L"", 0, 0},
    {L"", L"a", 0, -1},
    {nullptr, L"", 0, 0},                   // null text is empty
};

INSTANTIATE_TEST_SUITE_P(Cases, StringFind, testing::ValuesIn(kFindCases));

TEST(String, ConstructionGivesTheTextOrEmpty)
{
    EXPECT_TRUE(CString().IsEmpty());
    EXPECT_TRUE(CString(static_cast<const wchar_t*>(nullptr)).IsEmpty());
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_TRUE(CString("").IsEmpty());
    EXPECT_EQ(CString("Birth"), L"Birth");
    EXPECT_EQ(CString(L"Birth").GetLength(), 5);
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(CString(L"x y"))), L"x y");
}

TEST(String, AppendAndAssignChangeOnlyWhatTheySay)
{
    CString s(L"ab");
    s += L"cd";
    s += static_cast<const wchar_t*>(nullptr);
    s += CString(L"ef");
    EXPECT_EQ(s, L"abcdef");
    s += s; // appending itself reads the text before it grows
    EXPECT_EQ(s, L"abcdefabcdef");
    s = L"Happy Birthday";
    EXPECT_EQ(s, L"Happy Birthday");
    s = static_cast<const wchar_t*>(nullptr);
    EXPECT_TRUE(s.IsEmpty());
}

TEST(String, CopiesAndMovesOwnTheirText)
{
    CString original(L"Happy Birthday");
    CString copy(original);
    original += L"!";
    EXPECT_EQ(copy, L"Happy Birthday");

    CString assigned(L"a text longer than the one assigned to it");
    assigned = copy;
    EXPECT_EQ(assigned, L"Happy Birthday");
    assigned = CString(L"a text longer than the one that it held before");
    EXPECT_EQ(assigned, L"a text longer than the one that it held before");
    const CString& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned, L"a text longer than the one that it held before");
    assigned = static_cast<const wchar_t*>(assigned) + 2; // text from inside itself
    EXPECT_EQ(assigned, L"text longer than the one that it held before");

    CString moved(std::move(original));
    EXPECT_EQ(moved, L"Happy Birthday!");
    // cppcheck-suppress accessMoved
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move): a moved-from string is empty
    EXPECT_TRUE(original.IsEmpty() && *static_cast<const wchar_t*>(original) == L'\0');
    original = L"usable again";
    EXPECT_EQ(original, L"usable again");
}

TEST(String, ManyAppendsKeepEveryCharacter)
{
    CString built;
    std::wstring expected;
    for (int i = 0; i < 1000; ++i) {
        const wchar_t* piece = i % 2 == 0 ? L"ab" : L"cde";
        built += piece;
        expected += piece;
    }
    EXPECT_EQ(built.GetLength(), static_cast<int>(expected.size()));
    EXPECT_EQ(built.View(), expected);
    EXPECT_EQ(static_cast<const wchar_t*>(built)[expected.size()], L'\0');
}

struct FailedAllocationCase {
    const char* name;
    std::function<void(CString&)> change;
};

class StringFailedAllocation : public testing::TestWithParam<FailedAllocationCase> {};

TEST_P(StringFailedAllocation, LeavesTheStringAsItWas)
{
    CString s(L"kept");
    AllocationWindow window;
    {
        const ScopedAllocationFailure failure(1);
        EXPECT_THROW(GetParam().change(s), CMemoryException);
    }
    EXPECT_EQ(s, L"kept");
    EXPECT_EQ(window.Live(), 0);
}

// name, a change that must allocate
INSTANTIATE_TEST_SUITE_P(Cases, StringFailedAllocation,
    testing::Values(
        FailedAllocationCase{"Append", [](CString& s) { s += L" and a longer text"; }},
        FailedAllocationCase{"AppendItself", [](CString& s) { s += s; }},
        FailedAllocationCase{"Assign", [](CString& s) { s = L"a text longer than kept"; }},
        FailedAllocationCase{"CopyAssign", [](CString& s) { s = CString(L"a text longer than kept"); }},
        FailedAllocationCase{"Format", [](CString& s) { s.Format(L"%f", 1e300); }}),
    [](const testing::TestParamInfo<FailedAllocationCase>& param) { return param.param.name; });

TEST(String, LayerExceptionsAreNotTheStandardLibrarys)
{
    static_assert(std::is_base_of_v<std::exception, CInvalidArgException>);
    static_assert(!std::is_base_of_v<std::logic_error, CInvalidArgException>);
    const std::string longMessage(200, 'x');
    const CInvalidArgException shortened(longMessage.c_str());
    EXPECT_EQ(std::string(shortened.what()), longMessage.substr(0, CInvalidArgException::kCapacity - 1));
    EXPECT_STREQ(CInvalidArgException(nullptr).what(), "");
}

TEST(String, EqualityComparesTheText)
{
    EXPECT_EQ(CString(L"a"), CString(L"a"));
    EXPECT_NE(CString(L"a"), CString(L"A"));
    EXPECT_TRUE(CString() == static_cast<const wchar_t*>(nullptr));
    EXPECT_TRUE(L"a" == CString(L"a"));
}

struct FormatCase {
    double value;
    const wchar_t* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value;
}

class StringFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(StringFormat, FixedSixDecimals)
{
    CString s(L"previous content");
    s.Format(L"%f", GetParam().value);
    EXPECT_EQ(s, GetParam().expected);
}

// value, expected
const FormatCase kFormatCases[] = {
    {81.0, L"81.000000"},
    {36.462159326480772, L"36.462159"},
    {22.459157688218320, L"22.459158"},
    {9.869604378534024, L"9.869604"},
    {0.0, L"0.000000"},
    {-0.5, L"-0.500000"},
    {1234567.0, L"1234567.000000"}, // no digit grouping
};

INSTANTIATE_TEST_SUITE_P(Cases, StringFormat, testing::ValuesIn(kFormatCases));

TEST(String, FormatGrowsForLongResults)
{
    CString s;
    s.Format(L"%f", 1e300);
    EXPECT_EQ(s.GetLength(), 301 + 7);
    EXPECT_EQ(s.Find(L".000000"), 301);
}

TEST(String, FormatRejectsANullFormat)
{
    CString s(L"kept");
    try {
        s.Format(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const CInvalidArgException& failure) {
        EXPECT_STREQ(failure.what(), "CString::Format: null format");
    }
    EXPECT_EQ(s, L"kept");
}

struct FormatConversionCase {
    const char* name;
    std::function<void(CString&)> format;
    const wchar_t* expected;
};

class StringFormatConversion : public testing::TestWithParam<FormatConversionCase> {};

TEST_P(StringFormatConversion, WritesWhatPrintfWrites)
{
    CString s(L"previous content");
    GetParam().format(s);
    EXPECT_EQ(s.View(), std::wstring_view(GetParam().expected));
}

// name, the call, what it writes
INSTANTIATE_TEST_SUITE_P(Cases, StringFormatConversion,
    testing::Values(
        FormatConversionCase{"Empty", [](CString& s) { s.Format(L""); }, L""},
        FormatConversionCase{"Literal", [](CString& s) { s.Format(L"100%% sure"); }, L"100% sure"},
        FormatConversionCase{"Integers", [](CString& s) { s.Format(L"%d|%5d|%-5d|%05d|%+d|% d", 42, 42, 42, 42, 42, 42); },
                             L"42|   42|42   |00042|+42| 42"},
        FormatConversionCase{"Unsigned", [](CString& s) { s.Format(L"%u %x %#X %o %#o", 4294967295U, 255U, 255U, 8U, 8U); },
                             L"4294967295 ff 0XFF 10 010"},
        FormatConversionCase{"Lengths", [](CString& s) { s.Format(L"%hd %ld %lld %llu", 70000, -5L, LLONG_MIN, ULLONG_MAX); },
                             L"4464 -5 -9223372036854775808 18446744073709551615"},
        FormatConversionCase{"IntegerPrecision", [](CString& s) { s.Format(L"%.5d|%8.3d|%.0d", 42, -7, 0); },
                             L"00042|    -007|"},
        FormatConversionCase{"StarWidthAndPrecision", [](CString& s) { s.Format(L"%*d|%*d|%.*f|%.*f", 4, 1, -4, 1, 2, 0.5, -1, 0.5); },
                             L"   1|1   |0.50|0.500000"},
        FormatConversionCase{"Floating", [](CString& s) { s.Format(L"%10.3f|%-8.2f|%g|%.f|%#.0f", 3.14159, 0.5, 0.0001, 2.4, 2.0); },
                             L"     3.142|0.50    |0.0001|2|2."},
        FormatConversionCase{"Text", [](CString& s) { s.Format(L"[%ls|%8ls|%-4ls|%.3ls]", L"Birth", L"day", L"ab", L"Birthday"); },
                             L"[Birth|     day|ab  |Bir]"},
        FormatConversionCase{"Character", [](CString& s) { s.Format(L"%c%lc", 'x', static_cast<std::wint_t>(L'y')); }, L"xy"}),
    [](const testing::TestParamInfo<FormatConversionCase>& param) { return param.param.name; });

TEST(String, FormatTakesAWidthUpToTheCap)
{
    CString s;
    s.Format(L"%*d", static_cast<int>(CString::kLongestFormatResult), 7);
    EXPECT_EQ(static_cast<std::size_t>(s.GetLength()), CString::kLongestFormatResult);
    EXPECT_EQ(s.Find(L"7"), s.GetLength() - 1);
}

struct RefusedFormatCase {
    const char* name;
    std::function<void(CString&)> format;
    const char* message;
};

class StringFormatRefused : public testing::TestWithParam<RefusedFormatCase> {};

// Refused before the buffer is made: nothing allocated, whatever the width.
TEST_P(StringFormatRefused, ThrowsAtOnceAndKeepsTheContent)
{
    CString s(L"kept");
    AllocationWindow window;
    try {
        GetParam().format(s);
        ADD_FAILURE() << "no exception";
    } catch (const CInvalidArgException& failure) {
        EXPECT_STREQ(failure.what(), GetParam().message);
    }
    EXPECT_EQ(window.Allocations(), 0);
    EXPECT_EQ(s, L"kept");
}

constexpr const char* kCannotExpand = "CString::Format: the format cannot be expanded";
constexpr const char* kWidthTooLong = "CString::Format: width or precision over 16777215";
constexpr const char* kResultTooLong = "CString::Format: result over 16777215 characters";

// name, the call, the message
INSTANTIATE_TEST_SUITE_P(Cases, StringFormatRefused,
    testing::Values(
        RefusedFormatCase{"StarWidth", [](CString& s) { s.Format(L"%*d", INT_MAX, 1); }, kWidthTooLong},
        RefusedFormatCase{"StarWidthOverCap", [](CString& s) { s.Format(L"%*d", 1 << 28, 1); }, kWidthTooLong},
        RefusedFormatCase{"NegativeStarWidth", [](CString& s) { s.Format(L"%*d", INT_MIN, 1); }, kWidthTooLong},
        RefusedFormatCase{"DigitWidth", [](CString& s) { s.Format(L"%99999999999999999999d", 1); }, kWidthTooLong},
        RefusedFormatCase{"StarPrecision", [](CString& s) { s.Format(L"%.*f", INT_MAX, 1.0); }, kWidthTooLong},
        RefusedFormatCase{"DigitPrecision", [](CString& s) { s.Format(L"%.16777216f", 1.0); }, kWidthTooLong},
        RefusedFormatCase{"WidthsTogether", [](CString& s) { s.Format(L"%16777215d%d", 1, 2); }, kResultTooLong},
        RefusedFormatCase{"LoneSign", [](CString& s) { s.Format(L"%"); }, kCannotExpand},
        RefusedFormatCase{"SignAtTheEnd", [](CString& s) { s.Format(L"Birth%"); }, kCannotExpand},
        RefusedFormatCase{"SignAfterWidth", [](CString& s) { s.Format(L"%5"); }, kCannotExpand},
        RefusedFormatCase{"WrittenCount", [](CString& s) { int count = 0; s.Format(L"ab%n", &count); }, kCannotExpand},
        RefusedFormatCase{"Position", [](CString& s) { s.Format(L"%1$d", 1); }, kCannotExpand},
        RefusedFormatCase{"UnknownConversion", [](CString& s) { s.Format(L"%q", 1); }, kCannotExpand},
        RefusedFormatCase{"FlagWithPercent", [](CString& s) { s.Format(L"%5%"); }, kCannotExpand},
        RefusedFormatCase{"PrecisionOfACharacter", [](CString& s) { s.Format(L"%.2c", 'x'); }, kCannotExpand}),
    [](const testing::TestParamInfo<RefusedFormatCase>& param) { return param.param.name; });

#ifndef _WIN32
// Sets LC_NUMERIC to a locale with a decimal comma while it lives; Name() is
// null when none is installed.
class CommaLocale {
public:
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                m_name = name;
                return;
            }
        }
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    const char* Name() const { return m_name; }

private:
    const char* m_name = nullptr;
};

TEST(String, FormatUsesAFullStopWhateverTheLocale)
{
    const CommaLocale locale;
    if (locale.Name() == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    CString s;
    s.Format(L"%f %.1e %g %La %d", 2.5, 2.5, 2.5, 2.5L, 1234567);
    EXPECT_EQ(s.View(), std::wstring_view(L"2.500000 2.5e+00 2.5 0xap-2 1234567")) << "under " << locale.Name();
}

TEST(String, FormatUnderACommaLocaleFailsCleanlyAtEveryAllocation)
{
    const CommaLocale locale;
    if (locale.Name() == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const long allocations = FailEachAllocation([](long failing) {
        CString s(L"kept");
        try {
            s.Format(L"%f|%ls", 1.5, L"x");
        } catch (const CMemoryException&) {
            EXPECT_EQ(s, L"kept") << "allocation " << failing;
            throw;
        }
        EXPECT_EQ(s, L"1.500000|x");
    });
    EXPECT_GT(allocations, 0) << "Format allocates its buffer";
}

// The C library's own heap: a locale made per call would grow it (with
// LOCPATH set, as for these tests) or cost a make and a free each time.
TEST(String, FormatUnderACommaLocaleKeepsNoGarbage)
{
    const CommaLocale locale;
    if (locale.Name() == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    CString s;
    s.Format(L"%f", 1.5);
    const std::size_t before = mallinfo2().uordblks;
    for (int call = 0; call < 20000; ++call) {
        s.Format(L"%f", 1.5);
    }
    const std::size_t after = mallinfo2().uordblks;
    EXPECT_LE(after, before + 4096) << "heap in use grew from " << before << " to " << after;
    EXPECT_EQ(s, L"1.500000");
}

TEST(String, FormatRefusesNarrowTextThatDoesNotConvert)
{
    CString s(L"kept");
    EXPECT_THROW(s.Format(L"%s", "ab\xff"), CInvalidArgException);
    EXPECT_EQ(s, L"kept");
    s.Format(L"%s|%.1s|%s", "ab", "xyz", static_cast<const char*>(nullptr));
    EXPECT_EQ(s, L"ab|x|(null)");
}

// Eight-bit text converts from the C library's multibyte encoding, whole or
// not at all: an invalid sequence anywhere gives an empty string.
TEST(String, EightBitTextConvertsWholeOrGivesEmpty)
{
    const char* previous = std::setlocale(LC_CTYPE, nullptr);
    const std::string kept = previous == nullptr ? "C" : previous;
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
        GTEST_SKIP() << "no C.UTF-8 locale";
    }
    const CString valid("Birth \xc3\xa9\xe2\x82\xac");
    const CString invalidInside("Birth\xff" "day");
    const CString truncated("Birth\xc3");
    std::setlocale(LC_CTYPE, kept.c_str());
    EXPECT_EQ(valid, L"Birth \u00e9\u20ac");
    EXPECT_TRUE(invalidInside.IsEmpty());
    EXPECT_TRUE(truncated.IsEmpty());
}
#endif

TEST(String, Utf8OfWideText)
{
    EXPECT_EQ(ToUtf8(L"Birth\r\n"), "Birth\r\n");
    EXPECT_EQ(ToUtf8(L"\u00e9\u20ac"), "\xc3\xa9\xe2\x82\xac");
    EXPECT_EQ(ToUtf8(L"\U0001F600"), "\xf0\x9f\x98\x80");
    EXPECT_EQ(ToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xef\xbf\xbd");
}

} // namespace
