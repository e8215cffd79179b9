#include "platform/InvalidArgException.h"
#include "platform/MemoryException.h"
#include "platform/String.h"

#include "tests/support/CommaLocale.h"
#include "tests/support/CountingAllocator.h"
#include "tests/support/FailEachAllocation.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <malloc.h>
#endif

namespace {

// Both text and sub may be null; expected is an index into text, or -1 when there is no match.
struct FindCase {
    const wchar_t* text;
    const wchar_t* sub;
    int start;
    int expected;
};

// PrintToString quotes the wide text and copes with null, whereas a narrow stream does not print
// wide pointers as text.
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
    {L"Happy Birthday", L"birth", 0, -1}, // case-sensitive
    {L"Happy Birthday", L"Happy", 1, -1}, // before start
    {L"abcabc", L"bc", 2, 4},             // first at or after start
    {L"abc", L"abc", 0, 0},
    {L"abc", L"abcd", 0, -1},
    {L"abc", L"c", 3, -1},
    {L"abc", L"", 0, 0}, // empty sub is found at start
    {L"abc", L"", 2, 2},
    {L"abc", L"", 3, 3},      // start may equal the length
    {L"abc", L"", 4, -1},     // but not exceed it
    {L"abc", L"a", -1, -1},   // negative start
    {L"abc", nullptr, 0, -1}, // null sub
    {L"", L"", 0, 0},
    {L"", L"a", 0, -1},
    {nullptr, L"", 0, 0}, // null text is empty
};

INSTANTIATE_TEST_SUITE_P(Cases, StringFind, testing::ValuesIn(kFindCases));

TEST(String, ConstructionGivesTheTextOrEmpty)
{
    EXPECT_TRUE(CString().IsEmpty());
    // The casts choose between the wide and the eight-bit constructor; each must take null as
    // empty text.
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
    // Appending null adds nothing, as the next comparison shows.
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
    // Changing the source after the copy shows that the two do not share their text.
    original += L"!";
    EXPECT_EQ(copy, L"Happy Birthday");

    CString assigned(L"a text longer than the one assigned to it");
    assigned = copy;
    EXPECT_EQ(assigned, L"Happy Birthday");
    // The string has just held 14 characters, so this covers assigning a longer text after a
    // shorter one.
    assigned = CString(L"a text longer than the one that it held before");
    EXPECT_EQ(assigned, L"a text longer than the one that it held before");
    const CString& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned, L"a text longer than the one that it held before");
    // The source pointer lies in the string's own text, two characters in, past "a ". The
    // assignment must not destroy that text before reading it.
    assigned = static_cast<const wchar_t*>(assigned) + 2; // text from inside itself
    EXPECT_EQ(assigned, L"text longer than the one that it held before");

    CString moved(std::move(original));
    EXPECT_EQ(moved, L"Happy Birthday!");
    // cppcheck-suppress accessMoved
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move): a moved-from string is empty
    EXPECT_TRUE(original.IsEmpty() && *static_cast<const wchar_t*>(original) == L'\0');
    // A moved-from string is not only empty but can be assigned to again.
    original = L"usable again";
    EXPECT_EQ(original, L"usable again");
}

TEST(String, ManyAppendsKeepEveryCharacter)
{
    CString built;
    std::wstring expected;
    for (int i = 0; i < 1000; ++i) {
        // Pieces of two and three characters alternate, so the length reaches 500 * 2 + 500 * 3 =
        // 2500 by uneven steps, with std::wstring as the reference.
        const wchar_t* piece = i % 2 == 0 ? L"ab" : L"cde";
        built += piece;
        expected += piece;
    }
    EXPECT_EQ(built.GetLength(), static_cast<int>(expected.size()));
    EXPECT_EQ(built.View(), expected);
    // The index equal to the length must hold the terminator, also after repeated growth.
    EXPECT_EQ(static_cast<const wchar_t*>(built)[expected.size()], L'\0');
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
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

    // What the failure left is a string like any other: the same change,
    // now allowed, allocates as it would have (no capacity of the failed
    // buffer kept) and gives the same text.
    CString untouched(L"kept");
    GetParam().change(untouched);
    const AllocationWindow retry;
    GetParam().change(s);
    EXPECT_EQ(s, untouched);
    EXPECT_GT(retry.Allocations(), 0) << "a capacity was kept without its buffer";
}

