// The unary postfix squared operator produced by the declaration facility:
// value SQUARED is value times value, in double, with nothing on the heap.
#pragma once

#include <quorbix/operators/NamedOperator.h>

QUORBIX_DECLARE_UNARY_POSTFIX(squared)
QUORBIX_UNARY_POSTFIX(double, squared, double)

#define SQUARED < CQuorbixUnaryPostHelper__op_squared()
