/*
 * Copies, moves and grows the array's buffer, and reports a bad index. Where a new buffer is
 * needed, CopyOf fills it before Adopt frees the old one, so a failed allocation leaves the array
 * unchanged. The size never exceeds the capacity, and a null buffer goes with capacity 0.
 */
#include "platform/DWordArray.h"

#include "platform/DecimalText.h"
#include "platform/MemoryException.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace {

// A buffer's size in bytes must fit in a ptrdiff_t.
constexpr INT_PTR kMostElements = static_cast<INT_PTR>(PTRDIFF_MAX / sizeof(DWORD));

// Needs size <= capacity; elements past size stay uninitialized.
std::unique_ptr<DWORD[]> CopyOf(const DWORD* elements, INT_PTR size, INT_PTR capacity)
{
    std::unique_ptr<DWORD[]> copy(new DWORD[static_cast<std::size_t>(capacity)]);
    std::copy(elements, elements + size, copy.get());
    return copy;
}

// Writes no terminator, so that pieces can be chained; the caller ends the text.
char* AppendText(char* text, const char* piece)
{
    while (*piece != '\0') {
        *text++ = *piece++;
    }
    return text;
}

} // namespace

CDWordArray::CDWordArray(const CDWordArray& other)
{
    // An empty source allocates nothing, whatever its capacity.
    if (other.m_size > 0) {
        Adopt(CopyOf(other.m_elements, other.m_size, other.m_size).release(), other.m_size, other.m_size);
    }
}

CDWordArray::CDWordArray(CDWordArray&& other) noexcept
    : m_elements(std::exchange(other.m_elements, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0))
{}

CDWordArray& CDWordArray::operator=(const CDWordArray& other)
{
    if (this == &other) {
        return *this;
    }
    // Reusing the buffer keeps the larger capacity and cannot throw.
    if (other.m_size <= m_capacity) {
        std::copy(other.m_elements, other.m_elements + other.m_size, m_elements);
        m_size = other.m_size;
    } else {
        Adopt(CopyOf(other.m_elements, other.m_size, other.m_size).release(), other.m_size, other.m_size);
    }
    return *this;
}

CDWordArray& CDWordArray::operator=(CDWordArray&& other) noexcept
{
    // The source is left empty and can be filled again.
    if (this != &other) {
        Adopt(std::exchange(other.m_elements, nullptr), std::exchange(other.m_size, 0),
              std::exchange(other.m_capacity, 0));
    }
    return *this;
}

void CDWordArray::ThrowIndexOutside(INT_PTR index, INT_PTR size)
{
    // With a 64-bit INT_PTR this is 18 + 2 = 20, the length of "-9223372036854775808".
    constexpr std::size_t kLongestIndexText = std::numeric_limits<INT_PTR>::digits10 + 2; // a sign, one more digit
    static_assert(sizeof "CDWordArray: index " - 1 + sizeof " outside 0.." - 1 + 2 * kLongestIndexText <
                      CInvalidArgException::kCapacity,
                  "the message and its terminator fit the exception's text");
    char message[CInvalidArgException::kCapacity];
    char* end = AppendText(message, "CDWordArray: index ");
    end = AppendDecimalText(end, index);
    end = AppendText(end, " outside 0..");
    end = AppendDecimalText(end, size);
    *end = '\0';
    throw CInvalidArgException(message);
}

void CDWordArray::Grow()
{
    if (m_capacity == kMostElements) {
        throw CMemoryException();
    }
    // Capacities run 1, 2, 4, 8; doubling cannot overflow, as kMostElements is at most a quarter
    // of PTRDIFF_MAX.
    const INT_PTR capacity = m_capacity == 0 ? 1 : std::min(m_capacity * 2, kMostElements);
    Adopt(CopyOf(m_elements, m_size, capacity).release(), m_size, capacity);
}

// Takes ownership of elements, which must be null or from new[], and not the current buffer, since
// that is freed first.
void CDWordArray::Adopt(DWORD* elements, INT_PTR size, INT_PTR capacity) noexcept
{
    delete[] m_elements;
    m_elements = elements;
    m_size = size;
    m_capacity = capacity;
}
