// expect-error: SQUARED: .*write \(x SQUARED\) \* 2
// `*` binds tighter than the `<` inside the keyword, so it would apply to the
// operator object, not to the square.
#include "operators/Squared.h"

double Check(double x)
{
    return x SQUARED * 2;
}