// name, a change that must allocate
INSTANTIATE_TEST_SUITE_P(
    Cases, StringFailedAllocation,
    testing::Values(FailedAllocationCase{"Append", [](CString& s) { s += L" and a longer text"; }},
                    FailedAllocationCase{"AppendItself", [](CString& s) { s += s; }},
                    FailedAllocationCase{"Assign", [](CString& s) { s = L"a text longer than kept"; }},
                    FailedAllocationCase{"CopyAssign", [](CString& s) { s = CString(L"a text longer than kept"); }},
                    FailedAllocationCase{"Format", [](CString& s) { s.Format(L"%f", 1e300); }}),
    [](const testing::TestParamInfo<FailedAllocationCase>& param) { return param.param.name; });

TEST(String, LayerExceptionsAreNotTheStandardLibrarys)
{
    static_assert(std::is_base_of_v<std::exception, CInvalidArgException>);
    // A handler for std::logic_error must not catch the layer's exception, though one for
    // std::exception does.
    static_assert(!std::is_base_of_v<std::logic_error, CInvalidArgException>);
    const std::string longMessage(200, 'x');
    const CInvalidArgException shortened(longMessage.c_str());
    // A message that is too long is cut rather than refused, and one place of the capacity stays
    // with the terminator.
    EXPECT_EQ(std::string(shortened.what()), longMessage.substr(0, CInvalidArgException::kCapacity - 1));
    EXPECT_STREQ(CInvalidArgException(nullptr).what(), "");
}

TEST(String, EqualityComparesTheText)
{
    EXPECT_EQ(CString(L"a"), CString(L"a"));
    EXPECT_NE(CString(L"a"), CString(L"A"));
    // Null compares equal to an empty string, in line with construction from null.
    EXPECT_TRUE(CString() == static_cast<const wchar_t*>(nullptr));
    EXPECT_TRUE(L"a" == CString(L"a"));
}

struct FormatCase {
    double value;
    const wchar_t* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.value);
}

class StringFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(StringFormat, FixedSixDecimals)
{
    CString s(L"previous content");
    s.Format(L"%f", GetParam().value);
    EXPECT_EQ(s.View(), std::wstring_view(GetParam().expected));
}

