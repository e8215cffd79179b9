// CString: the platform's wide-character string, with the operations that the
// operators, the report and the dialogs use.
#pragma once

#include "platform/Win32Types.h"

#include <cstddef>
#include <string>
#include <string_view>

// The text lives in a buffer of the class's own, from global operator new[]:
// a failed allocation throws what the new handler throws (CMemoryException
// once InstallMemoryExceptionHandler ran), and every operation that throws
// leaves the string as it was.
class CString {
public:
    CString() noexcept = default;
    // cppcheck-suppress noExplicitConstructor
    CString(const wchar_t* text); // NOLINT(google-explicit-constructor): as the platform's
    // Converts from the thread's ANSI code page (Windows) or the C library's
    // multibyte encoding (elsewhere), whole or not at all: text that does not
    // convert (natively, an invalid or cut-off sequence anywhere) gives an
    // empty string.
    explicit CString(const char* text);
    CString(const CString& other);
    CString(CString&& other) noexcept;
    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    ~CString();

    operator const wchar_t*() const noexcept { return Text(); } // NOLINT(google-explicit-constructor)

    CString& operator=(const wchar_t* text);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(const CString& text);

    int GetLength() const noexcept { return static_cast<int>(m_length); }
    bool IsEmpty() const noexcept { return m_length == 0; }

    // Index of the first occurrence of sub at or after start, or -1. Also -1
    // for a null sub or a start outside 0..GetLength(); an empty sub is found
    // at start.
    int Find(const wchar_t* sub, int start = 0) const noexcept;

    // Format(L"%f", value): replaces the content with value in fixed notation,
    // six decimals behind a full stop whatever the locale, exactly rounded
    // (halfway to even), as the C library's "%f" writes it in the C locale.
    // Any other format throws CInvalidArgException at once, with nothing
    // allocated and the content kept. The buffer holds the result and no more.
    void Format(const wchar_t* format, ...);

#ifdef _WIN32
    // (windows.h makes this LoadStringW.) Replaces the content with string
    // resource id of the program; returns
    // FALSE and leaves the content alone when there is no such string.
    BOOL LoadString(UINT id);
#endif

    std::wstring_view View() const noexcept
    {
        return {Text(), m_length};
    }

    friend bool operator==(const CString& left, const CString& right) noexcept
    {
        return left.View() == right.View();
    }
    friend bool operator==(const CString& left, const wchar_t* right) noexcept
    {
        return left.View() == (right == nullptr ? std::wstring_view() : std::wstring_view(right));
    }

private:
    const wchar_t* Text() const noexcept
    {
        return m_buffer != nullptr ? m_buffer : L"";
    }
    // Both take text that may lie inside this string's own buffer.
    void Assign(const wchar_t* text, std::size_t length);
    void Append(const wchar_t* text, std::size_t length);
    // Takes over buffer (from new[], capacity + 1 elements) holding length
    // characters and their terminator.
    void Adopt(wchar_t* buffer, std::size_t length, std::size_t capacity) noexcept;

    wchar_t* m_buffer = nullptr; // null while the string has never held text
    std::size_t m_length = 0;
    std::size_t m_capacity = 0; // characters that fit, without the terminator
};

// UTF-8 form of wide text (UTF-16 where wchar_t has 16 bits, UTF-32
// elsewhere); an unpaired surrogate or invalid code point becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);
