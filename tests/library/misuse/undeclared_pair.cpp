// expect-misuse: starts_with_no_declared_pair_takes_this_right_operand<(std::basic_string<char>, int>|.*\[with Left = std::__cxx11::basic_string<char>; Right = int\])
#include "../UserOperators.h"

// The left type is declared here, so only the int is refused.
inline bool Check(std::string& text)
{
    return text STARTS_WITH 42; // misuse
}
