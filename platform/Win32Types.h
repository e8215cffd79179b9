// The few Win32 scalar types that the portable code uses: the real ones on
// Windows, equivalents of the same width elsewhere.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <cstdint>

using DWORD = std::uint32_t;
using UINT = unsigned int;
using BOOL = int;
using INT_PTR = std::intptr_t;
#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif
#endif
