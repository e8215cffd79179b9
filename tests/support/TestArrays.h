// Arrays for the tests: any values, or the report's own.
#pragma once

#include "platform/DWordArray.h"
#include "report/DemonstrationReport.h"

#include <iterator>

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
    return ArrayOf({std::begin(kReportArray), std::end(kReportArray)});
}
