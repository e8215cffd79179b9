#include "framework/Application.h"

#include <string>

namespace {

CWinApp* currentApp = nullptr;

CString ExecutableBaseName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return CString(L"");
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto nameStart = path.find_last_of(L"\\/:");
    std::wstring name = path.substr(nameStart == std::wstring::npos ? 0 : nameStart + 1);
    if (const auto extension = name.rfind(L'.'); extension != std::wstring::npos && extension > 0) {
        name.resize(extension);
    }
    return CString(name.c_str());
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
