// Section 1: the contains operator written by hand.
#include "report/DemonstrationReport.h"
#include "report/ReportText.h"

#include "operators/ContainsHardWay.h"

// Reads dwa only in the last two lines and leaves the text "Happy Birthday" in s; the next section
// assigns s anew and does not depend on it.
void AppendHardWaySection(CString& report, CDWordArray& dwa, CString& s)
{
    report += kBanner;
    report += L"Test the operator written the hard way\r\n";
    report += kBanner;

    AppendResultLine(report, L"\"Happy Birthday\" CONTAINS \"Birth\" = ", L"Happy Birthday" CONTAINS_HARDWAY L"Birth");
    s = L"Happy Birthday";
    // The temporary CString on the right lives until the whole call ends, so its text outlasts the
    // evaluation of the operator.
    AppendResultLine(report, L"\"Happy Birthday\" CONTAINS CString(\"Birth\") = ", s CONTAINS_HARDWAY CString("Birth"));
    // The integer lines keep a literal on the left, because the hand-written operator has no pair
    // of CString and int.
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 2 = ", L"Happy 21st Birthday" CONTAINS_HARDWAY 2);
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 21 = ", L"Happy 21st Birthday" CONTAINS_HARDWAY 21);
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 1234567890 = ",
                     L"Happy 21st Birthday" CONTAINS_HARDWAY 1234567890);
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS \"foo\" = ",
                     L"Happy 21st Birthday" CONTAINS_HARDWAY L"foo");
    // The label spells the elements out by hand and has to be changed together with kReportArray.
    // 8 is the sixth element; 9 lies between 8 and 13 and is absent.
    AppendResultLine(report, L"array(1,1,2,3,5,8,13,21) CONTAINS 8 = ", dwa CONTAINS_HARDWAY 8);
    AppendResultLine(report, L"array(1,1,2,3,5,8,13,21) CONTAINS 9 = ", dwa CONTAINS_HARDWAY 9);
}
