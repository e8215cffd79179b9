// expect-misuse: contains_no_declared_left_type_takes_this_left_operand<(int>|.*\[with Left = int\])
// 0 and NULL are integers, not text: no left type of contains takes them,
// although a null pointer could be made of them. (nullptr is the empty text.)
#include "operators/Contains.h"

bool Check()
{
    return 0 CONTAINS L"Birth"; // misuse
}
