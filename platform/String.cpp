#include "platform/String.h"

#include "platform/DecimalText.h"
#include "platform/InvalidArgException.h"
#include "platform/MemoryException.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>
#include <type_traits>
#include <utility>

#ifndef _WIN32
#include <clocale>
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale and uselocale are POSIX, declared here
#endif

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

constexpr const char* kCannotExpand = "CString::Format: the format cannot be expanded";
constexpr const char* kWidthTooLong = "CString::Format: width or precision over 16777215";
constexpr const char* kResultTooLong = "CString::Format: result over 16777215 characters";
constexpr long kLongestResult = static_cast<long>(CString::kLongestFormatResult);

enum class ArgumentKind {
    Int, Long, LongLong, Double, LongDouble, Pointer, Character, WideCharacter, WideText, NarrowText
};

// The kind of the integer type that intmax_t, size_t and ptrdiff_t are.
template <class Integer>
constexpr ArgumentKind IntegerKindOf()
{
    static_assert(std::is_same_v<Integer, int> || std::is_same_v<Integer, long> || std::is_same_v<Integer, long long>);
    if constexpr (std::is_same_v<Integer, long>) {
        return ArgumentKind::Long;
    } else if constexpr (std::is_same_v<Integer, long long>) {
        return ArgumentKind::LongLong;
    } else {
        return ArgumentKind::Int;
    }
}

enum FormatFlag : unsigned { kLeft = 1, kPlus = 2, kSpace = 4, kAlternate = 8, kZero = 16 };
constexpr wchar_t kFlagCharacters[] = L"-+ #0"; // in the order of the bits

// The length modifiers, and how each is written.
enum class Length { None, Char, Short, Long, LongLong, IntMax, Size, PtrDiff, LongDouble, Int64 };
constexpr const wchar_t* kLengthTexts[] = {L"", L"hh", L"h", L"l", L"ll", L"j", L"z", L"t", L"L", L"I64"};

// What a wint_t argument arrives as (an int where it is narrower).
using PromotedWideCharacter = std::conditional_t<(sizeof(std::wint_t) < sizeof(int)), int, std::wint_t>;

// One conversion as read, with its argument.
struct Conversion {
    unsigned flags = 0;
    long width = -1;     // none
    long precision = -1; // none
    Length length = Length::None;
    wchar_t type = 0;
    ArgumentKind kind = ArgumentKind::Int;
    bool isSigned = false;
    // The argument, in the member of its kind.
    long long integer = 0;
    unsigned long long unsignedInteger = 0;
    double real = 0;
    long double longReal = 0;
    const void* pointer = nullptr;
    const wchar_t* wideText = nullptr;
    const char* narrowText = nullptr;
};

bool IsIn(wchar_t character, const wchar_t* set)
{
    return character != L'\0' && std::wcschr(set, character) != nullptr;
}

ArgumentKind IntegerKind(Length length)
{
    switch (length) {
    case Length::Long: return ArgumentKind::Long;
    case Length::LongLong:
    case Length::Int64: return ArgumentKind::LongLong;
    case Length::IntMax: return IntegerKindOf<std::intmax_t>();
    case Length::Size:
    case Length::PtrDiff: return IntegerKindOf<std::ptrdiff_t>();
    default: return ArgumentKind::Int;
    }
}

