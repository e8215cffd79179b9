// The pow operator produced by the declaration facility: left POW right is
// left raised to the power right, in double.
#pragma once

#include <quorbix/operators/NamedOperator.h>

QUORBIX_DECLARE_BINARY(pow)
QUORBIX_LEFT_BY_VALUE(pow, double)
QUORBIX_PAIR_BY_VALUE(double, pow, double, double)

#define POW < CQuorbixToken__op_pow() >
