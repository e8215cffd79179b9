// report_instructions named|direct|floor: builds the 37-line report with the
// report's own code (AppendDemonstrationReport), or from one table of its
// lines with direct calls of the operator bodies, either alone or, as the
// design's floor, each inside one new/delete of its carriers' sizes; checks
// that the text is the same as the other way's (named against direct, the
// others against named). scripts/measure.sh counts the instructions of
// BuildNamed, BuildDirect and BuildFloor under callgrind.
#include "operators/Contains.h"
#include "operators/ContainsHardWay.h"
#include "operators/Pow.h"
#include "operators/Squared.h"
#include "platform/MemoryException.h"
#include "report/DemonstrationReport.h"
#include "report/ReportText.h"

#include <cstddef>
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

// What the report's expressions read besides literals.
struct Operands {
    CDWordArray dwa;
    CString s;
};

constexpr std::size_t kMostCarriers = 2; // carriers of one evaluation

// One line of the report as AppendDemonstrationReport writes it, without a
// token or a carrier: fixed text, or a label with what the line's expression
// computes, by a direct call of the body. carriers are the sizes of the
// carriers that the expression's evaluation allocates (the generated text
// rows nest a second one), for the floor.
struct Line {
    const wchar_t* text;
    bool (*result)(Operands&) = nullptr;
    double (*number)() = nullptr;
    std::size_t carriers[kMostCarriers] = {};
    const wchar_t* end = kLineEnd; // after a number
};

// The generated text rows search a temporary string, as their nested
// evaluation does, with the string rows' bodies.
template <class Sought>
bool ContainsInString(const wchar_t* text, Sought sought)
{
    CString string(text);
    return _op_contains(string, sought);
}

constexpr std::size_t kHardText = sizeof(HardTextCarrier);
constexpr std::size_t kHardString = sizeof(HardStringCarrier);
constexpr std::size_t kHardArray = sizeof(HardArrayCarrier);
constexpr std::size_t kText = sizeof(TextCarrier);
constexpr std::size_t kString = sizeof(StringCarrier);
constexpr std::size_t kArray = sizeof(ArrayCarrier);
constexpr std::size_t kPow = sizeof(PowCarrier);

// clang-format off
const Line kReport[] = {
    {kBanner}, {L"Test the operator written the hard way\r\n"}, {kBanner},
    {L"\"Happy Birthday\" CONTAINS \"Birth\" = ",
     [](Operands&) { return containshardway(L"Happy Birthday", L"Birth"); }, nullptr, {kHardText}},
    {L"\"Happy Birthday\" CONTAINS CString(\"Birth\") = ",
     [](Operands& o) { o.s = L"Happy Birthday"; return containshardway(o.s, CString("Birth")); }, nullptr, {kHardString}},
    {L"\"Happy 21st Birthday\" CONTAINS 2 = ",
     [](Operands&) { return containshardway(L"Happy 21st Birthday", 2); }, nullptr, {kHardText}},
    {L"\"Happy 21st Birthday\" CONTAINS 21 = ",
     [](Operands&) { return containshardway(L"Happy 21st Birthday", 21); }, nullptr, {kHardText}},
    {L"\"Happy 21st Birthday\" CONTAINS 1234567890 = ",
     [](Operands&) { return containshardway(L"Happy 21st Birthday", 1234567890); }, nullptr, {kHardText}},
    {L"\"Happy 21st Birthday\" CONTAINS \"foo\" = ",
     [](Operands&) { return containshardway(L"Happy 21st Birthday", L"foo"); }, nullptr, {kHardText}},
    {L"array(1,1,2,3,5,8,13,21) CONTAINS 8 = ",
     [](Operands& o) { return containshardway(o.dwa, 8); }, nullptr, {kHardArray}},
    {L"array(1,1,2,3,5,8,13,21) CONTAINS 9 = ",
     [](Operands& o) { return containshardway(o.dwa, 9); }, nullptr, {kHardArray}},
    {kLineEnd},

    {kBanner}, {L"Test the easy way\r\n"}, {kBanner},
    {L"\"Happy Birthday\" CONTAINS \"Birth\" = ",
     [](Operands&) { return ContainsInString(L"Happy Birthday", L"Birth"); }, nullptr, {kText, kString}},
    {L"\"Happy Birthday\" CONTAINS CString(\"Birth\") = ",
     [](Operands& o) { o.s = L"Happy Birthday"; return _op_contains(o.s, CString("Birth")); }, nullptr, {kString}},
    {L"\"Happy 21st Birthday\" CONTAINS 2 = ",
     [](Operands&) { return ContainsInString(L"Happy 21st Birthday", 2); }, nullptr, {kText, kString}},
    {L"\"Happy 21st Birthday\" CONTAINS 21 = ",
     [](Operands&) { return ContainsInString(L"Happy 21st Birthday", 21); }, nullptr, {kText, kString}},
    {L"\"Happy 21st Birthday\" CONTAINS 1234567890 = ",
     [](Operands&) { return ContainsInString(L"Happy 21st Birthday", 1234567890); }, nullptr, {kText, kString}},
    {L"\"Happy 21st Birthday\" CONTAINS \"foo\" = ",
     [](Operands&) { return ContainsInString(L"Happy 21st Birthday", L"foo"); }, nullptr, {kText, kString}},
    {L"3 pow 4 = ", nullptr, [] { return _op_pow(3, 4); }, {kPow}},
    {L"3.14159265 pow 3.14159265 = ", nullptr, [] { return _op_pow(3.14159265, 3.14159265); }, {kPow}},
    {L"3.14159265 pow 2.71828183 = ", nullptr, [] { return _op_pow(3.14159265, 2.71828183); }, {kPow}},
    {kLineEnd},

    {kBanner}, {kTypeMisuseNotice[0]}, {kTypeMisuseNotice[1]}, {kTypeMisuseNotice[2]}, {kTypeMisuseNotice[3]},
    {kTypeMisuseNotice[4]}, {kBanner},
    {L"array(1,1,2,3,5,8,13,21) CONTAINS 2.71828183 = ",
     [](Operands& o) { return _op_contains(o.dwa, 2); }, nullptr, {kArray}},
    {kLineEnd},
    {L"array(1,1,2,3,5,8,13,21) CONTAINS 8 = ", [](Operands& o) { return _op_contains(o.dwa, 8); }, nullptr, {kArray}},
    {L"array(1,1,2,3,5,8,13,21) CONTAINS 9 = ", [](Operands& o) { return _op_contains(o.dwa, 9); }, nullptr, {kArray}},
    {L"3.14159265 squared = ", nullptr, [] { return _op_squared(3.14159265); }, {}, L""},
};
// clang-format on

