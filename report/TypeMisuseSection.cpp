// Section 3: a type misuse that the report announces and shows, the array
// lines with the generated contains operator, and the squared operator.
#include "report/DemonstrationReport.h"
#include "report/ReportText.h"

#include "operators/Contains.h"
#include "operators/Squared.h"

void AppendTypeMisuseSection(CString& report, CDWordArray& dwa, CString& s)
{
    report += kBanner;
    for (const wchar_t* line : kTypeMisuseNotice) {
        // cppcheck-suppress useStlAlgorithm ; each line is one append, as it reads
        report += line;
    }
    report += kBanner;

#pragma GCC diagnostic push
    // The misuse that the notice announces: its warning must show in every
    // build, and must not fail it.
#pragma GCC diagnostic warning "-Wfloat-conversion"
#ifdef __clang__
#pragma clang diagnostic warning "-Wliteral-conversion"
#endif
    report += L"array(1,1,2,3,5,8,13,21) CONTAINS 2.71828183 = ";
    report += ResultWord(dwa CONTAINS 2.71828183); // NOLINT(bugprone-narrowing-conversions)
    report += kLineEnd;
#pragma GCC diagnostic pop

    report += kLineEnd;

    report += L"array(1,1,2,3,5,8,13,21) CONTAINS 8 = ";
    report += ResultWord(dwa CONTAINS 8);
    report += kLineEnd;

    report += L"array(1,1,2,3,5,8,13,21) CONTAINS 9 = ";
    report += ResultWord(dwa CONTAINS 9);
    report += kLineEnd;

    report += L"3.14159265 squared = ";
    s.Format(L"%f", 3.14159265 SQUARED);
    report += s;
}
