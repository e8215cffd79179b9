#include "CountingAllocator.h"

#include <MemoryException.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};
std::atomic<long> releases{0};
std::atomic<long> failAt{0}; // allocation number that fails, 0 for none

void* Allocate(std::size_t size)
{
    const long number = ++allocations;
    if (failAt != 0 && number == failAt) {
        --allocations; // nothing was handed out
        failAt = 0;
        throw CMemoryException();
    }
    void* storage = std::malloc(size == 0 ? 1 : size);
    if (storage == nullptr) {
        --allocations;
        throw CMemoryException();
    }
    return storage;
}

void Release(void* storage) noexcept
{
    if (storage != nullptr) {
        ++releases;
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
    failAt = n == 0 ? 0 : allocations + n;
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
