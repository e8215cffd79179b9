// CString against std::wstring as its model: a sequence of operations on one
// string, the whole text compared after each. Format gets one conversion
// built from the input, with an argument of its type, against swprintf in
// the C locale. Input: operation bytes, each followed by what it reads
// (texts end at a zero byte).
#include "fuzz/FuzzInput.h"

#include "platform/InvalidArgException.h"
#include "platform/String.h"

#include <clocale>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace {

// A conversion, and which argument it takes: 'i' int, 'l' long, 'q' long
// long, 'z' size_t, 'd' double, 'L' long double, 'c' int character, 'w'
// wint_t, 's' wide text.
struct ConversionRow {
    const wchar_t* conversion;
    const wchar_t* flags; // those that mean something for it
    char argument;
    bool precision;
};

const ConversionRow kConversions[] = {
    {L"d", L"-+ 0", 'i', true},  {L"i", L"-+ 0", 'i', true},   {L"u", L"-0", 'i', true},
    {L"x", L"-#0", 'i', true},   {L"X", L"-#0", 'i', true},    {L"o", L"-#0", 'i', true},
    {L"hd", L"-+ 0", 'i', true}, {L"hhu", L"-0", 'i', true},   {L"ld", L"-+ 0", 'l', true},
    {L"lld", L"-+ 0", 'q', true}, {L"zu", L"-0", 'z', true},   {L"f", L"-+ #0", 'd', true},
    {L"e", L"-+ #0", 'd', true}, {L"G", L"-+ #0", 'd', true},  {L"a", L"-+ #0", 'd', true},
    {L"Lf", L"-+ #0", 'L', true}, {L"Lg", L"-+ #0", 'L', true}, {L"c", L"-", 'c', false},
    {L"lc", L"-", 'w', false},   {L"ls", L"-", 's', true},
};

constexpr long kFuzzedLongest = static_cast<long>(CString::kLongestFormatResult);

// A width or precision: none, digits (a width from 1, since a 0 would be
// the flag), or * with an int that is either over the cap (refused) or
// brought below 1000.
struct Number {
    bool present = false;
    bool star = false;
    int value = 0;
    bool refused = false;
};

Number ReadNumber(FuzzInput& input, bool negativeAllowed)
{
    Number number;
    const std::uint8_t kind = input.Byte();
    number.present = kind % 3 != 0;
    number.star = kind % 3 == 2;
    if (!number.star) {
        number.value = input.Byte() + (negativeAllowed ? 1 : 0);
        return number;
    }
    const long value = input.Int32();
    number.refused = value > kFuzzedLongest || (negativeAllowed && value < -kFuzzedLongest);
    number.value = number.refused ? static_cast<int>(value) : static_cast<int>(value % 1000);
    return number;
}

void AppendNumber(std::wstring& format, const Number& number)
{
    if (number.present) {
        format += number.star ? L"*" : std::to_wstring(number.value);
    }
}

// Calls print(format, arguments...) with the conversion's argument after the
// star numbers.
template <class Print>
int WithArgument(char argument, FuzzInput& input, const std::wstring& text, Print print)
{
    switch (argument) {
    case 'i': return print(input.Int32());
    case 'l': return print(static_cast<long>(input.Int32()) * 65537);
    case 'q': return print(static_cast<long long>((std::uint64_t{input.UInt32()} << 32) | input.UInt32()));
    case 'z': return print(static_cast<std::size_t>(input.UInt32()) * 3);
    case 'd': return print(input.Double());
    case 'L': return print(static_cast<long double>(input.Double()) * 1e300L);
    case 'c': return print(static_cast<int>(input.Byte() % 96 + 32));
    case 'w': return print(static_cast<std::wint_t>(input.UInt32() % 0x10000));
    default: return print(text.c_str());
    }
}

