// expect-error: use of deleted function 'CQuorbixToken_containshardway::CQuorbixToken_containshardway\(const CQuorbixToken_containshardway&\)'|call to deleted constructor of 'CQuorbixToken_containshardway'
// A copied token would be a second owner of its carrier.
#include "operators/ContainsHardWay.h"

void Check()
{
    CQuorbixToken_containshardway token;
    CQuorbixToken_containshardway copy(token);
}
