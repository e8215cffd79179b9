// expect-misuse: twice_no__op_twice_declared_before_the_macro_takes_this_operand<(std::vector<int>>|.*\[with Operand = std::vector<int>\])
#include "../GenericOperators.h"

#include <vector>

// Discarding the result through a void cast does not skip the operand check.
inline void Check(std::vector<int>& values)
{
    (void)(values TWICE); // misuse
}
