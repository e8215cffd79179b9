// expect-error: invalid conversion from 'int' to 'const wchar_t\*'|no known conversion from 'int' to 'const wchar_t \*'
// The hand-written operator has no (CString, int) pair.
#include "operators/ContainsHardWay.h"

bool Check(CString& s)
{
    return s CONTAINS_HARDWAY 21;
}
