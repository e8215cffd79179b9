// expect-misuse: contains_no_declared_left_type_takes_this_left_operand<(std::basic_ostream<wchar_t>>|.*\[with Left = std::basic_ostream<wchar_t>\])
// `<<` binds tighter than the keyword: the stream becomes the left operand.
#include "operators/Contains.h"

#include <iostream>

void Check(const wchar_t* text)
{
    std::wcout << text CONTAINS L"Birth"; // misuse
}
