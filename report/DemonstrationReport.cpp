#include "report/DemonstrationReport.h"

#include "report/ReportText.h"

void AppendDemonstrationReport(CString& report)
{
    CDWordArray dwa;
    for (DWORD value : {1u, 1u, 2u, 3u, 5u, 8u, 13u, 21u}) {
        dwa.Add(value);
    }
    CString s;

    AppendHardWaySection(report, dwa, s);
    report += kLineEnd;
    AppendEasyWaySection(report, s);
    report += kLineEnd;
    AppendTypeMisuseSection(report, dwa, s);
}
