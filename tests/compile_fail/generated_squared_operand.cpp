// expect-error: SQUARED: no declared operand type takes this operand
// squared declares only a double operand, and a string does not convert.
#include "operators/Squared.h"

#include "platform/String.h"

double Check(CString& s)
{
    return s SQUARED;
}
