// Every contains operator on an array, against std::find. Input: the sought
// value as uint32, then the elements, four bytes each, little-endian.
#include "tests/support/ContainsRows.h"
#include "fuzz/FuzzInput.h"

#include "platform/DWordArray.h"

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const DWORD sought = input.UInt32();
    std::vector<DWORD> elements;
    CDWordArray array;
    while (!input.AtEnd()) {
        elements.push_back(input.UInt32());
        array.Add(elements.back());
    }

    const bool expected = std::find(elements.begin(), elements.end(), sought) != elements.end();
    ForEachRow(kValueInArrayRows, [&](const auto& row) {
        if (row.contains(array, sought) != expected) {
            FuzzFailure(std::string(row.name) + " with " + std::to_string(elements.size()) +
                        " elements and value " + std::to_string(sought) + " gave " + (expected ? "false" : "true"));
        }
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (array.GetSize() != static_cast<INT_PTR>(elements.size()) ||
                array[static_cast<INT_PTR>(i)] != elements[i]) {
                FuzzFailure(std::string(row.name) + " changed the array");
            }
        }
    });
    return 0;
}