// The kind of a conversion's argument, or false when the conversion is not
// one that Format takes (%n, a position, a length or flag that means nothing
// for it).
bool Classify(Conversion& conversion)
{
    const Length length = conversion.length;
    const wchar_t type = conversion.type;
    const bool onlyLeftFlag = (conversion.flags & ~unsigned{kLeft}) == 0;
#ifdef _WIN32
    // msvcrt's wide printf: %s and %c are wide, %hs and %hc narrow; no %a.
    const wchar_t* const floatingTypes = L"feEgG";
    const bool narrow = length == Length::Short;
    const bool textLength = length == Length::None || length == Length::Long || narrow;
    const bool integerLength = length == Length::None || length == Length::Short || length == Length::Long ||
                               length == Length::LongLong || length == Length::Int64;
#else
    const wchar_t* const floatingTypes = L"fFeEgGaA";
    const bool narrow = length == Length::None;
    const bool textLength = length == Length::None || length == Length::Long;
    const bool integerLength = length != Length::LongDouble;
#endif
    if (IsIn(type, L"diouxX")) {
        conversion.isSigned = type == L'd' || type == L'i';
        conversion.kind = IntegerKind(length);
        return integerLength && !(conversion.isSigned && (conversion.flags & kAlternate) != 0);
    }
    if (IsIn(type, floatingTypes)) {
        conversion.kind = length == Length::LongDouble ? ArgumentKind::LongDouble : ArgumentKind::Double;
        return length == Length::None || length == Length::LongDouble;
    }
    if (type == L'c') {
        conversion.kind = narrow || sizeof(wint_t) < sizeof(int) ? ArgumentKind::Character : ArgumentKind::WideCharacter;
        return textLength && onlyLeftFlag && conversion.precision == -1;
    }
    if (type == L's') {
        conversion.kind = narrow ? ArgumentKind::NarrowText : ArgumentKind::WideText;
        return textLength && onlyLeftFlag;
    }
    conversion.kind = ArgumentKind::Pointer;
    return type == L'p' && length == Length::None && onlyLeftFlag && conversion.precision == -1;
}

// Reads a format front to back, literal text and conversions, taking the
// conversions' arguments from its own copy of them. It stops at a malformed
// or unsupported conversion and at a width or precision over the cap,
// before it reads any further; the caller throws, once its arguments are
// ended (a refusal costs what one throw from there does).
// NOLINTBEGIN(clang-analyzer-valist.Uninitialized): the analyzer does not follow va_copy into a member
class FormatReader {
public:
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): va_copy initialises m_arguments
    FormatReader(const wchar_t* format, std::va_list arguments) : m_position(format)
    {
        va_copy(m_arguments, arguments);
    }
    ~FormatReader() { va_end(m_arguments); }
    FormatReader(const FormatReader&) = delete;
    FormatReader& operator=(const FormatReader&) = delete;

    bool AtEnd() const { return *m_position == L'\0'; }
    bool AtConversion() const { return m_position[0] == L'%' && m_position[1] != L'%'; }

    // Literal text up to the next conversion; "%%" is a literal "%" of its own.
    std::wstring_view Literal()
    {
        if (m_position[0] == L'%') {
            m_position += 2;
            return {m_position - 1, 1};
        }
        const wchar_t* start = m_position;
        while (*m_position != L'\0' && *m_position != L'%') {
            ++m_position;
        }
        return {start, static_cast<std::size_t>(m_position - start)};
    }

    // The next conversion, or false when Format does not take it (Refusal()
    // says why).
    bool NextConversion(Conversion& conversion)
    {
        ++m_position; // the %
        while (IsIn(*m_position, kFlagCharacters)) {
            conversion.flags |= FlagOf(*m_position++);
        }
        const bool widthArgument = *m_position == L'*';
        conversion.width = Number();
        if (m_refusal != nullptr) {
            return false;
        }
        if (widthArgument && conversion.width < 0) { // left aligned
            conversion.flags |= kLeft;
            conversion.width = -conversion.width;
        }
        if (*m_position == L'.') {
            ++m_position;
            const bool precisionArgument = *m_position == L'*';
            const long precision = Number();
            if (m_refusal != nullptr) {
                return false;
            }
            // A negative * precision is none; a point alone is zero.
            conversion.precision = precision >= 0 ? precision : (precisionArgument ? -1 : 0);
        }
        ReadLength(conversion);
        conversion.type = *m_position;
        if (conversion.type != L'\0') {
            ++m_position;
        }
        if (!Classify(conversion)) {
            m_refusal = kCannotExpand;
            return false;
        }
        TakeArgument(conversion);
        return true;
    }

    const char* Refusal() const { return m_refusal; }

