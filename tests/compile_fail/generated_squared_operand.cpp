// expect-misuse: squared_no_declared_operand_type_takes_this_operand<(CString>|.*\[with Operand = CString\])
// squared declares only a double operand, and a string does not convert.
#include "operators/Squared.h"

#include "platform/String.h"

double Check(CString& s)
{
    return s SQUARED; // misuse
}
