// expect-misuse: twice_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression<(int>|.*\[with ArithmeticOperand = int\])
#include "../GenericOperators.h"

// Generic postfix operators need the same parentheses as the per-type ones.
inline int Check(int value)
{
    return value TWICE * 2; // misuse
}
