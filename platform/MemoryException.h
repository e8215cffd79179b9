// The out-of-memory exception of the platform layer, and the new handler that
// makes global allocation throw it.
#pragma once

#include <new>

class CMemoryException : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "CMemoryException: out of memory"; }
};

// Makes every failed global allocation of the process throw CMemoryException.
// Programs call it once, first thing.
void InstallMemoryExceptionHandler();
