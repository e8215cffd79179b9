/*
 * Routes the replaced global operator new and delete, single and array, to the program's Allocate
 * and Release. Both sides must be replaced together, since storage from one allocator cannot be
 * given back to another.
 */
#include "tests/support/ReplacedAllocation.h"

#include <new>

void* operator new(std::size_t size)
{
    return replaced_allocation::Allocate(size);
}

void* operator new[](std::size_t size)
{
    return replaced_allocation::Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // This form reports failure by null. It is noexcept, so an exception that got out would end
    // the program.
    try {
        return replaced_allocation::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return replaced_allocation::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* storage) noexcept
{
    replaced_allocation::Release(storage);
}

void operator delete[](void* storage) noexcept
{
    replaced_allocation::Release(storage);
}

// The size is not needed: Release works from the pointer alone.
void operator delete(void* storage, std::size_t) noexcept
{
    replaced_allocation::Release(storage);
}

void operator delete[](void* storage, std::size_t) noexcept
{
    replaced_allocation::Release(storage);
}

void operator delete(void* storage, const std::nothrow_t&) noexcept
{
    replaced_allocation::Release(storage);
}

void operator delete[](void* storage, const std::nothrow_t&) noexcept
{
    replaced_allocation::Release(storage);
}
