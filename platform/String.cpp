#include "platform/String.h"

#include "platform/InvalidArgException.h"
#include "platform/MemoryException.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <utility>

#ifndef _WIN32
#include <clocale>
#include <cstring>
#include <langinfo.h>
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

#ifndef _WIN32
// Formats under the C numeric locale for the calling thread only, whatever
// the program's locale is. Where the decimal point already is a full stop,
// as under the C locale that a program starts in, it changes nothing: making
// a locale costs more than the formatting itself.
class CNumericLocaleScope {
public:
    CNumericLocaleScope()
    {
        if (std::strcmp(nl_langinfo(RADIXCHAR), ".") == 0) {
            return;
        }
        m_locale = newlocale(LC_NUMERIC_MASK, "C", duplocale(uselocale(nullptr)));
        if (m_locale != nullptr) {
            m_previous = uselocale(m_locale);
        }
    }
    ~CNumericLocaleScope()
    {
        if (m_locale != nullptr) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    CNumericLocaleScope(const CNumericLocaleScope&) = delete;
    CNumericLocaleScope& operator=(const CNumericLocaleScope&) = delete;

private:
    locale_t m_locale = nullptr;
    locale_t m_previous = nullptr;
};
#endif

// Formats into size elements of buffer: the length of the result, or -1 when
// it does not fit.
int FormatInto(wchar_t* buffer, std::size_t size, const wchar_t* format, std::va_list arguments)
{
#if defined(_WIN32) && !defined(QUORBIX_MINGW_FORMAT)
    // msvcrt's own, not mingw's (whose wide printf would come into every
    // program): it returns -1 when the result does not fit, and size, with
    // no terminator written, when it fits only without one.
    const int written = _vsnwprintf(buffer, size, format, arguments);
#else
    // The C library's returns -1 when the result does not fit; mingw's
    // returns the length that it would need.
    const int written = std::vswprintf(buffer, size, format, arguments);
#endif
    return written >= 0 && static_cast<std::size_t>(written) < size ? written : -1;
}

// The size that a try needs after one with size elements failed, or 0 when
// no size will do.
std::size_t NextSize(std::size_t size, const wchar_t* format, std::va_list arguments)
{
#if defined(_WIN32) && !defined(QUORBIX_MINGW_FORMAT)
    (void)size;
    const int length = _vscwprintf(format, arguments);
    return length < 0 ? 0 : static_cast<std::size_t>(length) + 1;
#else
    // vswprintf tells only that it was too small.
    (void)format, (void)arguments;
    return size * 4;
#endif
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
#ifndef _WIN32
    const CNumericLocaleScope numericLocale;
#endif
    // Grow until the whole result fits, and give up on a format that never
    // fits. The content changes only once the result is complete.
    constexpr std::size_t kLargestResult = std::size_t{1} << 24;
    std::size_t size = 64;
    for (;;) {
        std::unique_ptr<wchar_t[]> buffer(new wchar_t[size]);
        std::va_list arguments;
        va_start(arguments, format);
        const int written = FormatInto(buffer.get(), size, format, arguments);
        va_end(arguments);
        if (written >= 0) {
            Adopt(buffer.release(), static_cast<std::size_t>(written), size - 1);
            return;
        }
        va_start(arguments, format);
        const std::size_t next = NextSize(size, format, arguments);
        va_end(arguments);
        if (next == 0 || size >= kLargestResult) {
            throw CInvalidArgException("CString::Format: the format cannot be expanded");
        }
        size = std::min(next, kLargestResult);
    }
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
