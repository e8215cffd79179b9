// Every contains operator, one row for each pair of operand kinds that it
// takes, grouped by that pair: the tests, the fuzz targets and the benchmark
// all take their rows from here, so a new contains operator is tested,
// fuzzed and measured by adding its rows.
#pragma once

#include "operators/Contains.h"
#include "operators/ContainsHardWay.h"

#include <tuple>
#include <utility>

// contains(left, right) is the expression, body(left, right) the body that
// it calls, called directly; Carrier is the class of the carrier that the
// expression allocates. Each callable takes its operands as they are given:
// a left operand named or temporary, a sought text as a pointer or a
// CString.
template <class Carrier, class Contains, class Body>
struct ContainsRow {
    using CarrierType = Carrier;
    const char* name; // the family and the operands, as the benchmark names the row
    Contains contains;
    Body body;
};

template <class Carrier, class Contains, class Body>
ContainsRow<Carrier, Contains, Body> Row(const char* name, Contains contains, Body body)
{
    return {name, contains, body};
}

template <class Rows, class Check>
void ForEachRow(const Rows& rows, Check check)
{
    std::apply([&](const auto&... row) { (check(row), ...); }, rows);
}

// (text, sought) -> whether sought occurs in text; either may be null.
inline const auto kTextInTextRows = std::tuple{
    Row<CQuorbixHelper_containshardway_leftparam_T<const wchar_t*>>(
        "hardway/text_in_text", [](const wchar_t* text, auto&& sought) { return text CONTAINS_HARDWAY sought; },
        [](const wchar_t* text, auto&& sought) { return containshardway(text, sought); }),
    Row<CQuorbixHelper__op_contains_leftparam_T<const wchar_t*>>(
        "generated/text_in_text", [](const wchar_t* text, auto&& sought) { return text CONTAINS sought; },
        [](const wchar_t* text, auto&& sought) { return _op_contains(text, sought); }),
};

// (string, sought) -> whether sought occurs in the string's text; sought may
// be null.
inline const auto kTextInStringRows = std::tuple{
    Row<CQuorbixHelper_containshardway_leftparamref_T<CString>>(
        "hardway/text_in_string",
        [](auto&& string, auto&& sought) { return std::forward<decltype(string)>(string) CONTAINS_HARDWAY sought; },
        [](CString& string, auto&& sought) { return containshardway(string, sought); }),
    Row<CQuorbixHelper__op_contains_leftparamref_T<CString>>(
        "generated/text_in_string",
        [](auto&& string, auto&& sought) { return std::forward<decltype(string)>(string) CONTAINS sought; },
        [](CString& string, auto&& sought) { return _op_contains(string, sought); }),
};

// (text, number) -> whether the decimal text of number occurs in text; text
// may be null.
inline const auto kNumberInTextRows = std::tuple{
    Row<CQuorbixHelper_containshardway_leftparam_T<const wchar_t*>>(
        "hardway/number_in_text", [](const wchar_t* text, int number) { return text CONTAINS_HARDWAY number; },
        [](const wchar_t* text, int number) { return containshardway(text, number); }),
    Row<CQuorbixHelper__op_contains_leftparam_T<const wchar_t*>>(
        "generated/number_in_text", [](const wchar_t* text, int number) { return text CONTAINS number; },
        [](const wchar_t* text, int number) { return _op_contains(text, number); }),
};

// (string, number) -> whether the decimal text of number occurs in the
// string's text.
inline const auto kNumberInStringRows = std::tuple{
    Row<CQuorbixHelper__op_contains_leftparamref_T<CString>>(
        "generated/number_in_string",
        [](auto&& string, int number) { return std::forward<decltype(string)>(string) CONTAINS number; },
        [](CString& string, int number) { return _op_contains(string, number); }),
};

// (array, value) -> whether value is an element of array.
inline const auto kValueInArrayRows = std::tuple{
    Row<CQuorbixHelper_containshardway_leftparamref_T<CDWordArray>>(
        "hardway/value_in_array",
        [](auto&& array, DWORD value) {
            return std::forward<decltype(array)>(array) CONTAINS_HARDWAY static_cast<int>(value);
        },
        [](CDWordArray& array, DWORD value) { return containshardway(array, static_cast<int>(value)); }),
    Row<CQuorbixHelper__op_contains_leftparamref_T<CDWordArray>>(
        "generated/value_in_array",
        [](auto&& array, DWORD value) { return std::forward<decltype(array)>(array) CONTAINS value; },
        [](CDWordArray& array, DWORD value) { return _op_contains(array, value); }),
};
