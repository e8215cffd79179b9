/*
 * Exits with 0 only if the operators answer correctly in both sources.
 */
#include "Text.h"

int main()
{
    const std::string greeting("Happy Birthday");
    const bool right = IsGreeting(greeting) && !(greeting ENDS_WITH "Happy") && (greeting LENGTH) == 14;
    return right ? 0 : 1;
}
