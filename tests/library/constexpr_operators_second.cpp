// A second translation unit that includes the constexpr operators' header:
// the bodies defined there are inline, so the program links.
#include "ConstexprOperators.h"

bool DividesInOtherUnit(int divisor, int number)
{
    return divisor DIVIDES(number DOUBLED);
}
