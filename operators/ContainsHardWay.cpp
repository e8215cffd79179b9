/*
 * Bodies that operator> calls with the carrier's left operand, answering by substring search or
 * through the shared helpers.
 */
#include "operators/ContainsHardWay.h"

#include "operators/ArraySearch.h"
#include "operators/DecimalTextSearch.h"

bool containshardway(const wchar_t* text, const wchar_t* sought)
{
    return CString(text).Find(sought, 0) != -1;
}

bool containshardway(const wchar_t* text, int number)
{
    return ContainsDecimalText(CString(text), number);
}

bool containshardway(CString& string, const wchar_t* sought)
{
    return string.Find(sought, 0) != -1;
}

bool containshardway(CDWordArray& array, int value)
{
    // The cast wraps negatives, so -1 matches an element holding 0xFFFFFFFF.
    return ContainsValue(array, static_cast<DWORD>(value));
}
