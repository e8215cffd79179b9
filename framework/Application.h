// The application object: the program's one global object, found through
// AfxGetApp, whose InitInstance the entry point (wWinMain) calls.
#pragma once

#include "framework/MessageMap.h"

#include "platform/String.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    // Makes this object the current application. Without a name the
    // application is named after the executable's file name.
    explicit CWinApp(LPCWSTR appName = nullptr);
    ~CWinApp() override;

    // Runs the program; FALSE ends it without a message loop.
    virtual BOOL InitInstance();
    // The exit step; its result is the process exit code.
    virtual int ExitInstance();

    // Records the registry key under which profile values would be kept;
    // nothing is written.
    void SetRegistryKey(LPCWSTR key);
    // (windows.h makes this LoadIconW.) The program's icon resource id at
    // the system's standard icon size, or null. The handle is shared: the
    // window system owns it.
    HICON LoadIcon(UINT id) const;

    // The help command. The program carries no help, so this does nothing.
    virtual void OnHelp();

    // The main window: the receiver of the help command and the owner of
    // dialogs shown without a parent. Cleared when its window is destroyed
    // or its object ends (AfxForgetMainWnd).
    CWnd* m_pMainWnd = nullptr;
    LPCWSTR m_pszAppName = nullptr;
    LPCWSTR m_pszRegistryKey = nullptr;

private:
    CString m_appName;
    CString m_registryKey;
};

// The current application, or null.
CWinApp* AfxGetApp() noexcept;

// The current application's main window, or null.
CWnd* AfxGetMainWnd() noexcept;
// A window object calls this when its window is destroyed and when it ends:
// from then on it is not the current application's main window.
void AfxForgetMainWnd(const CWnd* window) noexcept;
