// The Windows program's terminate handler. libstdc++'s default handler names
// the exception's type through the demangler, which with the narrow printf
// behind it is a fifth of a statically linked program. The library installs
// its default by this function's name (and set_terminate(nullptr) returns to
// it), so defining it here keeps the library's definition out of the link
// and makes this handler the default from the first instruction. It says what
// it can without demangling and ends the process as the library's does.
#include <cstdio>
#include <cstdlib>
#include <exception> // declares __gnu_cxx::__verbose_terminate_handler

#ifndef QUORBIX_LIBRARY_TERMINATE_HANDLER
namespace __gnu_cxx { // NOLINT(bugprone-reserved-identifier,cert-dcl58-cpp): the library's default handler, replaced

void __verbose_terminate_handler() // NOLINT(bugprone-reserved-identifier)
{
    static bool terminating = false;
    if (terminating) {
        std::fputs("terminate called recursively\n", stderr);
        std::abort();
    }
    terminating = true;
    std::fputs("terminate called", stderr);
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& failure) {
            std::fputs(" after throwing an exception: ", stderr);
            std::fputs(failure.what(), stderr);
        } catch (...) {
            std::fputs(" after throwing an exception not derived from std::exception", stderr);
        }
    } else {
        std::fputs(" without an active exception", stderr);
    }
    std::fputs("\n", stderr);
    std::abort();
}

} // namespace __gnu_cxx
#endif
