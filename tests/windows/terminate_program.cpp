// Lets an exception escape main, for the test of the Windows programs'
// terminate handler: "what" throws one derived from std::exception, "other"
// one that is not.
#include "platform/InvalidArgException.h"

#include <cstring>

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): escaping is the point
{
    if (argc == 2 && std::strcmp(argv[1], "what") == 0) {
        throw CInvalidArgException("escaped from main");
    }
    if (argc == 2 && std::strcmp(argv[1], "other") == 0) {
        throw 42;
    }
    return 1;
}
