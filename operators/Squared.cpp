#include "operators/Squared.h"

// One multiplication, not pow(value, 2).
double _op_squared(double value)
{
    return value * value;
}
