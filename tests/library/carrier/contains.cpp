// One by-reference evaluation whose body is visible, over an operator
// declared per type or, with QUORBIX_GENERIC, over a generic one.
#include <quorbix/operators/NamedOperator.h>

#include <vector>

namespace declared {
bool _op_contains(const std::vector<int>& values, int value);
QUORBIX_DECLARE_BINARY(contains)
QUORBIX_LEFT_BY_REFERENCE(contains, const std::vector<int>)
QUORBIX_PAIR_BY_REFERENCE(bool, contains, const std::vector<int>, int)
inline bool _op_contains(const std::vector<int>& values, int value)
{
    for (int element : values) {
        if (element == value) {
            return true;
        }
    }
    return false;
}
} // namespace declared

namespace generic {
template <class Range, class T>
bool _op_contains(const Range& range, const T& value)
{
    for (const auto& element : range) {
        if (element == value) {
            return true;
        }
    }
    return false;
}
QUORBIX_DECLARE_BINARY(contains)
QUORBIX_GENERIC_BY_REFERENCE(contains)
} // namespace generic

#if defined(QUORBIX_GENERIC)
#define CONTAINS < generic::CQuorbixToken__op_contains() >
#else
#define CONTAINS < declared::CQuorbixToken__op_contains() >
#endif

bool f(const std::vector<int>& v, int x);
bool f(const std::vector<int>& v, int x)
{
    return v CONTAINS x;
}