// value, expected
const FormatCase kFormatCases[] = {
    {81.0, L"81.000000"},
    {36.462159326480772, L"36.462159"},
    {22.459157688218320, L"22.459158"},
    {9.869604378534024, L"9.869604"},
    {0.0, L"0.000000"},
    {-0.0, L"-0.000000"},
    {-0.5, L"-0.500000"},
    {-1e-9, L"-0.000000"},          // the sign of a value that rounds to zero
    {1234567.0, L"1234567.000000"}, // no digit grouping
    {0.0078125, L"0.007812"},       // exactly halfway: to even, down
    {0.0234375, L"0.023438"},       // exactly halfway: to even, up
    {2.5e-6, L"0.000003"},          // just above halfway, as the double lies
    {9.9999995, L"9.999999"},       // just below halfway, as the double lies
    {0.9999995, L"1.000000"},       // the carry makes a digit in front
    {5e-324, L"0.000000"},          // the smallest double
    {4503599627370495.5, L"4503599627370495.500000"},
    {1e22, L"10000000000000000000000.000000"},
    {std::numeric_limits<double>::infinity(), L"inf"},
    {-std::numeric_limits<double>::infinity(), L"-inf"},
    {std::numeric_limits<double>::quiet_NaN(), L"nan"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StringFormat, testing::ValuesIn(kFormatCases));

TEST(String, FormatWritesEveryDigitOfTheLargestDouble)
{
    CString s;
    s.Format(L"%f", std::numeric_limits<double>::max());
    EXPECT_EQ(s.GetLength(), 309 + 7);
    EXPECT_EQ(s.Find(L"17976931348623157081452742373170435679807056752584"), 0);
    EXPECT_EQ(s.Find(L"858368.000000"), 309 - 6);
}

// The buffer that Format leaves is its result's: one allocation of that
// size, and the one that the string held before is given back.
TEST(String, FormatKeepsOnlyWhatItsResultNeeds)
{
    CString s(L"a text much longer than the number that replaces it");
    std::vector<AllocationEvent> events;
    {
        const AllocationTrace trace;
        s.Format(L"%f", 1.5);
        events = trace.Events();
    }
    EXPECT_EQ(s, L"1.500000");
    ASSERT_EQ(events.size(), 2U) << TraceText(events);
    EXPECT_TRUE(events[0].allocation);
    EXPECT_EQ(events[0].size, (8 + 1) * sizeof(wchar_t)) << TraceText(events);
    EXPECT_FALSE(events[1].allocation) << TraceText(events);
}

class StringFormatRefused : public testing::TestWithParam<const wchar_t*> {};

// Refused before anything is allocated, whatever the format asks for.
TEST_P(StringFormatRefused, ThrowsAtOnceAndKeepsTheContent)
{
    CString s(L"kept");
    AllocationWindow window;
    try {
        s.Format(GetParam(), 1.5);
        ADD_FAILURE() << "no exception";
    } catch (const CInvalidArgException& failure) {
        EXPECT_STREQ(failure.what(), "CString::Format: takes only \"%f\" and a double");
    }
    EXPECT_EQ(window.Allocations(), 0);
    EXPECT_EQ(s, L"kept");
}

// Every format but "%f": near ones, standard ones, none.
INSTANTIATE_TEST_SUITE_P(Cases, StringFormatRefused,
                         testing::Values(nullptr, L"", L"%", L"f", L"%F", L"%lf", L"%Lf", L"%.6f", L"%6f", L"%d",
                                         L"%f%f", L" %f", L"%f ", L"%%f", L"%f\r\n"));

TEST_F(UnderACommaLocale, FormatUsesAFullStop)
{
    CString s;
    s.Format(L"%f", 2.5);
    EXPECT_EQ(s.View(), std::wstring_view(L"2.500000")) << "under " << m_locale.Name();
}

TEST_F(UnderACommaLocale, FormatFailsCleanlyAtEveryAllocation)
{
    const long allocations = FailEachAllocation([](long failing) {
        CString s(L"kept");
        try {
            s.Format(L"%f", 1.5);
        } catch (const CMemoryException&) {
            EXPECT_EQ(s, L"kept") << "allocation " << failing;
            throw;
        }
        EXPECT_EQ(s, L"1.500000");
    });
    EXPECT_GT(allocations, 0) << "Format allocates its buffer";
}

#ifndef _WIN32
// Nothing of a call stays on the heap, the C library's included (a locale
// made per call would grow it, with LOCPATH set as for these tests).
TEST_F(UnderACommaLocale, FormatKeepsNoGarbage)
{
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
    const CString invalidInside("Birth\xff"
                                "day");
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
    // Where wchar_t has 16 bits this literal is a surrogate pair, which must become one sequence
    // of four bytes and not two of three.
    EXPECT_EQ(ToUtf8(L"\U0001F600"), "\xf0\x9f\x98\x80");
    // A lone surrogate has no valid UTF-8 form and becomes U+FFFD, the bytes ef bf bd. It is built
    // from a number because a literal may not name a surrogate.
    EXPECT_EQ(ToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xef\xbf\xbd");
}

} // namespace
