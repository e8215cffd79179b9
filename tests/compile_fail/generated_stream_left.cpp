// expect-misuse: contains.*no_declared_left_type_takes_this_left_operand
// `<<` binds tighter than the keyword: the stream becomes the left operand.
#include "operators/Contains.h"

#include <iostream>

void Check(const wchar_t* text)
{
    std::wcout << text CONTAINS L"Birth"; // misuse
}
