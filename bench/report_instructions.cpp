// report_instructions named|direct: builds the 37-line report, either with
// the named operators (AppendDemonstrationReport) or with the same appends
// and direct calls of the operator bodies, and checks that both give the same
// text. scripts/measure.sh counts the instructions of BuildNamed and
// BuildDirect under callgrind.
#include "operators/Contains.h"
#include "operators/ContainsHardWay.h"
#include "report/DemonstrationReport.h"
#include "platform/MemoryException.h"
#include "operators/Pow.h"
#include "report/ReportText.h"
#include "operators/Squared.h"

#include <cstdio>
#include <cstring>

namespace {

void AppendFixedLines(CString& report, const wchar_t* heading)
{
    report += kBanner;
    report += heading;
    report += kBanner;
}

// The generated text rows search a temporary string, as their nested
// evaluation does, with the string rows' bodies.
template <class Sought>
bool ContainsInString(const wchar_t* text, Sought sought)
{
    CString string(text);
    return _op_contains(string, sought);
}

// The report of AppendDemonstrationReport, line for line, without a token or
// a carrier anywhere.
void AppendDirectReport(CString& report)
{
    CDWordArray dwa;
    for (DWORD value : {1u, 1u, 2u, 3u, 5u, 8u, 13u, 21u}) {
        dwa.Add(value);
    }
    CString s;

    AppendFixedLines(report, L"Test the operator written the hard way\r\n");
    AppendResultLine(report, L"\"Happy Birthday\" CONTAINS \"Birth\" = ", containshardway(L"Happy Birthday", L"Birth"));
    s = L"Happy Birthday";
    AppendResultLine(report, L"\"Happy Birthday\" CONTAINS CString(\"Birth\") = ",
                     containshardway(s, CString("Birth")));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 2 = ", containshardway(L"Happy 21st Birthday", 2));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 21 = ", containshardway(L"Happy 21st Birthday", 21));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 1234567890 = ",
                     containshardway(L"Happy 21st Birthday", 1234567890));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS \"foo\" = ",
                     containshardway(L"Happy 21st Birthday", L"foo"));
    AppendResultLine(report, L"array(1,1,2,3,5,8,13,21) CONTAINS 8 = ", containshardway(dwa, 8));
    AppendResultLine(report, L"array(1,1,2,3,5,8,13,21) CONTAINS 9 = ", containshardway(dwa, 9));
    report += kLineEnd;

    AppendFixedLines(report, L"Test the easy way\r\n");
    AppendResultLine(report, L"\"Happy Birthday\" CONTAINS \"Birth\" = ",
                     ContainsInString(L"Happy Birthday", L"Birth"));
    s = L"Happy Birthday";
    AppendResultLine(report, L"\"Happy Birthday\" CONTAINS CString(\"Birth\") = ", _op_contains(s, CString("Birth")));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 2 = ", ContainsInString(L"Happy 21st Birthday", 2));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 21 = ", ContainsInString(L"Happy 21st Birthday", 21));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 1234567890 = ",
                     ContainsInString(L"Happy 21st Birthday", 1234567890));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS \"foo\" = ",
                     ContainsInString(L"Happy 21st Birthday", L"foo"));
    AppendNumberLine(report, s, L"3 pow 4 = ", _op_pow(3, 4));
    AppendNumberLine(report, s, L"3.14159265 pow 3.14159265 = ", _op_pow(3.14159265, 3.14159265));
    AppendNumberLine(report, s, L"3.14159265 pow 2.71828183 = ", _op_pow(3.14159265, 2.71828183));
    report += kLineEnd;

    report += kBanner;
    for (const wchar_t* line : kTypeMisuseNotice) {
        report += line;
    }
    report += kBanner;
    AppendResultLine(report, L"array(1,1,2,3,5,8,13,21) CONTAINS 2.71828183 = ", _op_contains(dwa, 2));
    report += kLineEnd;
    AppendResultLine(report, L"array(1,1,2,3,5,8,13,21) CONTAINS 8 = ", _op_contains(dwa, 8));
    AppendResultLine(report, L"array(1,1,2,3,5,8,13,21) CONTAINS 9 = ", _op_contains(dwa, 9));
    AppendNumberLine(report, s, L"3.14159265 squared = ", _op_squared(3.14159265), L"");
}

} // namespace

// Not static and not inlined, so that callgrind can count each on its own.
__attribute__((noinline)) void BuildNamed(CString& report)
{
    AppendDemonstrationReport(report);
}

__attribute__((noinline)) void BuildDirect(CString& report)
{
    AppendDirectReport(report);
}

int main(int argc, char** argv)
{
    InstallMemoryExceptionHandler();
    const bool named = argc == 2 && std::strcmp(argv[1], "named") == 0;
    const bool direct = argc == 2 && std::strcmp(argv[1], "direct") == 0;
    if (!named && !direct) {
        std::fprintf(stderr, "usage: report_instructions named|direct\n");
        return 2;
    }
    CString report;
    (named ? BuildNamed : BuildDirect)(report);

    CString other;
    (named ? BuildDirect : BuildNamed)(other);
    if (!(report == other)) {
        std::fprintf(stderr, "report_instructions: the two reports differ\n");
        return 1;
    }
    return 0;
}
