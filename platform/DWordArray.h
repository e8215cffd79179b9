// A growable array of DWORD values.
#pragma once

#include "platform/InvalidArgException.h"
#include "platform/Win32Types.h"

#include <string>
#include <vector>

class CDWordArray {
public:
    // Returns the index of the new element.
    INT_PTR Add(DWORD value)
    {
        m_elements.push_back(value);
        return GetSize() - 1;
    }

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_elements.size()); }

    DWORD operator[](INT_PTR index) const { return m_elements[CheckedIndex(index)]; }
    DWORD& operator[](INT_PTR index) { return m_elements[CheckedIndex(index)]; }

private:
    std::size_t CheckedIndex(INT_PTR index) const
    {
        if (index < 0 || index >= GetSize()) {
            throw CInvalidArgException("CDWordArray: index " + std::to_string(index) +
                                       " outside 0.." + std::to_string(GetSize()));
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<DWORD> m_elements{};
};
