// expect-ok
// Operands that convert to a declared pair select it.
#include "operators/ContainsHardWay.h"

bool Check(CString& s, CDWordArray& array, short small, char letter)
{
    return (s CONTAINS_HARDWAY CString("Birth")) && (L"x" CONTAINS_HARDWAY small) &&
           (L"x" CONTAINS_HARDWAY letter) && (array CONTAINS_HARDWAY small) &&
           (CString(L"t") CONTAINS_HARDWAY L"t");
}
