// expect-error: cannot bind rvalue reference of type 'CQuorbixToken_containshardway&&'|expects an rvalue for 2nd argument
// operator< takes only the keyword's temporary token, never a named one.
#include "operators/ContainsHardWay.h"

bool Check()
{
    CQuorbixToken_containshardway token;
    return (L"abc" < token) > L"b";
}
