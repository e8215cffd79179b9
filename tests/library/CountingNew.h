// The global allocation functions, replaced to count what the operators
// allocate and release. Included by one source of a program.
#pragma once

#include <cstdlib>
#include <new>

static int allocations = 0;
static int releases = 0;

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* storage = std::malloc(size)) {
        return storage;
    }
#if defined(__cpp_exceptions)
    throw std::bad_alloc();
#else
    std::abort();
#endif
}

void operator delete(void* storage) noexcept
{
    if (storage != nullptr) {
        ++releases;
    }
    std::free(storage);
}

#if defined(__cpp_sized_deallocation)
void operator delete(void* storage, std::size_t) noexcept
{
    operator delete(storage);
}
#endif
