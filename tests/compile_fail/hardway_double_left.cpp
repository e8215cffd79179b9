// expect-error: no match for 'operator<'
// No left operand of type double is declared.
#include "operators/ContainsHardWay.h"

bool Check()
{
    return 2.5 CONTAINS_HARDWAY 2;
}
