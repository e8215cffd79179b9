#include "platform/String.h"

#include "platform/InvalidArgException.h"
#include "platform/MemoryException.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <utility>

namespace {

// GetLength is an int, and a buffer's size in bytes must fit in a ptrdiff_t.
constexpr std::size_t kLongestText =
    std::min(static_cast<std::size_t>(INT_MAX), static_cast<std::size_t>(PTRDIFF_MAX) / sizeof(wchar_t) - 1);

// Room for needed characters, at least twice current, so that a string
// built by appending is copied a logarithmic number of times.
std::size_t GrownCapacity(std::size_t current, std::size_t needed)
{
    if (needed > kLongestText) {
        throw CMemoryException();
    }
    return std::max(needed, std::min(current * 2, kLongestText));
}

// Decimal digits of a double's exact value: an unsigned integer in limbs of
// four digits, least significant first, with room for the longest, a
// mantissa below 2^53 times 5^1074 (767 digits). Every step fits in 32 bits,
// so 32-bit programs need no 64-bit division from the compiler's library.
class DecimalInteger {
public:
    // This times factor, plus addend: factor at most 429496, so that 10^4
    // times it fits in 32 bits, and addend at most 2^16.
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint32_t carry = addend;
        for (std::size_t i = 0; i < m_count; ++i) {
            const std::uint32_t product = m_limbs[i] * factor + carry;
            m_limbs[i] = product % kLimbBase;
            carry = product / kLimbBase;
        }
        for (; carry != 0; carry /= kLimbBase) {
            m_limbs[m_count++] = carry % kLimbBase;
        }
    }

    // Writes the digits, most significant first and without leading zeros
    // (none for zero), at digits; returns their end.
    char* WriteDigits(char* digits) const
    {
        bool leading = true;
        for (std::size_t i = m_count; i-- > 0;) {
            const std::uint32_t limb = m_limbs[i];
            const std::uint32_t limbDigits[] = {limb / 1000, limb / 100 % 10, limb / 10 % 10, limb % 10};
            for (const std::uint32_t digit : limbDigits) {
                leading = leading && digit == 0;
                if (!leading) {
                    *digits++ = static_cast<char>('0' + digit);
                }
            }
        }
        return digits;
    }

    static constexpr std::size_t kMostDigits = 767;

private:
    static constexpr std::uint32_t kLimbBase = 10000;
    std::uint32_t m_limbs[(kMostDigits + 3) / 4] = {};
    std::size_t m_count = 0;
};

constexpr int kDecimals = 6;

// The longest result: a sign, the 309 digits of the largest double, the point
// and the decimals.
constexpr std::size_t kLongestFixedText = 1 + 309 + 1 + kDecimals;

// Writes value as the C library's "%f" does in the C locale: the exact value
// rounded to six decimals, halfway cases to even, at least one digit before
// the point, and "inf" or "nan" behind the sign. Done here, so that no locale,
// no allocation and no runtime's rounding has a say in the report's numbers.
std::size_t WriteFixedText(double value, wchar_t* text)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    wchar_t* out = text;
    if ((bits >> 63) != 0) {
        *out++ = L'-';
    }
    const auto biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (biasedExponent == 0x7FF) {
        for (const wchar_t* word = mantissa == 0 ? L"inf" : L"nan"; *word != L'\0'; ++word) {
            *out++ = *word;
        }
        return static_cast<std::size_t>(out - text);
    }
    // The magnitude is mantissa * 2^exponent, with as few factors of two in
    // the mantissa as an integer exponent allows.
    int exponent = biasedExponent == 0 ? -1074 : biasedExponent - 1075;
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
    }
    if (mantissa != 0 && exponent < 0) {
        const int zeros = std::min(std::countr_zero(mantissa), -exponent);
        mantissa >>= zeros;
        exponent += zeros;
    }
    // Exactly digits / 10^places.
    DecimalInteger exact;
    for (int shift = 48; shift >= 0; shift -= 16) {
        exact.MultiplyAdd(std::uint32_t{1} << 16, static_cast<std::uint32_t>(mantissa >> shift) & 0xFFFF);
    }
    int places = 0;
    while (exponent > 0) {
        const int step = std::min(exponent, 18);
        exact.MultiplyAdd(std::uint32_t{1} << step, 0);
        exponent -= step;
    }
    while (exponent < 0) {
        const int step = std::min(-exponent, 8);
        std::uint32_t power = 1;
        for (int i = 0; i < step; ++i) {
            power *= 5;
        }
        exact.MultiplyAdd(power, 0);
        exponent += step;
        places += step;
    }
    // Room in front for the zeros before a small value's digits and for a
    // carry out of the first digit.
    char buffer[kDecimals + 2 + DecimalInteger::kMostDigits + kDecimals];
    char* const first = buffer + kDecimals + 2;
    char* digits = first;
    char* end = exact.WriteDigits(first);
    if (places <= kDecimals) {
        end = std::fill_n(end, kDecimals - places, '0');
    } else if (end - digits < places - kDecimals) {
        end = digits; // below half the last decimal
    } else {
        char* const kept = end - (places - kDecimals);
        const bool restNotZero = std::any_of(kept + 1, end, [](char digit) { return digit != '0'; });
        const bool lastOdd = kept != digits && (kept[-1] - '0') % 2 != 0;
        const bool up = *kept > '5' || (*kept == '5' && (restNotZero || lastOdd));
        end = kept;
        if (up) {
            char* digit = end;
            for (; digit != digits && digit[-1] == '9'; --digit) {
                digit[-1] = '0';
            }
            if (digit == digits) {
                *--digits = '1';
            } else {
                ++digit[-1];
            }
        }
    }
    while (end - digits < kDecimals + 1) {
        *--digits = '0';
    }
    out = std::copy(digits, end - kDecimals, out);
    *out++ = L'.';
    out = std::copy(end - kDecimals, end, out);
    return static_cast<std::size_t>(out - text);
}

} // namespace

