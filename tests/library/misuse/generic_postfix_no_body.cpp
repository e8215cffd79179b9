// expect-misuse: twice.*no__op_twice_takes_this_operand
#include "../GenericOperators.h"

#include <vector>

// Discarding the result through a void cast does not skip the operand check.
inline void Check(std::vector<int>& values)
{
    (void)(values TWICE); // misuse
}
