// Pieces of text that every section of the report uses.
#pragma once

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
