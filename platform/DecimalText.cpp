#include "platform/DecimalText.h"

#include <algorithm>

#ifdef _WIN32
#include <cstdlib>
#endif

bool WriteDecimalText(int value, wchar_t* buffer, std::size_t size)
{
#ifdef _WIN32
    // _itow_s calls the invalid-parameter handler for a short buffer; it is
    // only given buffers that hold every int.
    if (buffer != nullptr && size >= kDecimalTextCapacity) {
        return _itow_s(value, buffer, size, 10) == 0;
    }
#endif
    wchar_t text[kDecimalTextCapacity];
    const auto length = static_cast<std::size_t>(AppendDecimalText(text, value) - text);
    if (buffer == nullptr || size <= length) {
        if (buffer != nullptr && size > 0) {
            buffer[0] = L'\0';
        }
        return false;
    }
    std::copy(text, text + length, buffer);
    buffer[length] = L'\0';
    return true;
}
