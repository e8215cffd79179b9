// Out of memory at every allocation that building the report makes: the
// exception reaches the caller, nothing stays allocated, and the report string
// holds its earlier text followed by a leading part of the report that ends
// where a piece of it ends.
#include "tests/support/FailEachAllocation.h"

#include "platform/MemoryException.h"
#include "report/DemonstrationReport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Longer than any small-string buffer, so that it lives on the heap and every
// growth of the report moves it.
constexpr std::wstring_view kTextInFront = L"Text in front of the report, kept as it is\r\n";

bool EndsWith(std::wstring_view text, std::wstring_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Whether a piece of the report ends at position end of text: a line end, a
// label (up to its " = "), or a result in front of its line end.
bool EndsAPiece(std::wstring_view text, std::size_t end)
{
    const std::wstring_view before = text.substr(0, end);
    if (end == kTextInFront.size() || EndsWith(before, L"\r\n") || EndsWith(before, L" = ")) {
        return true;
    }
    const bool beforeALineEnd = end == text.size() || text.substr(end).starts_with(L"\r\n");
    const bool afterAResult =
        EndsWith(before, L"true") || EndsWith(before, L"false") || (before.back() >= L'0' && before.back() <= L'9');
    return beforeALineEnd && afterAResult;
}

TEST(ReportFaultInjection, EachFailedAllocationLeavesTheEarlierTextAndTheReportUpToAPiece)
{
    CString built(kTextInFront.data());
    AppendDemonstrationReport(built);
    const std::wstring complete(built.View());
    ASSERT_TRUE(complete.starts_with(kTextInFront));

    // By the length of what a failure left, filled in without allocating
    // while allocations are counted.
    std::vector<bool> stoppedAt(complete.size() + 1, false);
    const long allocations = FailEachAllocation([&](long failing) {
        CString report(kTextInFront.data());
        try {
            AppendDemonstrationReport(report);
        } catch (const CMemoryException&) {
            const std::wstring_view left = report.View();
            EXPECT_GE(left.size(), kTextInFront.size()) << "allocation " << failing << ": the text in front was cut";
            EXPECT_EQ(left, std::wstring_view(complete).substr(0, left.size())) << "allocation " << failing;
            if (left.size() <= complete.size()) {
                EXPECT_TRUE(EndsAPiece(complete, left.size())) << "allocation " << failing << " left half a piece";
                stoppedAt[left.size()] = true;
            }
            throw;
        }
        EXPECT_EQ(report.View(), complete) << "the report differs once nothing fails";
    });
    ASSERT_GT(allocations, 0);
    RecordProperty("allocations", static_cast<int>(allocations));

    // Each label is appended before its expression is evaluated, so a
    // carrier that cannot be made stops the report behind the label. (The
    // last line's postfix operator has no carrier.)
    const std::size_t lastLine = complete.rfind(L"\r\n");
    for (std::size_t label = complete.find(L" = "); label < lastLine; label = complete.find(L" = ", label + 1)) {
        const std::size_t lineBegin = complete.rfind(L"\r\n", label) + 2;
        EXPECT_TRUE(stoppedAt[label + 3])
            << "no failure stops the report behind the label of \""
            << testing::PrintToString(complete.substr(lineBegin, label + 3 - lineBegin)) << "\"";
    }
}

} // namespace
