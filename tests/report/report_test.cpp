// The report as text, against the fixture of the expected report.
#include "ReportFixture.h"

#include <DemonstrationReport.h>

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
    EXPECT_EQ(report.size(), 484u);
    EXPECT_EQ(Count(report, L"\r\n"), 12);
    EXPECT_EQ(Count(report, L"\r"), 12) << "every CR belongs to a line end";
    EXPECT_EQ(Count(report, L"\n"), 12);
    EXPECT_EQ(report.front(), L'*');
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

TEST(Report, HardWaySectionAloneIsLinesOneToEleven)
{
    CDWordArray dwa;
    for (DWORD value : {1u, 1u, 2u, 3u, 5u, 8u, 13u, 21u}) {
        dwa.Add(value);
    }
    CString s;
    CString report;
    AppendHardWaySection(report, dwa, s);

    const std::wstring expected = Expected();
    std::size_t end = 0;
    for (int line = 0; line < 11; ++line) {
        end = expected.find(L"\r\n", end) + 2;
    }
    EXPECT_EQ(std::wstring(report.View()), expected.substr(0, end));
    EXPECT_EQ(s, L"Happy Birthday");
    EXPECT_EQ(dwa.GetSize(), 8);
}

} // namespace
