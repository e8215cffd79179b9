// What CString::Format costs when it refuses a format, beside short formats
// that succeed: a refusal reads the format and stops, whatever the width or
// precision asked for. Most of a refusal is its exception: ShortIntegerThrown
// is a short format that succeeds followed by the same throw and catch.
#include "platform/InvalidArgException.h"
#include "platform/String.h"

#include <benchmark/benchmark.h>

#include <climits>

namespace {

// Re-read on every iteration, so that nothing folds.
volatile int hugeWidth = INT_MAX;
volatile int number = 21;
volatile double real = 2.5;

void ShortInteger(benchmark::State& state)
{
    CString s;
    for (auto _ : state) {
        s.Format(L"%d", number);
        benchmark::DoNotOptimize(s.GetLength());
    }
}

void ShortFixed(benchmark::State& state)
{
    CString s;
    for (auto _ : state) {
        s.Format(L"%f", real);
        benchmark::DoNotOptimize(s.GetLength());
    }
}

template <class Refused>
void Refusal(benchmark::State& state, Refused refused)
{
    CString s(L"kept");
    for (auto _ : state) {
        try {
            refused(s);
            state.SkipWithError("not refused");
        } catch (const CInvalidArgException& failure) {
            benchmark::DoNotOptimize(failure.what());
        }
    }
}

void ShortIntegerThrown(benchmark::State& state)
{
    Refusal(state, [](CString& s) {
        s.Format(L"%d", number);
        throw CInvalidArgException("CString::Format: width or precision over 16777215");
    });
}

void RefusedWidth(benchmark::State& state)
{
    Refusal(state, [](CString& s) { s.Format(L"%*d", hugeWidth, number); });
}

void RefusedPrecision(benchmark::State& state)
{
    Refusal(state, [](CString& s) { s.Format(L"%.*f", hugeWidth, real); });
}

void RefusedLoneSign(benchmark::State& state)
{
    Refusal(state, [](CString& s) { s.Format(L"%"); });
}

void RefusedResult(benchmark::State& state)
{
    Refusal(state, [](CString& s) { s.Format(L"%16777215d%d", number, number); });
}

} // namespace

BENCHMARK(ShortInteger);
BENCHMARK(ShortFixed);
BENCHMARK(ShortIntegerThrown);
BENCHMARK(RefusedWidth);
BENCHMARK(RefusedPrecision);
BENCHMARK(RefusedLoneSign);
BENCHMARK(RefusedResult);

BENCHMARK_MAIN();
