// expect-misuse: contains.*no__op_contains_takes_these_operands
#include "../GenericOperators.h"

#include <vector>

// Both the keyword and the vector are fine alone; no body joins this vector to text.
inline bool Check(std::vector<int>& values)
{
    return values CONTAINS "x"; // misuse
}
