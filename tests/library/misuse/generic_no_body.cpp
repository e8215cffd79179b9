// expect-misuse: contains_no__op_contains_declared_before_the_macro_takes_these_operands<(std::vector<int>, const char\[2\]>|.*\[with Left = std::vector<int>; Right = const char \[2\]\])
#include "../GenericOperators.h"

#include <vector>

// Both the keyword and the vector are fine alone; no body joins this vector to text.
inline bool Check(std::vector<int>& values)
{
    return values CONTAINS "x"; // misuse
}
