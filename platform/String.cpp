#include "platform/String.h"

#include "platform/InvalidArgException.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>
#include <vector>

#ifndef _WIN32
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale and uselocale are POSIX, declared here
#endif

namespace {

std::wstring WideFromNarrow(const char* text)
{
    if (text == nullptr || *text == '\0') {
        return {};
    }
#ifdef _WIN32
    const int withTerminator = MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, nullptr, 0);
    if (withTerminator <= 1) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(withTerminator), L'\0');
    MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, wide.data(), withTerminator);
    wide.pop_back();
    return wide;
#else
    std::mbstate_t state{};
    const char* source = text;
    const std::size_t length = std::mbsrtowcs(nullptr, &source, 0, &state);
    if (length == static_cast<std::size_t>(-1) || length == 0) {
        return {};
    }
    std::wstring wide(length, L'\0');
    state = {};
    source = text;
    std::mbsrtowcs(wide.data(), &source, length, &state);
    return wide;
#endif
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

} // namespace

CString::CString(const wchar_t* text) : m_text(text == nullptr ? L"" : text) {}

CString::CString(const char* text) : m_text(WideFromNarrow(text)) {}

CString& CString::operator=(const wchar_t* text)
{
    if (text == nullptr) {
        m_text.clear();
    } else {
        m_text.assign(text);
    }
    return *this;
}

CString& CString::operator+=(const wchar_t* text)
{
    if (text != nullptr) {
        m_text.append(text);
    }
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    m_text.append(text.m_text);
    return *this;
}

int CString::Find(const wchar_t* sub, int start) const noexcept
{
    if (sub == nullptr || start < 0 || start > GetLength()) {
        return -1;
    }
    const std::size_t found = m_text.find(sub, static_cast<std::size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

void CString::Format(const wchar_t* format, ...)
{
    if (format == nullptr) {
        throw CInvalidArgException("CString::Format: null format");
    }
#ifndef _WIN32
    const CNumericLocaleScope numericLocale;
#endif
    // The C library's vswprintf reports only "too small"; mingw's returns the
    // length it needs but truncates. Grow until the whole result fits, and
    // give up on a format that never fits.
    constexpr std::size_t kLargestResult = std::size_t{1} << 24;
    std::vector<wchar_t> buffer(64);
    for (;;) {
        std::va_list arguments;
        va_start(arguments, format);
        const int written = std::vswprintf(buffer.data(), buffer.size(), format, arguments);
        va_end(arguments);
        if (written >= 0 && static_cast<std::size_t>(written) < buffer.size()) {
            m_text.assign(buffer.data(), static_cast<std::size_t>(written));
            return;
        }
        if (buffer.size() >= kLargestResult) {
            throw CInvalidArgException("CString::Format: the format cannot be expanded");
        }
        const std::size_t needed = written >= 0 ? static_cast<std::size_t>(written) + 1 : buffer.size() * 4;
        buffer.resize(std::min(needed, kLargestResult));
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
    m_text.assign(resource, static_cast<std::size_t>(length));
    return TRUE;
}
#endif

std::string ToUtf8(std::wstring_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto codePoint = static_cast<char32_t>(text[i]);
        if constexpr (sizeof(wchar_t) == 2) {
            const bool highSurrogate = codePoint >= 0xD800 && codePoint <= 0xDBFF;
            const bool lowFollows = i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            if (highSurrogate && lowFollows) {
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00);
            }
        }
        if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
            codePoint = 0xFFFD;
        }
        if (codePoint < 0x80) {
            utf8 += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            utf8 += static_cast<char>(0xC0 | (codePoint >> 6));
            utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (codePoint >> 12));
            utf8 += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (codePoint >> 18));
            utf8 += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }
    return utf8;
}
