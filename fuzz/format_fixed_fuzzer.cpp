// CString::Format against swprintf in the C locale. Input: the double's
// eight bytes, then the format, one code unit a byte, up to a zero. "%f" must
// give what swprintf gives; any other format must be refused with the
// content kept.
#include "fuzz/FuzzSupport.h"

#include "platform/InvalidArgException.h"
#include "platform/String.h"

#include <bit>
#include <clocale>
#include <cstdint>
#include <cwchar>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto value = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    std::wstring format;
    for (const auto unit : input.ConsumeRemainingBytes<unsigned char>()) {
        if (unit == 0) {
            break;
        }
        format += static_cast<wchar_t>(unit);
    }

    CString formatted(L"previous content");
    if (format != L"%f") {
        try {
            formatted.Format(format.c_str(), value);
            FuzzFailure("Format(" + Printable(format) + ") was not refused");
        } catch (const CInvalidArgException&) {
        }
        if (!(formatted == L"previous content")) {
            FuzzFailure("refused Format(" + Printable(format) + ") changed the content");
        }
        return 0;
    }
    // The longest result, -DBL_MAX's, has 317 characters.
    wchar_t expected[512];
    std::swprintf(expected, 512, L"%f", value);
    formatted.Format(L"%f", value);
    if (!(formatted == expected)) {
        FuzzFailure("Format of " + std::to_string(value) + " gave " +
                    Printable(static_cast<const wchar_t*>(formatted)) + ", expected " + Printable(expected));
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C");
    return 0;
}
