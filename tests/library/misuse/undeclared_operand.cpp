// expect-misuse: halved.*no_declared_operand_type_takes_this_operand
#include "../UserOperators.h"

// A string does not convert to the double that the body takes.
inline double Check(const std::string& text)
{
    return text HALVED; // misuse
}
