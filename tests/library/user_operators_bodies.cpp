// The bodies of the user's operators, in the second translation unit that
// includes their header.
#include "UserOperators.h"

#include <algorithm>

namespace text {
bool _op_starts_with(std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}
} // namespace text

namespace numbers {
int Tally::s_copies = 0;

bool _op_holds(std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

double _op_halved(double value)
{
    return value / 2;
}

int _op_plus(Tally tally, int number)
{
    return tally.m_count + number;
}

int _op_plus(OwnedNumber owned, int number)
{
    return *owned + number;
}

bool _op_at_least(const std::vector<int>& values, std::size_t size)
{
    return values.size() >= size;
}
} // namespace numbers

bool StartsWithInOtherUnit(std::string& text, const char* prefix)
{
    return text STARTS_WITH prefix;
}