private:
    static unsigned FlagOf(wchar_t flag)
    {
        return 1U << static_cast<unsigned>(std::wcschr(kFlagCharacters, flag) - kFlagCharacters);
    }

    // Digits or a *, checked against the cap; -1 when there is neither.
    long Number()
    {
        if (*m_position == L'*') {
            ++m_position;
            const long value = va_arg(m_arguments, int);
            if (value > kLongestResult || value < -kLongestResult) {
                m_refusal = kWidthTooLong;
            }
            return value;
        }
        if (*m_position < L'0' || *m_position > L'9') {
            return -1;
        }
        long value = 0;
        while (*m_position >= L'0' && *m_position <= L'9') {
            value = value * 10 + (*m_position++ - L'0');
            if (value > kLongestResult) {
                m_refusal = kWidthTooLong;
                return 0;
            }
        }
        return value;
    }

    void ReadLength(Conversion& conversion)
    {
        const wchar_t first = m_position[0];
        const bool doubled = first != L'\0' && m_position[1] == first;
        switch (first) {
        case L'h': conversion.length = doubled ? Length::Char : Length::Short; break;
        case L'l': conversion.length = doubled ? Length::LongLong : Length::Long; break;
        case L'j': conversion.length = Length::IntMax; break;
        case L'z': conversion.length = Length::Size; break;
        case L't': conversion.length = Length::PtrDiff; break;
        case L'L': conversion.length = Length::LongDouble; break;
        case L'I':
            if (m_position[1] == L'6' && m_position[2] == L'4') {
                conversion.length = Length::Int64;
            }
            break;
        default: break;
        }
        m_position += std::wcslen(kLengthTexts[static_cast<int>(conversion.length)]);
    }

    template <class Signed>
    void TakeInteger(Conversion& conversion)
    {
        if (conversion.isSigned) {
            conversion.integer = va_arg(m_arguments, Signed);
        } else {
            conversion.unsignedInteger = va_arg(m_arguments, std::make_unsigned_t<Signed>);
        }
    }

    void TakeArgument(Conversion& conversion)
    {
        switch (conversion.kind) {
        case ArgumentKind::Int: TakeInteger<int>(conversion); break;
        case ArgumentKind::Long: TakeInteger<long>(conversion); break;
        case ArgumentKind::LongLong: TakeInteger<long long>(conversion); break;
        case ArgumentKind::Character: conversion.integer = va_arg(m_arguments, int); break;
        case ArgumentKind::WideCharacter:
            conversion.unsignedInteger = static_cast<std::wint_t>(va_arg(m_arguments, PromotedWideCharacter));
            break;
        case ArgumentKind::Double: conversion.real = va_arg(m_arguments, double); break;
        case ArgumentKind::LongDouble: conversion.longReal = va_arg(m_arguments, long double); break;
        case ArgumentKind::Pointer: conversion.pointer = va_arg(m_arguments, const void*); break;
        case ArgumentKind::WideText: conversion.wideText = va_arg(m_arguments, const wchar_t*); break;
        case ArgumentKind::NarrowText: conversion.narrowText = va_arg(m_arguments, const char*); break;
        }
    }

    const wchar_t* m_position;
    std::va_list m_arguments;
    const char* m_refusal = nullptr;
};
// NOLINTEND(clang-analyzer-valist.Uninitialized)

// Digits before the decimal point of value, or one more; none for an
// infinity or not a number. In the value's own type: a double widened to a
// long double would be computed on bits that it never had.
template <class Real>
std::size_t IntegerDigits(Real value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    const Real magnitude = std::fabs(value);
    return magnitude < 10 ? 1 : static_cast<std::size_t>(std::log10(magnitude)) + 2;
}

// A bound on the characters of a floating conversion, close to what it
// writes, so that a small number asks for a small buffer.
std::size_t FloatingBound(const Conversion& conversion)
{
    const bool isLong = conversion.kind == ArgumentKind::LongDouble;
    const auto precision = static_cast<std::size_t>(conversion.precision == -1 ? 6 : conversion.precision);
    // The sign, the point, an exponent of up to five digits and its sign,
    // msvcrt's "1.#INF" and its kind.
    constexpr std::size_t kAround = 16;
    switch (conversion.type) {
    case L'f':
    case L'F':
        if (isLong) {
            return IntegerDigits(conversion.longReal) + precision + kAround;
        }
        return IntegerDigits(conversion.real) + precision + kAround;
    case L'g':
    case L'G': {
        // Without #, trailing zeros go: no more digits than the exact
        // decimal expansion of a double (767) or long double (16446) has.
        const std::size_t exactDigits = isLong ? 16500 : 800;
        const std::size_t digits = std::max<std::size_t>(precision, 1);
        return ((conversion.flags & kAlternate) != 0 ? digits : std::min(digits, exactDigits)) + kAround;
    }
    case L'a':
    case L'A':
        return (conversion.precision == -1 ? 32 : precision) + kAround;
    default:
        return precision + kAround;
    }
}

