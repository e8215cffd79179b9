// expect-misuse: ends_with: declare the left type first, with QUORBIX_LEFT_BY_VALUE\(ends_with, const char\*\); a left type declared the other way takes the other pair macro
#include "operators/NamedOperator.h"

QUORBIX_DECLARE_BINARY(ends_with)
QUORBIX_LEFT_BY_REFERENCE(ends_with, const char*)
QUORBIX_PAIR_BY_VALUE(bool, ends_with, const char*, const char*) // misuse
