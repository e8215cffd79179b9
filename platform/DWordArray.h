// A growable array of DWORD values.
#pragma once

#include "platform/InvalidArgException.h"
#include "platform/Win32Types.h"

#include <cstddef>

// The elements live in a buffer of the class's own, from global operator
// new[]; Add leaves the array as it was when the allocation fails.
class CDWordArray {
public:
    CDWordArray() noexcept = default;
    CDWordArray(const CDWordArray& other);
    CDWordArray(CDWordArray&& other) noexcept;
    CDWordArray& operator=(const CDWordArray& other);
    CDWordArray& operator=(CDWordArray&& other) noexcept;
    ~CDWordArray() { delete[] m_elements; }

    // Returns the index of the new element.
    INT_PTR Add(DWORD value)
    {
        if (m_size == m_capacity) {
            Grow();
        }
        m_elements[m_size] = value;
        return m_size++;
    }

    INT_PTR GetSize() const noexcept { return m_size; }

    // Throw CInvalidArgException for an index outside 0..GetSize() - 1.
    DWORD operator[](INT_PTR index) const { return m_elements[CheckedIndex(index)]; }
    DWORD& operator[](INT_PTR index) { return m_elements[CheckedIndex(index)]; }

private:
    // Small enough to inline everywhere: the throw is out of line.
    INT_PTR CheckedIndex(INT_PTR index) const
    {
        if (index < 0 || index >= m_size) {
            ThrowIndexOutside(index, m_size);
        }
        return index;
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowIndexOutside(INT_PTR index, INT_PTR size);
    void Grow();
    void Adopt(DWORD* elements, INT_PTR size, INT_PTR capacity) noexcept;

    DWORD* m_elements = nullptr;
    INT_PTR m_size = 0;
    INT_PTR m_capacity = 0;
};
