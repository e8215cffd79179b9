// WriteDecimalText against std::to_wstring. Input: the value as int32, then
// the buffer size in code units (one byte); the buffer is exactly that large,
// so AddressSanitizer sees every write past it.
#include "fuzz/FuzzInput.h"

#include "platform/DecimalText.h"

#include <algorithm>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int value = input.Int32();
    const std::size_t capacity = input.Byte() % 32;
    const std::wstring expected = std::to_wstring(value);
    const std::unique_ptr<wchar_t[]> buffer(new wchar_t[capacity]);
    std::fill_n(buffer.get(), capacity, L'#'); // so that a missing terminator shows

    const bool written = WriteDecimalText(value, buffer.get(), capacity);
    const std::string call = "WriteDecimalText(" + std::to_string(value) + ", buffer, " + std::to_string(capacity) + ")";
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
