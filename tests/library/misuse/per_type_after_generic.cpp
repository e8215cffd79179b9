// expect-misuse: holds: declared generic already; a generic operator takes no per-type declarations
#include <quorbix/operators/NamedOperator.h>

#include <vector>

namespace numbers {
QUORBIX_DECLARE_BINARY(holds)
QUORBIX_GENERIC_BY_VALUE(holds)
QUORBIX_LEFT_BY_VALUE(holds, int) // misuse
} // namespace numbers
