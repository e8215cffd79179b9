#include "framework/Application.h"

#include <memory>

namespace {

CWinApp* currentApp = nullptr;

CString ExecutableBaseName()
{
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::unique_ptr<wchar_t[]> path(new wchar_t[size]);
        const DWORD length = ::GetModuleFileNameW(nullptr, path.get(), size);
        if (length == 0) {
            return CString(L"");
        }
        if (length < size) {
            wchar_t* name = path.get();
            for (wchar_t* character = path.get(); character != path.get() + length; ++character) {
                if (*character == L'\\' || *character == L'/' || *character == L':') {
                    name = character + 1;
                }
            }
            wchar_t* extension = nullptr;
            for (wchar_t* character = name; *character != L'\0'; ++character) {
                if (*character == L'.' && character != name) {
                    extension = character;
                }
            }
            if (extension != nullptr) {
                *extension = L'\0';
            }
            return CString(name);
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
