// The global allocation functions of a test program, replaced: every form of
// operator new and operator delete (ReplacedAllocation.cpp) calls these two,
// which the program defines once, as its way of allocating.
#pragma once

#include <cstddef>

namespace replaced_allocation {

// Throws a std::bad_alloc when it cannot allocate.
void* Allocate(std::size_t size);
void Release(void* storage) noexcept;

} // namespace replaced_allocation
