// What the fuzz targets share beside the fuzzing engine's own input reader
// (<fuzzer/FuzzedDataProvider.h>): text made of the input's code units, and
// failing a run with a message that says which check saw what.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Text from the front of the input (ConsumeRandomLengthString: a backslash
// and any other byte end it, two backslashes are one), up to its first zero
// code unit. Code units are one byte each, or two bytes little-endian when
// wideUnits is set.
inline std::wstring ConsumeText(FuzzedDataProvider& input, bool wideUnits)
{
    const std::string bytes = input.ConsumeRandomLengthString();
    std::wstring text;
    const std::size_t unitSize = wideUnits ? 2 : 1;
    for (std::size_t at = 0; at < bytes.size(); at += unitSize) {
        unsigned unit = static_cast<unsigned char>(bytes[at]);
        if (wideUnits && at + 1 < bytes.size()) {
            unit |= static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
        }
        if (unit == 0) {
            break;
        }
        text += static_cast<wchar_t>(unit);
    }
    return text;
}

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
