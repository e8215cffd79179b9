// A second translation unit that includes the generic operators' header.
#include "GenericOperators.h"

bool ContainsInOtherUnit(const std::string& text, const char* part)
{
    return text CONTAINS part;
}
