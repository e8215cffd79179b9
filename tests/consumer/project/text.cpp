/*
 * Defines the ends_with body once for the program and uses the keyword from outside its namespace.
 */
#include "Text.h"

namespace text {
bool _op_ends_with(const std::string& value, const char* suffix)
{
    const std::string ending(suffix);
    return value.size() >= ending.size() && value.compare(value.size() - ending.size(), ending.size(), ending) == 0;
}
} // namespace text

bool IsGreeting(const std::string& line)
{
    return line ENDS_WITH "day";
}
