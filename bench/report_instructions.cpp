// report_instructions named|direct|floor: builds the 37-line report with the
// named operators (AppendDemonstrationReport), with the same appends and
// direct calls of the operator bodies, or, as the design's floor, with the
// direct calls each inside one new/delete of its carrier's size, and checks
// that the text is the same as the other way's (named against direct, the
// others against named). scripts/measure.sh counts
// the instructions of BuildNamed, BuildDirect and BuildFloor under callgrind.
#include "operators/Contains.h"
#include "operators/ContainsHardWay.h"
#include "operators/Pow.h"
#include "operators/Squared.h"
#include "platform/MemoryException.h"
#include "report/DemonstrationReport.h"
#include "report/ReportText.h"

#include <cstdio>
#include <cstring>

namespace {

using HardTextCarrier = CQuorbixHelper_containshardway_leftparam_T<const wchar_t*>;
using HardStringCarrier = CQuorbixHelper_containshardway_leftparamref_T<CString>;
using HardArrayCarrier = CQuorbixHelper_containshardway_leftparamref_T<CDWordArray>;
using TextCarrier = CQuorbixHelper__op_contains_leftparam_T<const wchar_t*>;
using StringCarrier = CQuorbixHelper__op_contains_leftparamref_T<CString>;
using ArrayCarrier = CQuorbixHelper__op_contains_leftparamref_T<CDWordArray>;
using PowCarrier = CQuorbixHelper__op_pow_leftparam_T<double>;

// Seen by the optimiser as used, so that no compiler removes the floor's
// allocations.
void* volatile allocationSink = nullptr;

// The body's result; in the floor's report, inside one allocation and
// release of a block of Carrier's size, as an evaluation has.
template <class Carrier, bool kFloor, class Body>
auto Evaluated(Body body)
{
    if constexpr (kFloor) {
        void* storage = ::operator new(sizeof(Carrier));
        allocationSink = storage;
        const auto result = body();
        ::operator delete(storage);
        return result;
    } else {
        return body();
    }
}

void AppendFixedLines(CString& report, const wchar_t* heading)
{
    report += kBanner;
    report += heading;
    report += kBanner;
}

// The generated text rows search a temporary string, as their nested
// evaluation does, with the string rows' bodies.
template <bool kFloor, class Sought>
bool ContainsInString(const wchar_t* text, Sought sought)
{
    return Evaluated<TextCarrier, kFloor>([&] {
        CString string(text);
        return Evaluated<StringCarrier, kFloor>([&] { return _op_contains(string, sought); });
    });
}

// The report of AppendDemonstrationReport, line for line, without a token or
// a carrier anywhere; kFloor adds each carrier's allocation and release.
template <bool kFloor>
void AppendDirectReport(CString& report)
{
    CDWordArray dwa;
    for (DWORD value : {1u, 1u, 2u, 3u, 5u, 8u, 13u, 21u}) {
        dwa.Add(value);
    }
    CString s;

    AppendFixedLines(report, L"Test the operator written the hard way\r\n");
    AppendResultLine(report, L"\"Happy Birthday\" CONTAINS \"Birth\" = ",
                     Evaluated<HardTextCarrier, kFloor>([&] { return containshardway(L"Happy Birthday", L"Birth"); }));
    s = L"Happy Birthday";
    AppendResultLine(report, L"\"Happy Birthday\" CONTAINS CString(\"Birth\") = ",
                     Evaluated<HardStringCarrier, kFloor>([&] { return containshardway(s, CString("Birth")); }));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 2 = ",
                     Evaluated<HardTextCarrier, kFloor>([&] { return containshardway(L"Happy 21st Birthday", 2); }));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 21 = ",
                     Evaluated<HardTextCarrier, kFloor>([&] { return containshardway(L"Happy 21st Birthday", 21); }));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 1234567890 = ",
                     Evaluated<HardTextCarrier, kFloor>(
                         [&] { return containshardway(L"Happy 21st Birthday", 1234567890); }));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS \"foo\" = ",
                     Evaluated<HardTextCarrier, kFloor>(
                         [&] { return containshardway(L"Happy 21st Birthday", L"foo"); }));
    AppendResultLine(report, L"array(1,1,2,3,5,8,13,21) CONTAINS 8 = ",
                     Evaluated<HardArrayCarrier, kFloor>([&] { return containshardway(dwa, 8); }));
    AppendResultLine(report, L"array(1,1,2,3,5,8,13,21) CONTAINS 9 = ",
                     Evaluated<HardArrayCarrier, kFloor>([&] { return containshardway(dwa, 9); }));
    report += kLineEnd;

    AppendFixedLines(report, L"Test the easy way\r\n");
    AppendResultLine(report, L"\"Happy Birthday\" CONTAINS \"Birth\" = ",
                     ContainsInString<kFloor>(L"Happy Birthday", L"Birth"));
    s = L"Happy Birthday";
    AppendResultLine(report, L"\"Happy Birthday\" CONTAINS CString(\"Birth\") = ",
                     Evaluated<StringCarrier, kFloor>([&] { return _op_contains(s, CString("Birth")); }));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 2 = ",
                     ContainsInString<kFloor>(L"Happy 21st Birthday", 2));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 21 = ",
                     ContainsInString<kFloor>(L"Happy 21st Birthday", 21));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS 1234567890 = ",
                     ContainsInString<kFloor>(L"Happy 21st Birthday", 1234567890));
    AppendResultLine(report, L"\"Happy 21st Birthday\" CONTAINS \"foo\" = ",
                     ContainsInString<kFloor>(L"Happy 21st Birthday", L"foo"));
    AppendNumberLine(report, s, L"3 pow 4 = ", Evaluated<PowCarrier, kFloor>([&] { return _op_pow(3, 4); }));
    AppendNumberLine(report, s, L"3.14159265 pow 3.14159265 = ",
                     Evaluated<PowCarrier, kFloor>([&] { return _op_pow(3.14159265, 3.14159265); }));
    AppendNumberLine(report, s, L"3.14159265 pow 2.71828183 = ",
                     Evaluated<PowCarrier, kFloor>([&] { return _op_pow(3.14159265, 2.71828183); }));
    report += kLineEnd;

    report += kBanner;
    for (const wchar_t* line : kTypeMisuseNotice) {
        report += line;
    }
    report += kBanner;
    AppendResultLine(report, L"array(1,1,2,3,5,8,13,21) CONTAINS 2.71828183 = ",
                     Evaluated<ArrayCarrier, kFloor>([&] { return _op_contains(dwa, 2); }));
    report += kLineEnd;
    AppendResultLine(report, L"array(1,1,2,3,5,8,13,21) CONTAINS 8 = ",
                     Evaluated<ArrayCarrier, kFloor>([&] { return _op_contains(dwa, 8); }));
    AppendResultLine(report, L"array(1,1,2,3,5,8,13,21) CONTAINS 9 = ",
                     Evaluated<ArrayCarrier, kFloor>([&] { return _op_contains(dwa, 9); }));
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
    AppendDirectReport<false>(report);
}

__attribute__((noinline)) void BuildFloor(CString& report)
{
    AppendDirectReport<true>(report);
}

int main(int argc, char** argv)
{
    InstallMemoryExceptionHandler();
    const char* mode = argc == 2 ? argv[1] : "";
    void (*build)(CString&) = std::strcmp(mode, "named") == 0    ? BuildNamed
                              : std::strcmp(mode, "direct") == 0 ? BuildDirect
                              : std::strcmp(mode, "floor") == 0  ? BuildFloor
                                                                 : nullptr;
    if (build == nullptr) {
        std::fprintf(stderr, "usage: report_instructions named|direct|floor\n");
        return 2;
    }
    CString report;
    build(report);

    // Each build runs once, so that callgrind counts one report.
    CString other;
    (build == BuildNamed ? BuildDirect : BuildNamed)(other);
    if (!(report == other)) {
        std::fprintf(stderr, "report_instructions: the %s report differs from the %s one\n", mode,
                     build == BuildNamed ? "direct" : "named");
        return 1;
    }
    return 0;
}
