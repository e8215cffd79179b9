/*
 * Replaces the global operator new and delete with versions on malloc and free that count, can
 * fail on demand and can be traced. The forms of new defined here lead to Allocate and the forms
 * of delete to Release, and both pass what they did to Record, which stores it only while an
 * AllocationTrace lives. The counters run for the whole process, so callers work with differences.
 * Events later pairs the recorded releases with their allocations by address.
 */
#include "tests/support/CountingAllocator.h"

#include "platform/MemoryException.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so the counters are ready before the constructor of any global object
// allocates.
std::atomic<long> allocations{0};
std::atomic<long> releases{0};
std::atomic<long> failAt{0}; // allocation number that fails, 0 for none

struct RecordedEvent {
    bool allocation;
    std::size_t size;
    const void* storage;
};
constexpr int kTraceCapacity = 256;
// A fixed array, because a growing container would call operator new from inside Record.
RecordedEvent traceEvents[kTraceCapacity];
std::atomic<int> traceLength{0};
std::atomic<bool> tracing{false};
std::atomic<bool> traceOverflowed{false};

void Record(bool allocation, std::size_t size, const void* storage)
{
    if (!tracing) {
        return;
    }
    // The length counts on past the capacity: the 257th event gets index 256, is dropped and sets
    // the overflow flag. Events therefore clamps the length before it reads.
    const int index = traceLength++;
    if (index >= kTraceCapacity) {
        traceOverflowed = true;
        return;
    }
    traceEvents[index] = RecordedEvent{allocation, size, storage};
}

void* Allocate(std::size_t size)
{
    const long number = ++allocations;
    if (failAt != 0 && number == failAt) {
        --allocations; // nothing was handed out
        // A failure happens once. As the count was just stepped back, the next allocation gets the
        // same number and would fail again if failAt stayed set.
        failAt = 0;
        throw CMemoryException();
    }
    // malloc may return null for size 0, but operator new has to return a usable pointer. The
    // trace still records the size asked for.
    void* storage = std::malloc(size == 0 ? 1 : size);
    if (storage == nullptr) {
        --allocations;
        throw CMemoryException();
    }
    Record(true, size, storage);
    return storage;
}

void Release(void* storage) noexcept
{
    if (storage != nullptr) {
        ++releases;
        // Recorded before the free: afterwards another thread could get the same address and have
        // its allocation recorded first.
        Record(false, 0, storage);
        std::free(storage);
    }
}

} // namespace

long CountingAllocator::Allocations()
{
    return allocations;
}

long CountingAllocator::Releases()
{
    return releases;
}

void CountingAllocator::FailAllocation(long n)
{
    // Turns the relative n into an absolute number: with 40 allocations counted, n = 3 stores 43,
    // which the third call from now reaches.
    failAt = n == 0 ? 0 : allocations + n;
}

AllocationTrace::AllocationTrace()
{
    traceLength = 0;
    traceOverflowed = false;
    tracing = true;
}

AllocationTrace::~AllocationTrace()
{
    tracing = false;
}

bool AllocationTrace::Overflowed() const
{
    return traceOverflowed;
}

std::vector<AllocationEvent> AllocationTrace::Events() const
{
    // Stop recording while the result is built: it allocates too.
    const bool wasTracing = tracing.exchange(false);
    const int length = std::min(static_cast<int>(traceLength), kTraceCapacity);
    std::vector<AllocationEvent> events;
    std::vector<int> ids(static_cast<std::size_t>(length), -1);
    int nextId = 0;
    for (int index = 0; index < length; ++index) {
        const RecordedEvent& recorded = traceEvents[index];
        if (recorded.allocation) {
            ids[static_cast<std::size_t>(index)] = nextId;
            events.push_back(AllocationEvent{true, recorded.size, nextId++});
            continue;
        }
        AllocationEvent release{false, 0, -1};
        // Searches backwards because malloc reuses addresses. If 24 bytes at one address are freed
        // and 60 are then allocated there, the second release has to find the 60. With no match,
        // size 0 and id -1 stay.
        for (int earlier = index - 1; earlier >= 0; --earlier) {
            if (traceEvents[earlier].allocation && traceEvents[earlier].storage == recorded.storage) {
                release.size = traceEvents[earlier].size;
                release.id = ids[static_cast<std::size_t>(earlier)];
                break;
            }
        }
        events.push_back(release);
    }
    tracing = wasTracing;
    return events;
}

std::string TraceText(const std::vector<AllocationEvent>& events)
{
    std::string text;
    for (const AllocationEvent& event : events) {
        if (!text.empty()) {
            text += ' ';
        }
        text += event.allocation ? '+' : '-';
        text += std::to_string(event.size);
    }
    return text;
}

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Relies on CMemoryException being a std::bad_alloc; an exception of another type would leave
    // a noexcept function and terminate the process.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* storage) noexcept
{
    Release(storage);
}

void operator delete[](void* storage) noexcept
{
    Release(storage);
}

void operator delete(void* storage, std::size_t) noexcept
{
    Release(storage);
}

void operator delete[](void* storage, std::size_t) noexcept
{
    Release(storage);
}

void operator delete(void* storage, const std::nothrow_t&) noexcept
{
    Release(storage);
}

void operator delete[](void* storage, const std::nothrow_t&) noexcept
{
    Release(storage);
}
