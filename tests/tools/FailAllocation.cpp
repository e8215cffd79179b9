// Linked into a copy of quorbix-report for its out-of-memory test, with the
// counting allocator. QUORBIX_FAIL_ALLOCATION=n makes the n-th allocation
// through global operator new fail as when memory runs out;
// QUORBIX_ALLOCATION_COUNT=file writes there, at exit, how many were made.
#include "tests/support/CountingAllocator.h"

#include <cstdio>
#include <cstdlib>

namespace {

long allocationsBefore = 0;
const char* countFile = nullptr;

void WriteCount()
{
    if (std::FILE* file = std::fopen(countFile, "w")) {
        std::fprintf(file, "%ld\n", CountingAllocator::Allocations() - allocationsBefore);
        std::fclose(file);
    }
}

struct FailureFromEnvironment {
    FailureFromEnvironment()
    {
        allocationsBefore = CountingAllocator::Allocations();
        if (const char* failing = std::getenv("QUORBIX_FAIL_ALLOCATION")) {
            CountingAllocator::FailAllocation(std::atol(failing));
        }
        countFile = std::getenv("QUORBIX_ALLOCATION_COUNT");
        if (countFile != nullptr) {
            std::atexit(WriteCount);
        }
    }
} failureFromEnvironment;

} // namespace
