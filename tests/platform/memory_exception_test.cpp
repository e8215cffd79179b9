// The new handler on the real path: the C++ library's global operator new,
// whose malloc finds no memory, calls it, and it throws CMemoryException.
// This program keeps the library's allocation; the other tests replace it
// with a counting one that throws by itself.
#include "platform/MemoryException.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <memory>
#include <new>

#if defined(__has_include)
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Valgrind and AddressSanitizer put a global operator new of their own in
// place of the library's, and theirs never calls the new handler.
bool AllocationIsTheLibrarys()
{
#ifdef RUNNING_ON_VALGRIND
    if (RUNNING_ON_VALGRIND != 0) {
        return false;
    }
#endif
    return !kAddressSanitizer;
}

// More than any process is given, and no negative size to a tool that reads
// it as signed.
volatile std::size_t tooMuch = static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max());

// What a failed allocation of tooMuch throws: 0 nothing, 1 std::bad_alloc,
// 2 CMemoryException.
int WhatAFailedAllocationThrows()
{
    try {
        std::unique_ptr<char[]> storage(new char[tooMuch]);
        return 0;
    } catch (const CMemoryException&) {
        return 2;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

TEST(MemoryExceptionHandler, TurnsAGlobalAllocationThatFindsNoMemoryIntoCMemoryException)
{
    // cppcheck-suppress knownConditionTrueFalse ; it depends on the build and on valgrind
    if (!AllocationIsTheLibrarys()) {
        GTEST_SKIP() << "global operator new is the tool's, not the C++ library's";
    }
    ASSERT_EQ(std::get_new_handler(), nullptr);
    EXPECT_EQ(WhatAFailedAllocationThrows(), 1) << "without the handler, the library's own std::bad_alloc";

    InstallMemoryExceptionHandler();
    EXPECT_NE(std::get_new_handler(), nullptr);
    EXPECT_EQ(WhatAFailedAllocationThrows(), 2);
    EXPECT_EQ(WhatAFailedAllocationThrows(), 2) << "the handler stays installed";

    const auto kept = std::make_unique<int>(42);
    EXPECT_EQ(*kept, 42) << "an allocation that fits still succeeds";
    std::set_new_handler(nullptr);
}

} // namespace
