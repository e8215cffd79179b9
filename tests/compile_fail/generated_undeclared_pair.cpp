// expect-misuse: contains_no_declared_pair_takes_this_right_operand<(CDWordArray, const wchar_t\[6\]>|.*\[with Left = CDWordArray; Right = const wchar_t \[6\]\])
// contains declares no (CDWordArray, text) pair, and text does not convert
// to DWORD.
#include "operators/Contains.h"

bool Check(CDWordArray& dwa)
{
    return dwa CONTAINS L"Birth"; // misuse
}
