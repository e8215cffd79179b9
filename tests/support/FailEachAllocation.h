// Fail each allocation in turn: the code under test runs again and again,
// with its first, second, third... allocation failing, until a run makes
// fewer allocations than the one chosen to fail.
#pragma once

#include "tests/support/CountingAllocator.h"

#include "platform/MemoryException.h"

#include <gtest/gtest.h>

#include <type_traits>

// run(failing) runs the code with its allocation number failing (from 1) made
// to fail, and returns whether that allocation was reached. Returns the
// number of allocations of a run that completes. Counting and failing are the
// caller's, so that a test that replaces malloc loops the same way.
template <class Run>
long FailEachAllocationInTurn(Run run)
{
    long failing = 1;
    while (run(failing)) {
        ++failing;
    }
    return failing - 1;
}

// The same with the counting allocator: body (which may take the number of
// the failing allocation) must let each failure out as CMemoryException and
// leave nothing of its own allocated. The first run that does not ends the
// loop, with one failure reported.
template <class Body>
long FailEachAllocation(Body body)
{
    return FailEachAllocationInTurn([&body](long failing) {
        const AllocationWindow window;
        bool thrown = false;
        bool failed = false;
        {
            const ScopedAllocationFailure failure(failing);
            try {
                if constexpr (std::is_invocable_v<Body&, long>) {
                    body(failing);
                } else {
                    body();
                }
            } catch (const CMemoryException&) {
                thrown = true;
            }
            failed = failure.Failed();
        }
        if (failed != thrown) {
            ADD_FAILURE() << "allocation " << failing
                          << (failed ? " failed, and no CMemoryException came out"
                                     : " was not made, and CMemoryException came out");
            return false;
        }
        if (window.Live() != 0) {
            ADD_FAILURE() << "allocation " << failing << " failed, and " << window.Live() << " stayed allocated";
            return false;
        }
        return failed;
    });
}
