// The report as text, against the fixture of the expected report.
#include "tests/support/ReportFixture.h"

#include "report/DemonstrationReport.h"

#include "tests/support/TestArrays.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Expected()
{
    // The fixture is ASCII, so its bytes are its code units.
    return std::wstring(kReportFixture.begin(), kReportFixture.end());
}

std::wstring Report(const wchar_t* before = L"")
{
    CString report(before);
    AppendDemonstrationReport(report);
    return std::wstring(report.View());
}

// Counts occurrences that do not overlap, as the search goes on behind each hit. piece must not be
// empty, or the search would find the same place for ever.
long Count(const std::wstring& text, const std::wstring& piece)
{
    long count = 0;
    for (auto at = text.find(piece); at != std::wstring::npos; at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

TEST(Report, MatchesTheFixtureCodeUnitForCodeUnit)
{
    const std::wstring report = Report();
    EXPECT_EQ(report, Expected());
    EXPECT_EQ(report.size(), 1418u);
    // Equal counts of CR LF, CR and LF leave no room for a CR or LF on its own. With no line end
    // after the last line, 36 of them make 37 lines, the highest line number in kSectionCases.
    EXPECT_EQ(Count(report, L"\r\n"), 36);
    EXPECT_EQ(Count(report, L"\r"), 36) << "every CR belongs to a line end";
    EXPECT_EQ(Count(report, L"\n"), 36);
    EXPECT_EQ(Count(report, L"**************************************\r\n"), 6);
    EXPECT_EQ(report.front(), L'*');
    // 29 is the length of the expected last line, so the comparison covers exactly the end of the
    // text.
    EXPECT_EQ(report.substr(report.size() - 29), L"3.14159265 squared = 9.869604") << "no line end after the last line";
}

TEST(Report, EveryCharacterIsPrintableAsciiOrALineEnd)
{
    for (wchar_t c : Report()) {
        EXPECT_TRUE((c >= 32 && c <= 126) || c == L'\r' || c == L'\n') << static_cast<int>(c);
    }
}

TEST(Report, AppendsBehindExistingText)
{
    EXPECT_EQ(Report(L"kept\r\n"), L"kept\r\n" + Expected());
}

// Lines first to last of text (counted from 1), with their line ends but for
// the very last line.
std::wstring Lines(const std::wstring& text, int first, int last)
{
    std::size_t begin = 0;
    for (int line = 1; line < first; ++line) {
        // first must not lie beyond the last line: a find that fails gives npos, and npos + 2
        // wraps round to 1.
        begin = text.find(L"\r\n", begin) + 2;
    }
    std::size_t end = begin;
    for (int line = first; line <= last && end != std::wstring::npos; ++line) {
        end = text.find(L"\r\n", end);
        end = end == std::wstring::npos ? end : end + 2;
    }
    return text.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin);
}

struct SectionCase {
    const char* name;
    void (*append)(CString& report, CDWordArray& dwa, CString& s);
    int firstLine;
    int lastLine;
    const wchar_t* scratchAfterwards;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const SectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportSection : public testing::TestWithParam<SectionCase> {};

TEST_P(ReportSection, AppendedAloneGivesItsOwnLines)
{
    const SectionCase& c = GetParam();
    CDWordArray dwa = Fibonacci();
    // The scratch string starts with text that no case expects afterwards, so the check of s shows
    // that the section set it.
    CString s(L"left over");
    CString report(L"kept");
    c.append(report, dwa, s);

    EXPECT_EQ(std::wstring(report.View()), L"kept" + Lines(Expected(), c.firstLine, c.lastLine));
    EXPECT_EQ(s, c.scratchAfterwards);
    EXPECT_EQ(dwa.GetSize(), 8) << "the array is only read";
}

// section, first and last line of the report, s afterwards
const SectionCase kSectionCases[] = {
    {"HardWay", AppendHardWaySection, 1, 11, L"Happy Birthday"},
    {"EasyWay", [](CString& report, CDWordArray&, CString& s) { AppendEasyWaySection(report, s); }, 13, 24,
     L"22.459158"},
    {"TypeMisuse", AppendTypeMisuseSection, 26, 37, L"9.869604"},
};

INSTANTIATE_TEST_SUITE_P(Sections, ReportSection, testing::ValuesIn(kSectionCases),
                         [](const testing::TestParamInfo<SectionCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(Report, EmptyLinesAreTheirLineEndAlone)
{
    const std::wstring report = Report();
    for (int line : {12, 25, 34}) {
        EXPECT_EQ(Lines(report, line, line), L"\r\n") << "line " << line;
    }
    EXPECT_EQ(Lines(report, 33, 33), L"array(1,1,2,3,5,8,13,21) CONTAINS 2.71828183 = true\r\n")
        << "the label keeps the floating text; the value compared is 2";
}

} // namespace
