// expect-ok
// Operands that convert to a declared pair select it, exactly as without the
// misuse checks: were a rejecting overload chosen instead, its error would
// stop this file.
#include "operators/Contains.h"
#include "operators/Pow.h"
#include "operators/Squared.h"

#include <type_traits>

// clang warns of every float promoted to a double parameter; here the
// promotion is the point.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wdouble-promotion"
#endif

bool Check(CString& s, CDWordArray& dwa, const CString& constant, short small, char letter)
{
    static_assert(std::is_same_v<decltype(s CONTAINS CString("Birth")), bool>);
    static_assert(std::is_same_v<decltype(3 POW 4), double>);
    static_assert(std::is_same_v<decltype(3 < CQuorbixToken__op_pow()), CQuorbixHelper__op_pow_leftparam_T<double>&&>);

    const bool texts = (s CONTAINS CString("Birth"))      // CString to const wchar_t*: row 3
                       && (L"Happy" CONTAINS CString(L"a")) // and row 1
                       && (constant CONTAINS L"a")          // a const string reads as its text: row 1
                       && (CString(L"21st") CONTAINS 21)   // a temporary left string: row 4
                       && (s CONTAINS small)                // short to int: row 4
                       && (L"x1" CONTAINS letter);          // char to int: row 2
    const bool values = (dwa CONTAINS 8) && (dwa CONTAINS 4294967295u); // to DWORD: row 5
    const double numbers = (3 POW 4) + (2 SQUARED) + (2.5f POW 2);     // to double
    return texts && values && numbers > 0;
}
