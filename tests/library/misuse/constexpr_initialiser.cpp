// expect-misuse: divides_no_declared_pair_takes_this_right_operand<(int, const char\[7\]>|.*\[with Left = int; Right = const char \[7\]\])
// A misuse inside a constant initialiser (C++20; a plain one before) stops
// as it does anywhere else.
#include "../ConstexprOperators.h"

inline bool Check()
{
    QUORBIX_CONSTEXPR bool divides = 3 DIVIDES "twelve"; // misuse
    return divides;
}
