// The demonstration operators, as a user of the package includes them.
#include <quorbix/operators/Contains.h>
#include <quorbix/operators/Pow.h>
#include <quorbix/operators/Squared.h>

int main()
{
    CString s(L"Happy 21st Birthday");
    CDWordArray values;
    values.Add(8);
    const bool found = (s CONTAINS L"Birth") && (s CONTAINS 21) && (values CONTAINS 8) && !(values CONTAINS 9);
    return found && (2 POW 10) == 1024.0 && (3 SQUARED) == 9.0 ? 0 : 1;
}
