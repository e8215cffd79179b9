// expect-misuse: starts_with.*no_declared_left_type_takes_this_left_operand
#include "../UserOperators.h"

// The right operand suits a declared pair, so only the double is refused.
inline bool Check()
{
    return 2.5 STARTS_WITH "Happy"; // misuse
}
