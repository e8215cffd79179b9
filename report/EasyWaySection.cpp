// Section 2: the contains and pow operators that the declaration facility
// produces.
#include "report/DemonstrationReport.h"
#include "report/ReportText.h"

#include "operators/Contains.h"
#include "operators/Pow.h"

// Appends a banner, six lines for CONTAINS and three for POW to report, evaluating each expression
// in place. The caller's s is first the left operand of one CONTAINS line and later the buffer for
// each formatted number, so whatever it held before is lost. The labels are separate literals, so
// an expression and its label must be changed together.
void AppendEasyWaySection(CString& report, CString& s)
{
    report += kBanner;
    report += L"Test the easy way\r\n";
    report += kBanner;

    report += L"\"Happy Birthday\" CONTAINS \"Birth\" = ";
    report += ResultWord(L"Happy Birthday" CONTAINS L"Birth");
    report += kLineEnd;

    s = L"Happy Birthday";
    report += L"\"Happy Birthday\" CONTAINS CString(\"Birth\") = ";
    report += ResultWord(s CONTAINS CString("Birth"));
    report += kLineEnd;

    report += L"\"Happy 21st Birthday\" CONTAINS 2 = ";
    report += ResultWord(L"Happy 21st Birthday" CONTAINS 2);
    report += kLineEnd;

    report += L"\"Happy 21st Birthday\" CONTAINS 21 = ";
    report += ResultWord(L"Happy 21st Birthday" CONTAINS 21);
    report += kLineEnd;

    report += L"\"Happy 21st Birthday\" CONTAINS 1234567890 = ";
    report += ResultWord(L"Happy 21st Birthday" CONTAINS 1234567890);
    report += kLineEnd;

    report += L"\"Happy 21st Birthday\" CONTAINS \"foo\" = ";
    report += ResultWord(L"Happy 21st Birthday" CONTAINS L"foo");
    report += kLineEnd;

    report += L"3 pow 4 = ";
    // Format reads its variadic argument as a double without checking it. POW gives a double even
    // for two int operands, so a result of 81 is written as 81.000000.
    s.Format(L"%f", 3 POW 4);
    report += s;
    report += kLineEnd;

    report += L"3.14159265 pow 3.14159265 = ";
    s.Format(L"%f", 3.14159265 POW 3.14159265);
    report += s;
    report += kLineEnd;

    report += L"3.14159265 pow 2.71828183 = ";
    s.Format(L"%f", 3.14159265 POW 2.71828183);
    report += s;
    report += kLineEnd;
}
