// What the named-operator sugar costs over calling the body directly. Each
// row is measured three ways, side by side in one run:
//   expression        the named-operator expression
//   body              the same body called directly
//   body+allocation   the body plus one new/delete of a carrier-sized block
// The operands are re-read from memory on every iteration, so nothing folds.
#include "operators/Contains.h"
#include "operators/ContainsHardWay.h"
#include "operators/Pow.h"
#include "operators/Squared.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <new>
#include <string>
#include <vector>

namespace {

struct Operands {
    const wchar_t* birthday = L"Happy Birthday";
    const wchar_t* birthday21 = L"Happy 21st Birthday";
    const wchar_t* birth = L"Birth";
    int number = 21;
    int absent = 9;
    double pi = 3.14159265;
    double e = 2.71828183;
    CString s{L"Happy Birthday"};
    CDWordArray dwa;

    Operands()
    {
        for (DWORD value : {1u, 1u, 2u, 3u, 5u, 8u, 13u, 21u}) {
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

// Registers the three measurements of one row; Carrier is the class whose
// size the allocation of "body+allocation" takes.
template <class Carrier, class Expression, class Body>
void Row(const std::string& name, Expression expression, Body body)
{
    benchmark::RegisterBenchmark((name + "/expression").c_str(),
                                 [=](benchmark::State& state) { Measure(state, expression); });
    benchmark::RegisterBenchmark((name + "/body").c_str(), [=](benchmark::State& state) { Measure(state, body); });
    benchmark::RegisterBenchmark((name + "/body+allocation").c_str(), [=](benchmark::State& state) {
        Measure(state, [&] {
            void* storage = ::operator new(sizeof(Carrier));
            benchmark::DoNotOptimize(storage);
            const auto result = body();
            ::operator delete(storage);
            return result;
        });
    });
}

void RegisterHardWayRows()
{
    Operands& o = operands;
    using TextCarrier = CQuorbixHelper_containshardway_leftparam_T<const wchar_t*>;
    Row<TextCarrier>("hardway/text_in_text", [&] { return o.birthday CONTAINS_HARDWAY o.birth; },
                     [&] { return containshardway(o.birthday, o.birth); });
    Row<TextCarrier>("hardway/number_in_text", [&] { return o.birthday21 CONTAINS_HARDWAY o.number; },
                     [&] { return containshardway(o.birthday21, o.number); });
    Row<CQuorbixHelper_containshardway_leftparamref_T<CString>>(
        "hardway/text_in_string", [&] { return o.s CONTAINS_HARDWAY o.birth; },
        [&] { return containshardway(o.s, o.birth); });
    Row<CQuorbixHelper_containshardway_leftparamref_T<CDWordArray>>(
        "hardway/value_in_array", [&] { return o.dwa CONTAINS_HARDWAY o.absent; },
        [&] { return containshardway(o.dwa, o.absent); });
}

void RegisterGeneratedRows()
{
    Operands& o = operands;
    using TextCarrier = CQuorbixHelper__op_contains_leftparam_T<const wchar_t*>;
    using StringCarrier = CQuorbixHelper__op_contains_leftparamref_T<CString>;
    // Rows 1 and 2 evaluate a nested CONTAINS on a temporary string: the
    // direct form is the same temporary string and the string row's body.
    Row<TextCarrier>("generated/text_in_text", [&] { return o.birthday CONTAINS o.birth; },
                     [&] { return _op_contains(o.birthday, o.birth); });
    Row<TextCarrier>("generated/number_in_text", [&] { return o.birthday21 CONTAINS o.number; },
                     [&] { return _op_contains(o.birthday21, o.number); });
    Row<StringCarrier>("generated/text_in_string", [&] { return o.s CONTAINS o.birth; },
                       [&] { return _op_contains(o.s, o.birth); });
    Row<StringCarrier>("generated/number_in_string", [&] { return o.s CONTAINS o.number; },
                       [&] { return _op_contains(o.s, o.number); });
    Row<CQuorbixHelper__op_contains_leftparamref_T<CDWordArray>>(
        "generated/value_in_array", [&] { return o.dwa CONTAINS static_cast<DWORD>(o.absent); },
        [&] { return _op_contains(o.dwa, static_cast<DWORD>(o.absent)); });
    Row<CQuorbixHelper__op_pow_leftparam_T<double>>("pow", [&] { return o.pi POW o.e; },
                                                     [&] { return _op_pow(o.pi, o.e); });
    // No carrier: the expression against the body and against writing x * x.
    benchmark::RegisterBenchmark("squared/expression", [&](benchmark::State& state) {
        Measure(state, [&] { return o.pi SQUARED; });
    });
    benchmark::RegisterBenchmark("squared/body", [&](benchmark::State& state) {
        Measure(state, [&] { return _op_squared(o.pi); });
    });
    benchmark::RegisterBenchmark("squared/x*x", [&](benchmark::State& state) {
        Measure(state, [&] { return o.pi * o.pi; });
    });
}

} // namespace

// A generic operator, declared once for every range whose elements compare
// with the sought value.
namespace generic {
template <class Range, class T>
auto _op_contains(const Range& range, const T& value) -> decltype(*std::begin(range) == value)
{
    for (const auto& element : range) {
        if (element == value) {
            return true;
        }
    }
    return false;
}
QUORBIX_DECLARE_BINARY(contains)
QUORBIX_GENERIC_BY_REFERENCE(contains)
} // namespace generic
#define GENERIC_CONTAINS < generic::CQuorbixToken__op_contains() >

namespace {

void RegisterGenericRows()
{
    static const std::vector<int> values{1, 1, 2, 3, 5, 8, 13, 21};
    Operands& o = operands;
    Row<generic::CQuorbixHelper__op_contains_leftparamref_T<const std::vector<int>>>(
        "generic/value_in_vector", [&] { return values GENERIC_CONTAINS o.absent; },
        [&] { return generic::_op_contains(values, o.absent); });
}

} // namespace

int main(int argc, char** argv)
{
    RegisterHardWayRows();
    RegisterGeneratedRows();
    RegisterGenericRows();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
