// Pieces of text that every section of the report uses, and the two kinds
// of result line.
#pragma once

#include "platform/String.h"

inline constexpr const wchar_t* kBanner = L"**************************************\r\n";
inline constexpr const wchar_t* kLineEnd = L"\r\n";

// The notice in front of the type-misuse line, one literal a line.
inline constexpr const wchar_t* kTypeMisuseNotice[] = {
    L"The next line shows a bug in USAGE where\r\n",
    L"a float was used but a DWORD was expected\r\n",
    L"It is in the sample to demonstrate that\r\n",
    L"The compiler throws appropriate warnings\r\n",
    L"(or errors) with incorrect type usage.\r\n",
};

inline const wchar_t* ResultWord(bool result)
{
    return result ? L"true" : L"false";
}

// The label that spells the expression out, its result as a word, the line
// end.
inline void AppendResultLine(CString& report, const wchar_t* label, bool result)
{
    report += label;
    report += ResultWord(result);
    report += kLineEnd;
}

// The label, the number as Format("%f") writes it (into scratch, which keeps
// it), then lineEnd: the report's last line has none.
inline void AppendNumberLine(CString& report, CString& scratch, const wchar_t* label, double number,
                             const wchar_t* lineEnd = kLineEnd)
{
    report += label;
    scratch.Format(L"%f", number);
    report += scratch;
    report += lineEnd;
}
