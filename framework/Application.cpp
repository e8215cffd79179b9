/*
 * Keeps one pointer to the current application object, set by its constructor, through which the
 * free functions reach the application and its main window. The name comes from the caller or from
 * the executable's path. With no current application, the lookups return null.
 */
#include "framework/Application.h"

#include <memory>
#include <string_view>

namespace {

CWinApp* currentApp = nullptr;

CString ExecutableBaseName()
{
    // A path that does not fit returns a length equal to size, so the buffer doubles (260, 520,
    // ...) until the length is smaller.
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::unique_ptr<wchar_t[]> path(new wchar_t[size]);
        const DWORD length = ::GetModuleFileNameW(nullptr, path.get(), size);
        if (length == 0) {
            return CString(L"");
        }
        if (length < size) {
            // The name after the last folder separator, without the extension
            // after its last dot (a leading dot belongs to the name).
            const std::wstring_view whole(path.get(), length);
            const std::size_t nameStart = whole.find_last_of(L"\\/:") + 1; // 0 without a separator
            const std::size_t extension = whole.rfind(L'.');
            // In C:\a.b\tool the last dot (4) lies before nameStart (7), so nothing is cut.
            if (extension != std::wstring_view::npos && extension > nameStart) {
                path[extension] = L'\0';
            }
            return CString(path.get() + nameStart);
        }
    }
}

} // namespace

CWinApp::CWinApp(LPCWSTR appName) : m_appName(appName != nullptr ? CString(appName) : ExecutableBaseName())
{
    m_pszAppName = m_appName;
    currentApp = this;
}

CWinApp::~CWinApp()
{
    // A later object may have become current, and must stay so.
    if (currentApp == this) {
        currentApp = nullptr;
    }
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::SetRegistryKey(LPCWSTR key)
{
    m_registryKey = key;
    // Taken after the assignment, so that the pointer refers to the new text.
    m_pszRegistryKey = m_registryKey;
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id));
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() noexcept
{
    return currentApp;
}

CWnd* AfxGetMainWnd() noexcept
{
    return currentApp == nullptr ? nullptr : currentApp->m_pMainWnd;
}

void AfxForgetMainWnd(const CWnd* window) noexcept
{
    if (currentApp != nullptr && currentApp->m_pMainWnd == window) {
        currentApp->m_pMainWnd = nullptr;
    }
}
