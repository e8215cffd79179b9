// CString::Find and every contains operator on text, against std::wstring::find.
// Input: a flags byte (1 null text, 2 null sought, 4 two-byte code units),
// the start of Find (-2 to 253), an int for the number rows, then the text
// and the sought text.
#include "fuzz/FuzzSupport.h"

#include "tests/support/ContainsRows.h"

#include "platform/String.h"

#include <string>

namespace {

// What Find promises: -1 for a null sub or a start outside 0..length, else
// the first occurrence at or after start; an empty sub is found at start.
int ExpectedFind(const std::wstring& text, const wchar_t* sub, int start)
{
    if (sub == nullptr || start < 0 || static_cast<std::size_t>(start) > text.size()) {
        return -1;
    }
    const std::size_t found = text.find(sub, static_cast<std::size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto flags = input.ConsumeIntegral<std::uint8_t>();
    const int start = input.ConsumeIntegralInRange(-2, 253);
    const int number = input.ConsumeIntegral<int>();
    const bool wideUnits = (flags & 4) != 0;
    const std::wstring textUnits = ConsumeText(input, wideUnits);
    const std::wstring soughtUnits = ConsumeText(input, wideUnits);
    const wchar_t* text = (flags & 1) != 0 ? nullptr : textUnits.c_str();
    const wchar_t* sought = (flags & 2) != 0 ? nullptr : soughtUnits.c_str();
    const std::wstring seen = text == nullptr ? std::wstring() : textUnits; // null text counts as empty

    const int found = CString(text).Find(sought, start);
    const int expected = ExpectedFind(seen, sought, start);
    if (found != expected) {
        FuzzFailure("CString(" + Printable(text) + ").Find(" + Printable(sought) + ", " + std::to_string(start) +
                    ") gave " + std::to_string(found) + ", expected " + std::to_string(expected));
    }

    const bool soughtOccurs = ExpectedFind(seen, sought, 0) != -1;
    CString string(text);
    const auto checkText = [&](const auto& row, auto&& left) {
        if (row.contains(left, sought) != soughtOccurs) {
            FuzzFailure(std::string(row.name) + " with text " + Printable(text) + " and sought " + Printable(sought) +
                        " gave " + (soughtOccurs ? "false" : "true"));
        }
    };
    ForEachRow(kTextInTextRows, [&](const auto& row) { checkText(row, text); });
    ForEachRow(kTextInStringRows, [&](const auto& row) { checkText(row, string); });

    const bool numberOccurs = seen.find(std::to_wstring(number)) != std::wstring::npos;
    const auto checkNumber = [&](const auto& row, auto&& left) {
        if (row.contains(left, number) != numberOccurs) {
            FuzzFailure(std::string(row.name) + " with text " + Printable(text) + " and number " +
                        std::to_string(number) + " gave " + (numberOccurs ? "false" : "true"));
        }
    };
    ForEachRow(kNumberInTextRows, [&](const auto& row) { checkNumber(row, text); });
    ForEachRow(kNumberInStringRows, [&](const auto& row) { checkNumber(row, string); });
    return 0;
}
