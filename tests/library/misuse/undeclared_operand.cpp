// expect-misuse: halved.*no_declared_operand_type_takes_this_operand
#include "tests/library/UserOperators.h"

double Check(const std::string& text)
{
    return text HALVED; // misuse
}
