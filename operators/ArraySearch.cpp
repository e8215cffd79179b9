/*
 * Scans from the front and stops at the first match; an empty array gives false.
 */
#include "operators/ArraySearch.h"

bool ContainsValue(const CDWordArray& array, DWORD value)
{
    for (INT_PTR index = 0; index < array.GetSize(); ++index) {
        if (array[index] == value) {
            return true;
        }
    }
    return false;
}
