/*
 * Fills the array once and appends the three sections in their fixed order, with an empty line
 * between them.
 */
#include "report/DemonstrationReport.h"

#include "report/ReportText.h"

void AppendDemonstrationReport(CString& report)
{
    CDWordArray dwa;
    for (DWORD value : kReportArray) {
        dwa.Add(value);
    }
    CString s;

    AppendHardWaySection(report, dwa, s);
    report += kLineEnd;
    AppendEasyWaySection(report, s);
    report += kLineEnd;
    AppendTypeMisuseSection(report, dwa, s);
}
