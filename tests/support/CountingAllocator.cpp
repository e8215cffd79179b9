/*
 * Allocates with malloc and releases with free, while counting both, failing a chosen allocation
 * and recording a trace on demand. Allocate and Release do the work on atomics shared by the whole
 * program; the members of CountingAllocator and AllocationTrace read or set that state. A failure
 * is armed by absolute allocation number and goes off once. The trace holds raw addresses until
 * Events pairs releases with their allocations.
 */
#include "tests/support/CountingAllocator.h"
#include "tests/support/ReplacedAllocation.h"

#include "platform/MemoryException.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

std::atomic<long> allocations{0};
std::atomic<long> releases{0};
std::atomic<long> failAt{0};     // allocation number that fails, 0 for none
std::atomic<bool> failed{false}; // failAt was reached

struct RecordedEvent {
    bool allocation;
    std::size_t size;
    const void* storage;
};
constexpr int kTraceCapacity = 256;
// A fixed array, because a container that grows would allocate while an allocation is being
// recorded, and so call back into Allocate.
RecordedEvent traceEvents[kTraceCapacity];
std::atomic<int> traceLength{0};
std::atomic<bool> tracing{false};
std::atomic<bool> traceOverflowed{false};

void Record(bool allocation, std::size_t size, const void* storage)
{
    if (!tracing) {
        return;
    }
    // The increment claims a slot for this event alone. The length keeps growing past the
    // capacity, so Events has to clamp it.
    const int index = traceLength++;
    if (index >= kTraceCapacity) {
        traceOverflowed = true;
        return;
    }
    traceEvents[index] = RecordedEvent{allocation, size, storage};
}

} // namespace

void* replaced_allocation::Allocate(std::size_t size)
{
    const long number = ++allocations;
    if (failAt != 0 && number == failAt) {
        --allocations; // nothing was handed out
        // Disarmed before the throw: the count was just taken back, so the next allocation gets
        // the same number and would fail as well.
        failAt = 0;
        failed = true;
        throw CMemoryException();
    }
    // malloc(0) may return null, which would be taken for memory running out.
    void* storage = std::malloc(size == 0 ? 1 : size);
    if (storage == nullptr) {
        --allocations;
        throw CMemoryException();
    }
    Record(true, size, storage);
    return storage;
}

void replaced_allocation::Release(void* storage) noexcept
{
    if (storage != nullptr) {
        ++releases;
        // Recorded before the free: afterwards another thread could be given the same address and
        // record its allocation first.
        Record(false, 0, storage);
        std::free(storage);
    }
}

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
    failed = false;
    // Turns the relative n into an absolute number: after 10 allocations, n = 1 arms number 11.
    failAt = n == 0 ? 0 : allocations + n;
}

bool CountingAllocator::AllocationFailed()
{
    return failed;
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
        // Searches backwards because malloc reuses addresses. If 24 bytes are released and 60 then
        // get the same address, the next release there belongs to the 60, the nearest allocation
        // before it.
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
