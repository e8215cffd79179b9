// expect-error: use of deleted function|call to implicitly-deleted copy constructor
// A copied by-value carrier would refer to the other carrier's value.
#include "operators/Contains.h"

void Check(CQuorbixHelper__op_contains_leftparam_T<const wchar_t*>& carrier)
{
    auto copy = carrier;
    static_cast<void>(copy);
}
