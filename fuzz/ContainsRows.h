// Every contains operator, one callable for each of its rows, grouped by the
// kind of operands, so that each fuzz target checks all of them against the
// same oracle. A new contains operator is fuzzed by adding its rows here.
#pragma once

#include "operators/Contains.h"
#include "operators/ContainsHardWay.h"

#include <tuple>

template <class Contains>
struct ContainsRow {
    const char* expression; // for failure messages
    Contains contains;
};
template <class Contains>
ContainsRow(const char*, Contains) -> ContainsRow<Contains>;

template <class Rows, class Check>
void ForEachRow(const Rows& rows, Check check)
{
    std::apply([&](const auto&... row) { (check(row), ...); }, rows);
}

// (const wchar_t* text, const wchar_t* sought) -> whether sought occurs in
// text; either may be null.
inline const auto kTextInTextRows = std::tuple{
    ContainsRow{"text CONTAINS_HARDWAY sought",
                [](const wchar_t* text, const wchar_t* sought) { return text CONTAINS_HARDWAY sought; }},
    ContainsRow{"CString(text) CONTAINS_HARDWAY sought",
                [](const wchar_t* text, const wchar_t* sought) {
                    CString string(text);
                    return string CONTAINS_HARDWAY sought;
                }},
    ContainsRow{"text CONTAINS sought",
                [](const wchar_t* text, const wchar_t* sought) { return text CONTAINS sought; }},
    ContainsRow{"CString(text) CONTAINS sought",
                [](const wchar_t* text, const wchar_t* sought) {
                    CString string(text);
                    return string CONTAINS sought;
                }},
};

// (const wchar_t* text, int number) -> whether the decimal text of number
// occurs in text; text may be null.
inline const auto kNumberInTextRows = std::tuple{
    ContainsRow{"text CONTAINS_HARDWAY number",
                [](const wchar_t* text, int number) { return text CONTAINS_HARDWAY number; }},
    ContainsRow{"text CONTAINS number", [](const wchar_t* text, int number) { return text CONTAINS number; }},
    ContainsRow{"CString(text) CONTAINS number",
                [](const wchar_t* text, int number) {
                    CString string(text);
                    return string CONTAINS number;
                }},
};

// (CDWordArray& array, DWORD value) -> whether value is an element of array.
inline const auto kValueInArrayRows = std::tuple{
    ContainsRow{"array CONTAINS_HARDWAY value",
                [](CDWordArray& array, DWORD value) { return array CONTAINS_HARDWAY static_cast<int>(value); }},
    ContainsRow{"array CONTAINS value", [](CDWordArray& array, DWORD value) { return array CONTAINS value; }},
};