// A bound on the characters that a conversion writes.
std::size_t ConversionBound(const Conversion& conversion)
{
    const auto textLimit = static_cast<std::size_t>(conversion.precision == -1 ? kLongestResult + 1 : conversion.precision);
    constexpr std::size_t kNullText = 6; // "(null)"
    std::size_t content = 0;
    switch (conversion.kind) {
    case ArgumentKind::Double:
    case ArgumentKind::LongDouble:
        content = FloatingBound(conversion);
        break;
    case ArgumentKind::Character:
    case ArgumentKind::WideCharacter:
        content = 1;
        break;
    case ArgumentKind::Pointer:
        content = 2 + 2 * sizeof(void*);
        break;
    case ArgumentKind::WideText:
        content = conversion.wideText == nullptr ? kNullText : wcsnlen(conversion.wideText, textLimit);
        break;
    case ArgumentKind::NarrowText:
        // Each wide character comes from one byte or more.
        content = conversion.narrowText == nullptr ? kNullText : strnlen(conversion.narrowText, textLimit);
        break;
    default: // the 22 octal digits of 64 bits, a sign or a prefix
        content = std::max<std::size_t>(static_cast<std::size_t>(std::max(conversion.precision, 0L)), 22) + 2;
        break;
    }
    return std::max(content, static_cast<std::size_t>(std::max(conversion.width, 0L)));
}

// Characters that the whole result can take at most; 0 and why in refusal
// when Format does not take the format or the bound is over the cap (it
// stops reading there).
std::size_t ResultBound(const wchar_t* format, std::va_list arguments, const char*& refusal)
{
    FormatReader reader(format, arguments);
    std::size_t bound = 0;
    while (!reader.AtEnd()) {
        Conversion conversion;
        if (!reader.AtConversion()) {
            bound += reader.Literal().size();
        } else if (reader.NextConversion(conversion)) {
            bound += ConversionBound(conversion);
        } else {
            refusal = reader.Refusal();
            return 0;
        }
        if (bound > CString::kLongestFormatResult) {
            refusal = kResultTooLong;
            return 0;
        }
    }
    return bound;
}

#ifndef _WIN32
// The C locale, made once for the process: numbers are written under it.
locale_t CLocale()
{
    static const locale_t c = [] {
        const locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (made == static_cast<locale_t>(nullptr)) {
            throw CMemoryException(); // not kept: the next call tries again
        }
        return made;
    }();
    return c;
}

// The calling thread formats under locale while it lives.
class ThreadLocaleScope {
public:
    explicit ThreadLocaleScope(locale_t locale) : m_previous(uselocale(locale)) {}
    ~ThreadLocaleScope() { uselocale(m_previous); }
    ThreadLocaleScope(const ThreadLocaleScope&) = delete;
    ThreadLocaleScope& operator=(const ThreadLocaleScope&) = delete;

private:
    locale_t m_previous;
};
#endif

template <class Value>
int PrintOne(wchar_t* out, std::size_t room, const wchar_t* conversionFormat, Value value)
{
#if defined(_WIN32) && !defined(QUORBIX_MINGW_FORMAT)
    // msvcrt's own, not mingw's (whose wide printf would come into every
    // program).
    return _snwprintf(out, room, conversionFormat, value);
#else
    return std::swprintf(out, room, conversionFormat, value);
#endif
}

template <class Signed>
int PrintInteger(wchar_t* out, std::size_t room, const wchar_t* conversionFormat, const Conversion& conversion)
{
    return conversion.isSigned
        ? PrintOne(out, room, conversionFormat, static_cast<Signed>(conversion.integer))
        : PrintOne(out, room, conversionFormat, static_cast<std::make_unsigned_t<Signed>>(conversion.unsignedInteger));
}

