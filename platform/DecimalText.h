// The decimal text of an int, as the runtime's _itow_s writes it with radix 10.
#pragma once

#include <cstddef>

// Longest text: "-2147483648" and the terminator.
constexpr std::size_t kDecimalTextCapacity = 12;

// Writes value's decimal text, zero-terminated, into buffer. Returns false,
// leaving an empty text where there is room for one, if size is too small.
bool WriteDecimalText(int value, wchar_t* buffer, std::size_t size);