CString::CString(const wchar_t* text)
{
    if (text != nullptr) {
        Assign(text, std::wcslen(text));
    }
}

CString::CString(const char* text)
{
    if (text == nullptr || *text == '\0') {
        return;
    }
#ifdef _WIN32
    const int withTerminator = MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, nullptr, 0);
    if (withTerminator <= 1) {
        return;
    }
    const auto length = static_cast<std::size_t>(withTerminator) - 1;
    std::unique_ptr<wchar_t[]> buffer(new wchar_t[length + 1]);
    MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, buffer.get(), withTerminator);
#else
    std::mbstate_t state{};
    const char* source = text;
    const std::size_t length = std::mbsrtowcs(nullptr, &source, 0, &state);
    if (length == static_cast<std::size_t>(-1) || length == 0) {
        return;
    }
    if (length > kLongestText) {
        throw CMemoryException();
    }
    std::unique_ptr<wchar_t[]> buffer(new wchar_t[length + 1]);
    state = {};
    source = text;
    std::mbsrtowcs(buffer.get(), &source, length + 1, &state);
#endif
    buffer[length] = L'\0';
    Adopt(buffer.release(), length, length);
}

CString::CString(const CString& other)
{
    Assign(other.Text(), other.m_length);
}

CString::CString(CString&& other) noexcept
    : m_buffer(std::exchange(other.m_buffer, nullptr)), m_length(std::exchange(other.m_length, 0)),
      m_capacity(std::exchange(other.m_capacity, 0))
{}

CString& CString::operator=(const CString& other)
{
    if (this != &other) {
        Assign(other.Text(), other.m_length);
    }
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this != &other) {
        Adopt(std::exchange(other.m_buffer, nullptr), std::exchange(other.m_length, 0),
              std::exchange(other.m_capacity, 0));
    }
    return *this;
}

CString::~CString()
{
    delete[] m_buffer;
}

CString& CString::operator=(const wchar_t* text)
{
    Assign(text, text == nullptr ? 0 : std::wcslen(text));
    return *this;
}

CString& CString::operator+=(const wchar_t* text)
{
    if (text != nullptr) {
        Append(text, std::wcslen(text));
    }
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    Append(text.Text(), text.m_length);
    return *this;
}

int CString::Find(const wchar_t* sub, int start) const noexcept
{
    if (sub == nullptr || start < 0 || start > GetLength()) {
        return -1;
    }
    const std::size_t found = View().find(sub, static_cast<std::size_t>(start));
    return found == std::wstring_view::npos ? -1 : static_cast<int>(found);
}

void CString::Format(const wchar_t* format, ...)
{
    if (format == nullptr || std::wcscmp(format, L"%f") != 0) {
        throw CInvalidArgException("CString::Format: takes only \"%f\" and a double");
    }
    std::va_list arguments;
    va_start(arguments, format);
    // clang-tidy 14's analyser, run on the builds' compile commands, misses the
    // va_start above.
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
    const double value = va_arg(arguments, double);
    va_end(arguments);
    wchar_t text[kLongestFixedText];
    const std::size_t length = WriteFixedText(value, text);
    std::unique_ptr<wchar_t[]> buffer(new wchar_t[length + 1]);
    std::wmemcpy(buffer.get(), text, length);
    buffer[length] = L'\0';
    Adopt(buffer.release(), length, length);
}

#ifdef _WIN32
BOOL CString::LoadString(UINT id)
{
    const wchar_t* resource = nullptr;
    // With a buffer size of 0, LoadStringW hands out a pointer into the
    // resource itself; the text there is not zero-terminated.
    const int length = ::LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0 || resource == nullptr) {
        return FALSE;
    }
    Assign(resource, static_cast<std::size_t>(length));
    return TRUE;
}
#endif

void CString::Assign(const wchar_t* text, std::size_t length)
{
    if (length > m_capacity) {
        if (length > kLongestText) {
            throw CMemoryException();
        }
        std::unique_ptr<wchar_t[]> buffer(new wchar_t[length + 1]);
        std::wmemcpy(buffer.get(), text, length);
        buffer[length] = L'\0';
        Adopt(buffer.release(), length, length);
        return;
    }
    if (m_buffer == nullptr) {
        return; // empty stays empty
    }
    if (length > 0) {
        std::wmemmove(m_buffer, text, length);
    }
    m_buffer[length] = L'\0';
    m_length = length;
}

void CString::Append(const wchar_t* text, std::size_t length)
{
    if (length == 0) {
        return;
    }
    if (length > kLongestText - m_length) {
        throw CMemoryException();
    }
    const std::size_t total = m_length + length;
    if (total > m_capacity) {
        const std::size_t capacity = GrownCapacity(m_capacity, total);
        std::unique_ptr<wchar_t[]> buffer(new wchar_t[capacity + 1]);
        std::wmemcpy(buffer.get(), Text(), m_length);
        std::wmemcpy(buffer.get() + m_length, text, length);
        buffer[total] = L'\0';
        Adopt(buffer.release(), total, capacity);
        return;
    }
    // Text inside this string ends at the terminator, where the copy starts.
    std::wmemcpy(m_buffer + m_length, text, length);
    m_buffer[total] = L'\0';
    m_length = total;
}

void CString::Adopt(wchar_t* buffer, std::size_t length, std::size_t capacity) noexcept
{
    delete[] m_buffer;
    m_buffer = buffer;
    m_length = length;
    m_capacity = capacity;
}
