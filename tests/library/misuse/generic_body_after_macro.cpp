// expect-misuse: holds_no__op_holds_declared_before_the_macro_takes_these_operands<(const std::vector<int>, int>|.*\[with Left = const std::vector<int>; Right = int\])
// A body declared after its generic macro is found only through the operand
// types' namespaces, and std's is not the operator's: the message says where
// the body belongs.
#include <quorbix/operators/NamedOperator.h>

#include <algorithm>
#include <vector>

namespace numbers {
QUORBIX_DECLARE_BINARY(holds)
QUORBIX_GENERIC_BY_REFERENCE(holds)

inline bool _op_holds(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
} // namespace numbers
#define HOLDS < numbers::CQuorbixToken__op_holds() >

inline bool Check(const std::vector<int>& values)
{
    return values HOLDS 3; // misuse
}
