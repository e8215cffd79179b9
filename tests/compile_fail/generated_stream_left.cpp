// expect-error: CONTAINS: no declared left type takes this left operand
// `<<` binds tighter than the keyword: the stream becomes the left operand.
#include "operators/Contains.h"

#include <iostream>

void Check(const wchar_t* text)
{
    std::wcout << text CONTAINS L"Birth";
}
