// WriteDecimalText against std::to_wstring. Input: the value, then the buffer
// size in code units (0 to 31); the buffer is exactly that large, so
// AddressSanitizer sees every write past it.
#include "fuzz/FuzzSupport.h"

#include "platform/DecimalText.h"

#include <algorithm>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int value = input.ConsumeIntegral<int>();
    const auto capacity = input.ConsumeIntegralInRange<std::size_t>(0, 31);
    const std::wstring expected = std::to_wstring(value);
    const std::unique_ptr<wchar_t[]> buffer(new wchar_t[capacity]);
    std::fill_n(buffer.get(), capacity, L'#'); // so that a missing terminator shows

    const bool written = WriteDecimalText(value, buffer.get(), capacity);
    const std::string call =
        "WriteDecimalText(" + std::to_string(value) + ", buffer, " + std::to_string(capacity) + ")";
    if (capacity > expected.size()) {
        if (!written || buffer[expected.size()] != L'\0' || std::wstring(buffer.get()) != expected) {
            FuzzFailure(call + " gave " + (written ? Printable(buffer.get()) : "false") + ", expected " +
                        Printable(expected.c_str()));
        }
    } else if (written || (capacity > 0 && buffer[0] != L'\0')) {
        FuzzFailure(call + " wrote into a buffer too small for " + Printable(expected.c_str()));
    }
    return 0;
}
