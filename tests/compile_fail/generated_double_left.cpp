// expect-misuse: contains_no_declared_left_type_takes_this_left_operand<(double>|.*\[with Left = double\])
// contains declares no double left operand.
#include "operators/Contains.h"

bool Check()
{
    return 2.5 CONTAINS L"Birth"; // misuse
}
