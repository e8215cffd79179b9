/*
 * Searches for a number as decimal text, so 21 is also found in 1213.
 */
#include "operators/DecimalTextSearch.h"

#include "platform/DecimalText.h"

bool ContainsDecimalText(const CString& text, int number)
{
    wchar_t digits[kDecimalTextCapacity];
    WriteDecimalText(number, digits, kDecimalTextCapacity);
    return text.Find(digits, 0) != -1;
}
