// expect-error: CONTAINS: no declared left type takes this left operand
// Two keywords group from the left; the first result, a bool, is no left
// operand of contains.
#include "operators/Contains.h"

bool Check()
{
    return L"Happy Birthday" CONTAINS L"Birth" CONTAINS L"day";
}
