// Test-only replacement of global allocation: counts allocations and releases
// and can make a chosen allocation fail with CMemoryException, as the
// platform's allocator does when memory runs out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CountingAllocator {
public:
    static long Allocations();
    static long Releases();

    // Makes the n-th allocation from now on fail (1 = the next one); 0 turns
    // failing off.
    static void FailAllocation(long n);
    // Whether the allocation that FailAllocation chose has failed.
    static bool AllocationFailed();
};

// Counts from where it was created.
class AllocationWindow {
public:
    AllocationWindow() : m_allocations(CountingAllocator::Allocations()), m_releases(CountingAllocator::Releases()) {}
    long Allocations() const { return CountingAllocator::Allocations() - m_allocations; }
    long Releases() const { return CountingAllocator::Releases() - m_releases; }
    long Live() const { return Allocations() - Releases(); }

private:
    long m_allocations;
    long m_releases;
};

// Fails the n-th allocation while it lives.
class ScopedAllocationFailure {
public:
    explicit ScopedAllocationFailure(long n) { CountingAllocator::FailAllocation(n); }
    ~ScopedAllocationFailure() { CountingAllocator::FailAllocation(0); }
    bool Failed() const { return CountingAllocator::AllocationFailed(); }
    ScopedAllocationFailure(const ScopedAllocationFailure&) = delete;
    ScopedAllocationFailure& operator=(const ScopedAllocationFailure&) = delete;
};

// One allocation or release seen by an AllocationTrace. id numbers the
// allocations of the trace from 0; a release carries the id and size of the
// allocation that it gives back (size 0 and id -1 for one made before).
struct AllocationEvent {
    bool allocation;
    std::size_t size;
    int id;
};

// Records the allocations and releases made while it lives (one trace at a
// time, up to 256 events).
class AllocationTrace {
public:
    AllocationTrace();
    ~AllocationTrace();
    AllocationTrace(const AllocationTrace&) = delete;
    AllocationTrace& operator=(const AllocationTrace&) = delete;

    std::vector<AllocationEvent> Events() const;
    bool Overflowed() const;
};

// "+24 +60 -60 -24": each allocation as + and its size, each release as -
// and the size of what it gives back.
std::string TraceText(const std::vector<AllocationEvent>& events);