void CheckFormat(FuzzInput& input, CString& s, std::wstring& model)
{
    const ConversionRow& row = kConversions[input.Byte() % std::size(kConversions)];
    const std::uint8_t flagBits = input.Byte();
    const Number width = ReadNumber(input, true);
    const Number precision = row.precision ? ReadNumber(input, false) : Number{};
    const std::wstring text = input.Text(true);
    std::wstring format = L"<%";
    for (int bit = 0; row.flags[bit] != L'\0'; ++bit) {
        if ((flagBits & (1 << bit)) != 0) {
            format += row.flags[bit];
        }
    }
    AppendNumber(format, width);
    if (precision.present) {
        format += L'.';
        AppendNumber(format, precision);
    }
    format += row.conversion;
    format += L'>';

    // The same argument for both: read it once, from a copy of the input.
    FuzzInput argumentInput = input;
    std::vector<wchar_t> expected(1 << 13);
    const auto reference = [&](auto... arguments) {
        return std::swprintf(expected.data(), expected.size(), format.c_str(), arguments...);
    };
    const auto formatted = [&](auto... arguments) {
        s.Format(format.c_str(), arguments...);
        return 0;
    };
    const auto withStars = [&](auto call) {
        return WithArgument(row.argument, argumentInput, text, [&](auto argument) {
            if (width.star && precision.star) {
                return call(width.value, precision.value, argument);
            }
            if (width.star || precision.star) {
                return call(width.star ? width.value : precision.value, argument);
            }
            return call(argument);
        });
    };
    const bool refused = width.refused || precision.refused;
    const int expectedLength = refused ? -1 : withStars(reference);
    argumentInput = input;
    const std::wstring before = model;
    bool thrown = false;
    try {
        withStars(formatted);
    } catch (const CInvalidArgException&) {
        thrown = true;
    }
    if (thrown != (expectedLength < 0)) {
        FuzzFailure("Format(" + Printable(format) + ") " + (thrown ? "refused" : "was not refused"));
    }
    model = thrown ? before : std::wstring(expected.data(), static_cast<std::size_t>(expectedLength));
    input = argumentInput;
}

void CheckSame(const CString& s, const std::wstring& model, std::uint8_t operation)
{
    if (s.View() != model || static_cast<std::size_t>(s.GetLength()) != model.size()) {
        FuzzFailure("after operation " + std::to_string(operation) + ": " +
                    Printable(static_cast<const wchar_t*>(s)) + ", expected " + Printable(model));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    CString s;
    std::wstring model;
    while (!input.AtEnd()) {
        const std::uint8_t operation = input.Byte();
        switch (operation % 8) {
        case 0: {
            const std::wstring text = input.Text(operation >= 128);
            s += text.c_str();
            model += text;
            break;
        }
        case 1: {
            const std::wstring text = input.Text(operation >= 128);
            s = text.c_str();
            model = text;
            break;
        }
        case 2:
            if (model.size() < 4096) {
                s += s;
                model += model;
            }
            break;
        case 3: {
            const CString copy(s);
            s = L"";
            s = copy;
            break;
        }
        case 4: {
            CString moved(std::move(s));
            if (!s.IsEmpty()) { // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move): moved from is empty
                FuzzFailure("a moved-from string is not empty");
            }
            s = std::move(moved);
            break;
        }
        case 5: {
            const int start = static_cast<int>(input.Byte()) - 2;
            const std::wstring sub = input.Text(operation >= 128);
            const std::size_t found = start < 0 || static_cast<std::size_t>(start) > model.size()
                                          ? std::wstring::npos
                                          : model.find(sub, static_cast<std::size_t>(start));
            const int expected = found == std::wstring::npos ? -1 : static_cast<int>(found);
            if (s.Find(sub.c_str(), start) != expected) {
                FuzzFailure("Find(" + Printable(sub) + ", " + std::to_string(start) + ") in " + Printable(model));
            }
            break;
        }
        case 6: {
            const std::size_t offset = input.Byte();
            if (offset <= model.size()) {
                // Text from inside itself, which ends at a zero that %lc may have written.
                s = static_cast<const wchar_t*>(s) + offset;
                model = std::wstring(model.c_str() + offset);
            }
            break;
        }
        default:
            CheckFormat(input, s, model);
            break;
        }
        // CString copies the text that it is given, which cppcheck cannot see.
        // cppcheck-suppress invalidLifetime
        CheckSame(s, model, operation);
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C");
    return 0;
}
