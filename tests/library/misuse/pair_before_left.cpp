// expect-misuse: ends_with: declare the left type first, with QUORBIX_LEFT_BY_REFERENCE\(ends_with, std::string\)
#include <quorbix/operators/NamedOperator.h>

#include <string>

QUORBIX_DECLARE_BINARY(ends_with)
QUORBIX_PAIR_BY_REFERENCE(bool, ends_with, std::string, const char*) // misuse
QUORBIX_LEFT_BY_REFERENCE(ends_with, std::string)
