// expect-misuse: starts_with_carrier_does_not_outlive_its_expression<(std::basic_string<char>>|.*\[with Left = std::__cxx11::basic_string<char>\])
// The token frees the carrier at the end of the first statement, so the
// second would read freed memory.
#include "../UserOperators.h"

inline bool Check(std::string& text)
{
    auto&& carrier = (text < text::CQuorbixToken__op_starts_with());
    return carrier > "Happy"; // misuse
}
