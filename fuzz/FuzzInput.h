// Reading a fuzz input front to back, and failing a fuzz run with a message
// that says which check saw what.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

// Past the end every read gives zero, so any input, the empty one included,
// decodes to something.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_position >= m_size; }

    std::uint8_t Byte() { return AtEnd() ? 0 : m_data[m_position++]; }

    std::uint32_t UInt32()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            value |= static_cast<std::uint32_t>(Byte()) << shift;
        }
        return value;
    }

    std::int32_t Int32() { return static_cast<std::int32_t>(UInt32()); }

    double Double()
    {
        std::uint64_t bits = UInt32();
        bits |= static_cast<std::uint64_t>(UInt32()) << 32;
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // Text up to the next zero code unit or the end of the input. Code units
    // are one byte each, or two bytes little-endian when wideUnits is set.
    std::wstring Text(bool wideUnits)
    {
        std::wstring text;
        while (!AtEnd()) {
            unsigned unit = Byte();
            if (wideUnits) {
                unit |= static_cast<unsigned>(Byte()) << 8;
            }
            if (unit == 0) {
                break;
            }
            text += static_cast<wchar_t>(unit);
        }
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

// Printable form of wide text for a failure message: ASCII as it is, every
// other code unit as \u{hex}.
inline std::string Printable(std::wstring_view text)
{
    std::string printable;
    for (wchar_t unit : text) {
        if (unit >= 32 && unit < 127 && unit != L'\\') {
            printable += static_cast<char>(unit);
        } else {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "\\u{%x}", static_cast<unsigned>(unit));
            printable += escaped;
        }
    }
    return printable;
}

inline std::string Printable(const wchar_t* text)
{
    return text == nullptr ? std::string("(null)") : "\"" + Printable(std::wstring_view(text)) + "\"";
}

// Ends the run as a crash, which libFuzzer reports with the input that caused it.
[[noreturn]] inline void FuzzFailure(const std::string& message)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
    std::abort();
}
