// A user's own operators, declared with the facility alone, in a namespace
// of the user's and in a header that both of the program's sources include.
#pragma once

#include <quorbix/operators/NamedOperator.h>

#include <string>

namespace text {
QUORBIX_DECLARE_BINARY(ends_with)
QUORBIX_LEFT_BY_REFERENCE(ends_with, const std::string)
QUORBIX_PAIR_BY_REFERENCE(bool, ends_with, const std::string, const char*)

template <class Text>
auto _op_length(const Text& value) -> decltype(value.size())
{
    return value.size();
}
QUORBIX_DECLARE_UNARY_POSTFIX(length)
QUORBIX_GENERIC_UNARY_POSTFIX(length)
} // namespace text
#define ENDS_WITH < text::CQuorbixToken__op_ends_with() >
#define LENGTH < text::CQuorbixUnaryPostHelper__op_length()

bool IsGreeting(const std::string& line);
