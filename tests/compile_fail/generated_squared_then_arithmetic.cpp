// expect-misuse: squared_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression<(int>|.*\[with ArithmeticOperand = int\])
// `*` binds tighter than the `<` inside the keyword, so it would apply to the
// operator object, not to the square.
#include "operators/Squared.h"

double Check(double x)
{
    return x SQUARED * 2; // misuse
}
