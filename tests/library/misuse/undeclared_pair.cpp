// expect-misuse: starts_with.*no_declared_pair_takes_this_right_operand
#include "../UserOperators.h"

// The left type is declared here, so only the int is refused.
inline bool Check(std::string& text)
{
    return text STARTS_WITH 42; // misuse
}
