// expect-error: CONTAINS: no declared pair takes this right operand
// contains declares no (CDWordArray, text) pair, and text does not convert
// to DWORD.
#include "operators/Contains.h"

bool Check(CDWordArray& dwa)
{
    return dwa CONTAINS L"Birth";
}
