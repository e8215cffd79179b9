#include "operators/Pow.h"

#include <cmath>

// Whatever the runtime library answers, NaN and infinities included, is the
// operator's answer.
double _op_pow(double left, double right)
{
    return std::pow(left, right);
}
