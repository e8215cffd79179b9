// Calls the evaluation and allocates nothing itself: an empty vector is
// made and destroyed without operator new.
#include <vector>

bool f(const std::vector<int>& v, int x);

int main(int argc, char**)
{
    static const std::vector<int> none;
    return f(none, argc) ? 1 : 0;
}
