// The decimal text of an int, as the runtime's _itow_s writes it with radix 10.
#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>

// Longest text: "-2147483648" and the terminator.
constexpr std::size_t kDecimalTextCapacity = 12;

// Writes value's decimal text, zero-terminated, into buffer. Returns false,
// leaving an empty text where there is room for one, if size is too small.
bool WriteDecimalText(int value, wchar_t* buffer, std::size_t size);

// Writes the decimal text of a signed value at text, which has room for it,
// without a terminator; returns its end.
template <class Char, class Integer>
Char* AppendDecimalText(Char* text, Integer value)
{
    static_assert(std::is_signed<Integer>::value, "a signed integer");
    using Unsigned = typename std::make_unsigned<Integer>::type;
    // The magnitude as unsigned, so that the most negative value needs no
    // special case.
    auto magnitude = static_cast<Unsigned>(value);
    if (value < 0) {
        *text++ = static_cast<Char>('-');
        magnitude = static_cast<Unsigned>(0 - magnitude);
    }
    Char reversed[std::numeric_limits<Unsigned>::digits10 + 1];
    int length = 0;
    do {
        reversed[length++] = static_cast<Char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (length > 0) {
        *text++ = reversed[--length];
    }
    return text;
}
