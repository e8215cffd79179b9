// Every contains operator on an array, against std::find. Input: the sought
// value, then the elements.
#include "fuzz/FuzzSupport.h"

#include "tests/support/ContainsRows.h"

#include "platform/DWordArray.h"

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // Integers are taken from the end of the input, so its last bytes give sought; an empty input
    // gives 0 and no elements.
    const auto sought = input.ConsumeIntegral<DWORD>();
    std::vector<DWORD> elements;
    CDWordArray array;
    // The last element may come from fewer than four bytes: a 10-byte input gives sought and two
    // elements, from four and two bytes.
    while (input.remaining_bytes() != 0) {
        elements.push_back(input.ConsumeIntegral<DWORD>());
        array.Add(elements.back());
    }

    const bool expected = std::find(elements.begin(), elements.end(), sought) != elements.end();
    ForEachRow(kValueInArrayRows, [&](const auto& row) {
        if (row.contains(array, sought) != expected) {
            FuzzFailure(std::string(row.name) + " with " + std::to_string(elements.size()) + " elements and value " +
                        std::to_string(sought) + " gave " + (expected ? "false" : "true"));
        }
        // The rows share one array, so after each row its values are compared with the separate
        // copy in elements.
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (array.GetSize() != static_cast<INT_PTR>(elements.size()) ||
                array[static_cast<INT_PTR>(i)] != elements[i]) {
                FuzzFailure(std::string(row.name) + " changed the array");
            }
        }
    });
    return 0;
}
