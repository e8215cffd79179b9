// expect-misuse: contains.*no_declared_left_type_takes_this_left_operand
// contains declares no double left operand.
#include "operators/Contains.h"

bool Check()
{
    return 2.5 CONTAINS L"Birth"; // misuse
}
