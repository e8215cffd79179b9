// Pieces of text that every section of the report uses.
#pragma once

inline constexpr const wchar_t* kBanner = L"**************************************\r\n";
inline constexpr const wchar_t* kLineEnd = L"\r\n";

inline const wchar_t* ResultWord(bool result)
{
    return result ? L"true" : L"false";
}
