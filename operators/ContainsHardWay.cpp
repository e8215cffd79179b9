#include "operators/ContainsHardWay.h"

#include "platform/DecimalText.h"

bool containshardway(const wchar_t* text, const wchar_t* sought)
{
    return CString(text).Find(sought, 0) != -1;
}

bool containshardway(const wchar_t* text, int number)
{
    wchar_t digits[20];
    WriteDecimalText(number, digits, 20);
    return CString(text).Find(digits, 0) != -1;
}

bool containshardway(CString& string, const wchar_t* sought)
{
    return string.Find(sought, 0) != -1;
}

bool containshardway(CDWordArray& array, int value)
{
    for (int index = 0; index < array.GetSize(); ++index) {
        if (array[index] == static_cast<DWORD>(value)) {
            return true;
        }
    }
    return false;
}
