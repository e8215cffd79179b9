// expect-misuse: holds: declared per type already; an operator is declared either per type or generically
#include <quorbix/operators/NamedOperator.h>

#include <vector>

namespace numbers {
QUORBIX_DECLARE_BINARY(holds)
QUORBIX_LEFT_BY_REFERENCE(holds, std::vector<int>)
QUORBIX_GENERIC_BY_REFERENCE(holds) // misuse
} // namespace numbers
