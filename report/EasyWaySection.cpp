// Section 2: the contains and pow operators that the declaration facility
// produces.
#include "report/DemonstrationReport.h"
#include "report/ReportText.h"

#include "operators/Contains.h"
#include "operators/Pow.h"

// Needs nothing from s on entry, since it assigns the text before reading it, and leaves the last
// formatted number there. The last line keeps its line end, so the one that the caller adds makes
// an empty line.
void AppendEasyWaySection(CString& report, CString& s)
{
    report += kBanner;
    report += L"Test the easy way\r\n";
    report += kBanner;

    AppendResultLine(report, L"\"Happy Birthday\" CONTAINS \"Birth\" = ", L"Happy Birthday" CONTAINS L"Birth");
    // The left operand becomes a CString variable here, which selects another declared pair than
    // the literal does.
    s = L"Happy Birthday";
    AppendResultLine(report, L"\"Happy Birthday\" CONTAINS CString(\"Birth\") = ", s CONTAINS CString("Birth"));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 2 = ", L"Happy 21st Birthday" CONTAINS 2);
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 21 = ", L"Happy 21st Birthday" CONTAINS 21);
    // 1234567890 still fits a 32-bit int, so it takes the same pair as 2 and 21.
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 1234567890 = ",
                     L"Happy 21st Birthday" CONTAINS 1234567890);
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS \"foo\" = ", L"Happy 21st Birthday" CONTAINS L"foo");
    // Each number line overwrites s, so the CONTAINS line that reads s has to come before these.
    // The integers convert to double, and the result is written as 81.000000.
    AppendNumberLine(report, s, L"3 pow 4 = ", 3 POW 4);
    AppendNumberLine(report, s, L"3.14159265 pow 3.14159265 = ", 3.14159265 POW 3.14159265);
    AppendNumberLine(report, s, L"3.14159265 pow 2.71828183 = ", 3.14159265 POW 2.71828183);
}
