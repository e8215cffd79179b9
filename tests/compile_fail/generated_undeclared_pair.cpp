// expect-misuse: contains.*no_declared_pair_takes_this_right_operand
// contains declares no (CDWordArray, text) pair, and text does not convert
// to DWORD.
#include "operators/Contains.h"

bool Check(CDWordArray& dwa)
{
    return dwa CONTAINS L"Birth"; // misuse
}
