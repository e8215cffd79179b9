#include "platform/DecimalText.h"

#ifdef _WIN32
#include <stdlib.h>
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
    // The magnitude as unsigned, so that INT_MIN needs no special case.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    wchar_t reversed[kDecimalTextCapacity];
    std::size_t length = 0;
    do {
        reversed[length++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        reversed[length++] = L'-';
    }
    if (buffer == nullptr || size <= length) {
        if (buffer != nullptr && size > 0) {
            buffer[0] = L'\0';
        }
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        buffer[i] = reversed[length - 1 - i];
    }
    buffer[length] = L'\0';
    return true;
}
