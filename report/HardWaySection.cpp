// Section 1: the contains operator written by hand.
#include "report/DemonstrationReport.h"
#include "report/ReportText.h"

#include "operators/ContainsHardWay.h"

// Appends a banner and eight result lines to report, six that search text and two that search dwa.
// The labels say CONTAINS although the expressions use CONTAINS_HARDWAY, so the six text labels
// read the same as those of AppendEasyWaySection. The old content of s is overwritten.
void AppendHardWaySection(CString& report, CDWordArray& dwa, CString& s)
{
    report += kBanner;
    report += L"Test the operator written the hard way\r\n";
    report += kBanner;

    report += L"\"Happy Birthday\" CONTAINS \"Birth\" = ";
    report += ResultWord(L"Happy Birthday" CONTAINS_HARDWAY L"Birth");
    report += kLineEnd;

    s = L"Happy Birthday";
    report += L"\"Happy Birthday\" CONTAINS CString(\"Birth\") = ";
    report += ResultWord(s CONTAINS_HARDWAY CString("Birth"));
    report += kLineEnd;

    report += L"\"Happy 21st Birthday\" CONTAINS 2 = ";
    report += ResultWord(L"Happy 21st Birthday" CONTAINS_HARDWAY 2);
    report += kLineEnd;

    report += L"\"Happy 21st Birthday\" CONTAINS 21 = ";
    report += ResultWord(L"Happy 21st Birthday" CONTAINS_HARDWAY 21);
    report += kLineEnd;

    report += L"\"Happy 21st Birthday\" CONTAINS 1234567890 = ";
    report += ResultWord(L"Happy 21st Birthday" CONTAINS_HARDWAY 1234567890);
    report += kLineEnd;

    report += L"\"Happy 21st Birthday\" CONTAINS \"foo\" = ";
    report += ResultWord(L"Happy 21st Birthday" CONTAINS_HARDWAY L"foo");
    report += kLineEnd;

    // This label and the next spell out the elements of kReportArray, so a change to that array
    // needs one here too. 8 is its sixth element, while 9 falls between 8 and 13 and is absent.
    report += L"array(1,1,2,3,5,8,13,21) CONTAINS 8 = ";
    report += ResultWord(dwa CONTAINS_HARDWAY 8);
    report += kLineEnd;

    report += L"array(1,1,2,3,5,8,13,21) CONTAINS 9 = ";
    report += ResultWord(dwa CONTAINS_HARDWAY 9);
    report += kLineEnd;
}
