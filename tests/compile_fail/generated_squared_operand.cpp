// expect-error: SQUARED: no declared operand type takes this operand
// squared declares only a double operand, and a string does not convert.
#include <Squared.h>

#include <String.h>

double Check(CString& s)
{
    return s SQUARED;
}
