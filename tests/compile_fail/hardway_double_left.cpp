// expect-error: no match for 'operator<'|invalid operands to binary expression \('double' and 'CQuorbixToken_containshardway'\)
// No left operand of type double is declared.
#include "operators/ContainsHardWay.h"

bool Check()
{
    return 2.5 CONTAINS_HARDWAY 2;
}
