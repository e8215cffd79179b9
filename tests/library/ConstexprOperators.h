// Operators whose bodies are constexpr, declared with the constexpr twins of
// the pair and postfix macros and defined in the header: usable in constant
// expressions from C++20, and at run time in every mode, from every
// translation unit that includes the header.
#pragma once

#include <quorbix/operators/NamedOperator.h>

namespace checks {
QUORBIX_DECLARE_BINARY(divides)
QUORBIX_LEFT_BY_VALUE(divides, int)
QUORBIX_CONSTEXPR_PAIR_BY_VALUE(bool, divides, int, int)

constexpr bool _op_divides(int divisor, int number)
{
    return divisor != 0 && number % divisor == 0;
}

// A literal class, taken by reference to const.
struct Interval {
    int low;
    int high;
};

QUORBIX_DECLARE_BINARY(spans)
QUORBIX_LEFT_BY_REFERENCE(spans, const Interval)
QUORBIX_CONSTEXPR_PAIR_BY_REFERENCE(bool, spans, const Interval, int)

constexpr bool _op_spans(const Interval& interval, int value)
{
    return interval.low <= value && value <= interval.high;
}

QUORBIX_DECLARE_UNARY_POSTFIX(doubled)
QUORBIX_CONSTEXPR_UNARY_POSTFIX(int, doubled, int)

constexpr int _op_doubled(int value)
{
    return value * 2;
}
} // namespace checks
#define DIVIDES < checks::CQuorbixToken__op_divides() >
#define SPANS < checks::CQuorbixToken__op_spans() >
#define DOUBLED < checks::CQuorbixUnaryPostHelper__op_doubled()

// The other translation unit's use of the same operators.
bool DividesInOtherUnit(int divisor, int number);
