// expect-error: CONTAINS: no declared left type takes this left operand
// contains declares no double left operand.
#include "operators/Contains.h"

bool Check()
{
    return 2.5 CONTAINS L"Birth";
}