// The conversion written again with its width and precision as numbers, each
// flag once.
void WriteConversionFormat(const Conversion& conversion, wchar_t* conversionFormat)
{
    *conversionFormat++ = L'%';
    for (unsigned bit = 0; kFlagCharacters[bit] != L'\0'; ++bit) {
        if ((conversion.flags & (1U << bit)) != 0) {
            *conversionFormat++ = kFlagCharacters[bit];
        }
    }
    if (conversion.width != -1) {
        conversionFormat = AppendDecimalText(conversionFormat, conversion.width);
    }
    if (conversion.precision != -1) {
        *conversionFormat++ = L'.';
        conversionFormat = AppendDecimalText(conversionFormat, conversion.precision);
    }
    for (const wchar_t* length = kLengthTexts[static_cast<int>(conversion.length)]; *length != L'\0';) {
        *conversionFormat++ = *length++;
    }
    *conversionFormat++ = conversion.type;
    *conversionFormat = L'\0';
}

int PrintConversion(wchar_t* out, std::size_t room, const Conversion& conversion)
{
    wchar_t conversionFormat[40];
    WriteConversionFormat(conversion, conversionFormat);
    switch (conversion.kind) {
    case ArgumentKind::Int: return PrintInteger<int>(out, room, conversionFormat, conversion);
    case ArgumentKind::Long: return PrintInteger<long>(out, room, conversionFormat, conversion);
    case ArgumentKind::LongLong: return PrintInteger<long long>(out, room, conversionFormat, conversion);
    case ArgumentKind::Character: return PrintOne(out, room, conversionFormat, static_cast<int>(conversion.integer));
    case ArgumentKind::WideCharacter:
        return PrintOne(out, room, conversionFormat, static_cast<std::wint_t>(conversion.unsignedInteger));
    case ArgumentKind::Pointer: return PrintOne(out, room, conversionFormat, conversion.pointer);
    case ArgumentKind::WideText: return PrintOne(out, room, conversionFormat, conversion.wideText);
    case ArgumentKind::NarrowText: return PrintOne(out, room, conversionFormat, conversion.narrowText);
    default:
        break;
    }
#ifndef _WIN32
    // Only numbers depend on the locale's decimal point; text keeps the
    // caller's encoding.
    const ThreadLocaleScope numbers(CLocale());
#endif
    return conversion.kind == ArgumentKind::LongDouble ? PrintOne(out, room, conversionFormat, conversion.longReal)
                                                       : PrintOne(out, room, conversionFormat, conversion.real);
}

// Writes the result of a format that ResultBound took, at most size - 1
// characters, into buffer; false when a conversion fails.
bool Expand(wchar_t* buffer, std::size_t size, const wchar_t* format, std::va_list arguments, std::size_t& length)
{
    FormatReader reader(format, arguments);
    length = 0;
    while (!reader.AtEnd()) {
        if (!reader.AtConversion()) {
            const std::wstring_view literal = reader.Literal();
            std::wmemcpy(buffer + length, literal.data(), literal.size());
            length += literal.size();
            continue;
        }
        Conversion conversion;
        reader.NextConversion(conversion);
        const std::size_t room = size - length;
        // -1 for text that does not convert; the C library's also when the
        // result does not fit, mingw's the length that it would need.
        const int written = PrintConversion(buffer + length, room, conversion);
        if (written < 0 || static_cast<std::size_t>(written) >= room) {
            return false;
        }
        length += static_cast<std::size_t>(written);
    }
    buffer[length] = L'\0';
    return true;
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
{
}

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
    if (format == nullptr) {
        throw CInvalidArgException("CString::Format: null format");
    }
    // Everything that can be refused is refused by the first reading, before
    // the buffer is made; the content changes only once the result is complete.
    std::va_list arguments;
    va_start(arguments, format);
    const char* refusal = nullptr;
    const std::size_t capacity = ResultBound(format, arguments, refusal);
    std::unique_ptr<wchar_t[]> buffer;
    std::size_t length = 0;
    if (refusal == nullptr) {
        try {
            buffer.reset(new wchar_t[capacity + 1]);
            if (!Expand(buffer.get(), capacity + 1, format, arguments, length)) {
                refusal = kCannotExpand;
            }
        } catch (...) {
            va_end(arguments);
            throw;
        }
    }
    va_end(arguments);
    if (refusal != nullptr) {
        throw CInvalidArgException(refusal);
    }
    Adopt(buffer.release(), length, capacity);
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
