// expect-error: no match for 'operator<'|invalid operands to binary expression \('bool' and 'CQuorbixToken_containshardway'\)
// The first result, a bool, has no operator< of its own.
#include "operators/ContainsHardWay.h"

bool Check()
{
    return L"abc" CONTAINS_HARDWAY L"b" CONTAINS_HARDWAY L"c";
}
