// Pieces of text that every section of the report uses.
//
// A result line is appended as the label, then the result in the statement
// that evaluates the expression (so that its token and carrier end with that
// statement), then the line end: a failed allocation while the expression is
// evaluated leaves the report ending with the line's label.
#pragma once

#include "platform/String.h"

inline constexpr const wchar_t* kBanner = L"**************************************\r\n";
inline constexpr const wchar_t* kLineEnd = L"\r\n";

// The notice in front of the type-misuse line, one literal a line.
// clang-format off
inline constexpr const wchar_t* kTypeMisuseNotice[] = {
    L"The next line shows a bug in USAGE where\r\n",
    L"a float was used but a DWORD was expected\r\n",
    L"It is in the sample to demonstrate that\r\n",
    L"The compiler throws appropriate warnings\r\n",
    L"(or errors) with incorrect type usage.\r\n",
};
// clang-format on

inline const wchar_t* ResultWord(bool result)
{
    return result ? L"true" : L"false";
}
