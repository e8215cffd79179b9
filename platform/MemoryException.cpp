/*
 * Installs a process-wide new handler whose throw ends operator new's retry loop.
 */
#include "platform/MemoryException.h"

namespace {

[[noreturn]] void ThrowMemoryException()
{
    throw CMemoryException();
}

} // namespace

void InstallMemoryExceptionHandler()
{
    std::set_new_handler(ThrowMemoryException);
}
