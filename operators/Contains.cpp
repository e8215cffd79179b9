#include "operators/Contains.h"

#include "operators/ArraySearch.h"
#include "operators/DecimalTextSearch.h"

// The text rows search by the string rows, through a second, nested
// evaluation of the operator on a temporary string.
bool _op_contains(const wchar_t* text, const wchar_t* sought)
{
    return CString(text) CONTAINS sought;
}

bool _op_contains(const wchar_t* text, int number)
{
    return CString(text) CONTAINS number;
}

bool _op_contains(CString& string, const wchar_t* sought)
{
    return string.Find(sought, 0) != -1;
}

bool _op_contains(CString& string, int number)
{
    return ContainsDecimalText(string, number);
}

bool _op_contains(CDWordArray& array, DWORD value)
{
    return ContainsValue(array, value);
}
