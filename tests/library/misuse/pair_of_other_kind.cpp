// expect-misuse: ends_with: const char\* is declared with QUORBIX_LEFT_BY_REFERENCE, so its pairs take QUORBIX_PAIR_BY_REFERENCE; or declare it with QUORBIX_LEFT_BY_VALUE instead
#include <quorbix/operators/NamedOperator.h>

QUORBIX_DECLARE_BINARY(ends_with)
QUORBIX_LEFT_BY_REFERENCE(ends_with, const char*)
QUORBIX_PAIR_BY_VALUE(bool, ends_with, const char*, const char*) // misuse
