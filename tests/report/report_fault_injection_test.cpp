// Out of memory at every allocation that building the report makes: the
// exception reaches the caller, nothing stays allocated, and the report string
// holds its earlier text followed by a leading part of the report.
#include "tests/support/CountingAllocator.h"

#include "report/DemonstrationReport.h"
#include "platform/MemoryException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Longer than any small-string buffer, so that it lives on the heap and every
// growth of the report moves it.
constexpr const wchar_t* kTextInFront = L"Text in front of the report, kept as it is\r\n";

enum class Outcome { Completed, MemoryException, OtherException };

struct Attempt {
    Outcome outcome;
    long allocations;
    long live;
    std::wstring text;
};

// Builds the report behind kTextInFront, with allocation number failAt
// (counted from the call, 0 for none) failing. Nothing in here but the call
// allocates while the window counts.
Attempt BuildReport(long failAt)
{
    CString report(kTextInFront);
    Outcome outcome = Outcome::Completed;
    AllocationWindow window;
    {
        const ScopedAllocationFailure failure(failAt);
        try {
            AppendDemonstrationReport(report);
        } catch (const CMemoryException&) {
            outcome = Outcome::MemoryException;
        } catch (...) {
            outcome = Outcome::OtherException;
        }
    }
    const long allocations = window.Allocations();
    const long live = window.Live();
    return {outcome, allocations, live, std::wstring(report.View())};
}

TEST(ReportFaultInjection, EveryFailedAllocationReachesTheCallerAndLeavesNothingBehind)
{
    const Attempt complete = BuildReport(0);
    ASSERT_EQ(complete.outcome, Outcome::Completed);
    ASSERT_EQ(complete.live, 0);
    const std::wstring front(kTextInFront);
    ASSERT_EQ(complete.text.compare(0, front.size(), front), 0);
    const long count = complete.allocations;
    ASSERT_GT(count, 0);
    RecordProperty("allocations", static_cast<int>(count));

    for (long k = 1; k <= count; ++k) {
        const Attempt failed = BuildReport(k);
        SCOPED_TRACE("allocation " + std::to_string(k) + " of " + std::to_string(count) + " failed");
        EXPECT_EQ(failed.outcome, Outcome::MemoryException);
        EXPECT_EQ(failed.allocations, k - 1) << "the exception must come from the failed allocation";
        EXPECT_EQ(failed.live, 0) << "a carrier, string buffer or array element was not freed";
        // Appends only: the earlier text, then a leading part of the report.
        EXPECT_EQ(failed.text, complete.text.substr(0, failed.text.size()));
        EXPECT_EQ(failed.text.compare(0, front.size(), front), 0) << "the text in front was changed";
    }

    const Attempt beyond = BuildReport(count + 1);
    EXPECT_EQ(beyond.outcome, Outcome::Completed) << "the count of allocations is not stable";
    EXPECT_EQ(beyond.text, complete.text);
}

} // namespace
