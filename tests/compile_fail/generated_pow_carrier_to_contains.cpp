// expect-misuse: contains_no_declared_left_type_takes_this_left_operand<(CQuorbixHelper__op_pow_leftparam_T<double>>|.*\[with Left = CQuorbixHelper__op_pow_leftparam_T<double>\])
// The carriers of pow and contains share their base, yet contains' operator<
// takes no pow carrier: a contains token never owns one.
#include "operators/Contains.h"
#include "operators/Pow.h"

bool Check()
{
    return (2.0 < CQuorbixToken__op_pow()) CONTAINS L"Birth"; // misuse
}
