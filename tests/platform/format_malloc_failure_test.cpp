// CString::Format under a decimal-comma locale while the C library's
// allocations fail, each in turn: the program's malloc is replaced (glibc
// lets a program do so, and uses the replacement inside the library too),
// so that it fails the n-th call from a chosen point, whoever makes it.
#include "platform/MemoryException.h"
#include "platform/String.h"

#include "tests/support/CommaLocale.h"
#include "tests/support/FailEachAllocation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

// glibc's own allocator, under its own names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* storage, std::size_t size);
void __libc_free(void* storage);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

long callsBeforeFailure = 0; // 0: none fails; the test is single-threaded
long callsMade = 0;

bool FailsNow()
{
    if (callsBeforeFailure == 0) {
        return false;
    }
    ++callsMade;
    if (callsMade == callsBeforeFailure) {
        callsBeforeFailure = 0;
        errno = ENOMEM;
        return true;
    }
    return false;
}

TEST_F(UnderACommaLocale, FormatWhileMallocFailsNeverWritesACommaAndChangesNothingWhenItThrows)
{
    InstallMemoryExceptionHandler();
    const long calls = FailEachAllocationInTurn([](long failing) {
        CString s(L"kept");
        callsMade = 0;
        callsBeforeFailure = failing;
        bool thrown = false;
        try {
            s.Format(L"%f", 1.5);
        } catch (const CMemoryException&) {
            thrown = true;
        }
        const bool failed = callsBeforeFailure == 0;
        callsBeforeFailure = 0;
        EXPECT_EQ(thrown, failed) << "malloc call " << failing;
        EXPECT_EQ(s.View(), std::wstring_view(thrown ? L"kept" : L"1.500000")) << "malloc call " << failing;
        return failed;
    });
    EXPECT_GT(calls, 0) << "Format allocates its buffer through malloc";
}

} // namespace

extern "C" void* malloc(std::size_t size) noexcept
{
    return FailsNow() ? nullptr : __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept
{
    return FailsNow() ? nullptr : __libc_calloc(count, size);
}

extern "C" void* realloc(void* storage, std::size_t size) noexcept
{
    return FailsNow() ? nullptr : __libc_realloc(storage, size);
}

extern "C" void free(void* storage) noexcept
{
    __libc_free(storage);
}
