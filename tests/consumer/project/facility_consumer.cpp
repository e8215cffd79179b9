// A user's own operator, declared with the facility alone.
#include <quorbix/operators/NamedOperator.h>

#include <string>

QUORBIX_DECLARE_BINARY(ends_with)
QUORBIX_LEFT_BY_REFERENCE(ends_with, std::string)
QUORBIX_PAIR_BY_REFERENCE(bool, ends_with, std::string, std::string)
#define ENDS_WITH < CQuorbixToken__op_ends_with() >

bool _op_ends_with(std::string& text, std::string suffix)
{
    // The sizes are compared first because the unsigned subtraction would wrap for a suffix longer
    // than the text. For "Happy Birthday" and "day" the comparison starts at 14 - 3 = 11.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int main()
{
    std::string greeting("Happy Birthday");
    // The literals convert to the std::string that the pair declares. Exit status 0 means that
    // both answers are right.
    return (greeting ENDS_WITH "day") && !(greeting ENDS_WITH "Happy") ? 0 : 1;
}
