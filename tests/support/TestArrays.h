// Arrays for the tests: any values, or the report's own 1, 1, 2, 3, 5, 8, 13, 21.
#pragma once

#include "platform/DWordArray.h"

#include <vector>

inline CDWordArray ArrayOf(const std::vector<DWORD>& values)
{
    CDWordArray array;
    for (DWORD value : values) {
        array.Add(value);
    }
    return array;
}

inline CDWordArray Fibonacci()
{
    return ArrayOf({1, 1, 2, 3, 5, 8, 13, 21});
}
