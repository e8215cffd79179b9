// expect-misuse: halved_no_declared_operand_type_takes_this_operand<(const std::basic_string<char>>|.*\[with Operand = const std::__cxx11::basic_string<char>\])
#include "../UserOperators.h"

// A string does not convert to the double that the body takes.
inline double Check(const std::string& text)
{
    return text HALVED; // misuse
}
