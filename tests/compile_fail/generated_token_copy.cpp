// expect-error: use of deleted function 'CQuorbixToken__op_contains::CQuorbixToken__op_contains\(const CQuorbixToken__op_contains&\)'|call to deleted constructor of 'CQuorbixToken__op_contains'
// A copied token would be a second owner of its carrier.
#include "operators/Contains.h"

void Check()
{
    CQuorbixToken__op_contains token;
    CQuorbixToken__op_contains copy(token);
}
