// expect-misuse: contains_no_declared_left_type_takes_this_left_operand<(bool>|.*\[with Left = bool\])
// Two keywords group from the left; the first result, a bool, is no left
// operand of contains.
#include "operators/Contains.h"

bool Check()
{
    return L"Happy Birthday" CONTAINS L"Birth" CONTAINS L"day"; // misuse
}
