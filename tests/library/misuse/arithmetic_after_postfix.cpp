// expect-misuse: halved.*arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression
#include "../UserOperators.h"

// Stops compiling because `* 2` binds tighter than the keyword's own operator.
inline double Check(double value)
{
    return value HALVED * 2; // misuse
}
