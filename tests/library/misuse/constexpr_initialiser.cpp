// expect-misuse: divides.*no_declared_pair_takes_this_right_operand
// A misuse inside a constant initialiser (C++20; a plain one before) stops
// as it does anywhere else.
#include "tests/library/ConstexprOperators.h"

QUORBIX_CONSTEXPR bool kDivides = 3 DIVIDES "twelve"; // misuse
