// CString::Format with "%f", and with "%.*f" for long results, against
// swprintf in the C locale. Input: the value as the eight bytes of a double,
// then one byte: below 128 "%f", else "%.*f" with that byte less 128 as the
// precision.
#include "fuzz/FuzzInput.h"

#include "platform/String.h"

#include <clocale>
#include <cwchar>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const double value = input.Double();
    const std::uint8_t choice = input.Byte();
    const int precision = choice - 128;

    // The longest result, -DBL_MAX with 127 decimals, has 437 characters.
    wchar_t expected[512];
    CString formatted(L"previous content");
    if (choice < 128) {
        std::swprintf(expected, 512, L"%f", value);
        formatted.Format(L"%f", value);
    } else {
        std::swprintf(expected, 512, L"%.*f", precision, value);
        formatted.Format(L"%.*f", precision, value);
    }
    if (!(formatted == expected)) {
        FuzzFailure("Format of " + std::to_string(value) + " (choice " + std::to_string(choice) + ") gave " +
                    Printable(static_cast<const wchar_t*>(formatted)) + ", expected " + Printable(expected));
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C");
    return 0;
}
