// expect-misuse: starts_with.*carrier_does_not_outlive_its_expression
// The token frees the carrier at the end of the first statement, so the
// second would read freed memory.
#include "../UserOperators.h"

inline bool Check(std::string& text)
{
    auto&& carrier = (text < text::CQuorbixToken__op_starts_with());
    return carrier > "Happy"; // misuse
}