// The body's result; in the floor's report, inside one allocation and
// release of each of the line's carriers, as an evaluation has.
template <class Body>
auto Evaluated(const Line& line, bool floor, Body body)
{
    if (!floor) {
        return body();
    }
    void* storage[kMostCarriers] = {};
    for (std::size_t index = 0; index < kMostCarriers && line.carriers[index] != 0; ++index) {
        storage[index] = ::operator new(line.carriers[index]);
        allocationSink = storage[index];
    }
    const auto result = body();
    for (void* block : storage) {
        if (block != nullptr) {
            ::operator delete(block);
        }
    }
    return result;
}

// A line whose result is already at hand: the label, the result as a word,
// the line end.
void AppendResultLine(CString& report, const wchar_t* label, bool result)
{
    report += label;
    report += ResultWord(result);
    report += kLineEnd;
}

// The same for a number, as Format("%f") writes it (into scratch, which
// keeps it), then lineEnd: the report's last line has none.
void AppendNumberLine(CString& report, CString& scratch, const wchar_t* label, double number,
                      const wchar_t* lineEnd = kLineEnd)
{
    report += label;
    scratch.Format(L"%f", number);
    report += scratch;
    report += lineEnd;
}

// The report of AppendDemonstrationReport, line for line, from kReport;
// floor adds each carrier's allocation and release.
void AppendDirectReport(CString& report, bool floor)
{
    Operands operands;
    for (DWORD value : kReportArray) {
        operands.dwa.Add(value);
    }
    for (const Line& line : kReport) {
        if (line.result != nullptr) {
            AppendResultLine(report, line.text, Evaluated(line, floor, [&] { return line.result(operands); }));
        } else if (line.number != nullptr) {
            AppendNumberLine(report, operands.s, line.text, Evaluated(line, floor, line.number), line.end);
        } else {
            report += line.text;
        }
    }
}

} // namespace

// Not static and not inlined, so that callgrind can count each on its own.
__attribute__((noinline)) void BuildNamed(CString& report)
{
    AppendDemonstrationReport(report);
}

__attribute__((noinline)) void BuildDirect(CString& report)
{
    AppendDirectReport(report, false);
}

__attribute__((noinline)) void BuildFloor(CString& report)
{
    AppendDirectReport(report, true);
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
