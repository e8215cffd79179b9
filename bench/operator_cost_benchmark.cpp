// What the named-operator sugar costs over calling the body directly. Each
// row is measured three ways, side by side in one run:
//   expression        the named-operator expression
//   body              the same body called directly
//   body+allocation   the body plus one new/delete of a carrier-sized block
// The operands are re-read from memory on every iteration, so nothing folds.
#include "bench/InfixAdaptor.h"
#include "operators/Pow.h"
#include "operators/Squared.h"
#include "report/DemonstrationReport.h"
#include "tests/support/ContainsRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <new>
#include <string>
#include <vector>

// A generic operator, declared once for every range whose elements compare
// with the sought value.
namespace generic {
template <class Range, class T>
auto _op_contains(const Range& range, const T& value) -> decltype(*std::begin(range) == value)
{
    return std::any_of(std::begin(range), std::end(range), [&](const auto& element) { return element == value; });
}
QUORBIX_DECLARE_BINARY(contains)
QUORBIX_GENERIC_BY_REFERENCE(contains)
} // namespace generic
#define GENERIC_CONTAINS < generic::CQuorbixToken__op_contains() >

// The same body through the peers' zero-heap design: our own stateless infix
// adaptor and, where Debian's libboost-dev is installed, Boost.HOF's infix.
namespace generic {
struct Contains {
    template <class Range, class T>
    bool operator()(const Range& range, const T& value) const
    {
        return _op_contains(range, value);
    }
};
} // namespace generic
constexpr infix::Operator<generic::Contains> kAdaptorContains{};
#define ADAPTOR_CONTAINS < kAdaptorContains >
#if __has_include(<boost/hof/infix.hpp>)
#include <boost/hof/infix.hpp>
#define QUORBIX_BENCH_HOF 1
constexpr boost::hof::infix_adaptor<generic::Contains> kHofContains{};
#define HOF_CONTAINS < kHofContains >
#endif

namespace {

struct Operands {
    const wchar_t* birthday = L"Happy Birthday";
    const wchar_t* birthday21 = L"Happy 21st Birthday";
    const wchar_t* birth = L"Birth";
    int number = 21;
    DWORD absent = 9;
    double pi = 3.14159265;
    double e = 2.71828183;
    CString s{L"Happy Birthday"};
    CDWordArray dwa;
    std::vector<DWORD> values{std::begin(kReportArray), std::end(kReportArray)};

    Operands()
    {
        for (DWORD value : kReportArray) {
            dwa.Add(value);
        }
    }
};

Operands operands;

template <class Evaluate>
void Measure(benchmark::State& state, Evaluate evaluate)
{
    for (auto _ : state) {
        benchmark::ClobberMemory();
        benchmark::DoNotOptimize(evaluate());
    }
}

// Registers the three measurements of one row of
// tests/support/ContainsRows.h, or of one like it, on the given operands.
template <class ContainsRow, class... Operand>
void Register(const ContainsRow& row, Operand&... operand)
{
    const std::string name = row.name;
    benchmark::RegisterBenchmark((name + "/expression").c_str(), [=, &operand...](benchmark::State& state) {
        Measure(state, [&] { return row.contains(operand...); });
    });
    benchmark::RegisterBenchmark((name + "/body").c_str(), [=, &operand...](benchmark::State& state) {
        Measure(state, [&] { return row.body(operand...); });
    });
    benchmark::RegisterBenchmark((name + "/body+allocation").c_str(), [=, &operand...](benchmark::State& state) {
        Measure(state, [&] {
            void* storage = ::operator new(sizeof(typename ContainsRow::CarrierType));
            benchmark::DoNotOptimize(storage);
            const auto result = row.body(operand...);
            ::operator delete(storage);
            return result;
        });
    });
}

void RegisterRows()
{
    Operands& o = operands;
    // The generated text rows evaluate a nested CONTAINS on a temporary
    // string: their body is the same temporary string and the string row's
    // body.
    ForEachRow(kTextInTextRows, [&](const auto& row) { Register(row, o.birthday, o.birth); });
    ForEachRow(kNumberInTextRows, [&](const auto& row) { Register(row, o.birthday21, o.number); });
    ForEachRow(kTextInStringRows, [&](const auto& row) { Register(row, o.s, o.birth); });
    ForEachRow(kNumberInStringRows, [&](const auto& row) { Register(row, o.s, o.number); });
    ForEachRow(kValueInArrayRows, [&](const auto& row) { Register(row, o.dwa, o.absent); });
    Register(Row<CQuorbixHelper__op_pow_leftparam_T<double>>(
                 "pow", [](double left, double right) { return left POW right; },
                 [](double left, double right) { return _op_pow(left, right); }),
             o.pi, o.e);
    Register(Row<generic::CQuorbixHelper__op_contains_leftparamref_T<const std::vector<DWORD>>>(
                 "generic/value_in_vector",
                 [](const std::vector<DWORD>& values, DWORD value) { return values GENERIC_CONTAINS value; },
                 [](const std::vector<DWORD>& values, DWORD value) { return generic::_op_contains(values, value); }),
             o.values, o.absent);
    // No carrier: the floor is the generic row's, for comparison.
    using VectorCarrier = generic::CQuorbixHelper__op_contains_leftparamref_T<const std::vector<DWORD>>;
    Register(Row<VectorCarrier>(
                 "adaptor/value_in_vector",
                 [](const std::vector<DWORD>& values, DWORD value) { return values ADAPTOR_CONTAINS value; },
                 [](const std::vector<DWORD>& values, DWORD value) { return generic::_op_contains(values, value); }),
             o.values, o.absent);
#if defined(QUORBIX_BENCH_HOF)
    Register(Row<VectorCarrier>(
                 "hof/value_in_vector",
                 [](const std::vector<DWORD>& values, DWORD value) { return values HOF_CONTAINS value; },
                 [](const std::vector<DWORD>& values, DWORD value) { return generic::_op_contains(values, value); }),
             o.values, o.absent);
#endif
    // No carrier: the expression against the body and against writing x * x.
    benchmark::RegisterBenchmark("squared/expression",
                                 [&](benchmark::State& state) { Measure(state, [&] { return o.pi SQUARED; }); });
    benchmark::RegisterBenchmark("squared/body",
                                 [&](benchmark::State& state) { Measure(state, [&] { return _op_squared(o.pi); }); });
    benchmark::RegisterBenchmark("squared/x*x",
                                 [&](benchmark::State& state) { Measure(state, [&] { return o.pi * o.pi; }); });
}

} // namespace

int main(int argc, char** argv)
{
    RegisterRows();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
