/*
 * Thin wrappers pass a window's handle to Win32 calls, while the window's user data holds a
 * pointer back to its CWnd. Attach sets that link, FromHandle reads it and Detach clears it.
 * RouteMessage offers a message to the maps and tells its caller whether the system's default
 * handling is still due.
 */
#include "framework/Window.h"

#include "framework/Application.h"

#include <utility>

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR itemId, LPCWSTR text)
{
    return ::AppendMenuW(m_hMenu, flags, itemId, text);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    return ::DrawIcon(m_hDC, x, y, icon);
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window->m_hWnd)
{
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
}

CWnd* CWnd::FromHandle(HWND window) noexcept
{
    // Detach sets the user data to zero, so a detached window gives null here.
    return window == nullptr ? nullptr : reinterpret_cast<CWnd*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

CMenu* CWnd::GetSystemMenu(BOOL revert)
{
    // The menu object is a member, so a later call replaces the handle seen through a pointer
    // returned earlier.
    m_systemMenu.m_hMenu = ::GetSystemMenu(m_hWnd, revert);
    return m_systemMenu.m_hMenu == nullptr ? nullptr : &m_systemMenu;
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

void CWnd::GetClientRect(LPRECT rect) const
{
    ::GetClientRect(m_hWnd, rect);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

void CWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    (void) nID, (void) lParam;
    Default();
}

void CWnd::OnPaint()
{
    Default();
}

CWnd::~CWnd()
{
    AfxForgetMainWnd(this);
}

void CWnd::Attach(HWND window) noexcept
{
    m_hWnd = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void CWnd::Detach() noexcept
{
    AfxForgetMainWnd(this);
    ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    // Cleared last, because the call above still needs the handle.
    m_hWnd = nullptr;
}

bool CWnd::RouteMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Handlers may send messages to this window again: each dispatch keeps
    // its own request for default handling.
    const bool outerRequest = std::exchange(m_defaultRequested, false);
    BOOL handled = ProcessMessage(message, wParam, lParam, result);
    if (!handled && message == WM_COMMAND) {
        if (CWinApp* app = AfxGetApp()) {
            handled = app->ProcessMessage(message, wParam, lParam, result);
        }
    }
    // Reads this dispatch's request and puts the outer one back, so a Default called before a
    // nested message still counts.
    const bool defaultRequested = std::exchange(m_defaultRequested, outerRequest);
    // A handler that called Default, as the base OnPaint does, yields false although the map took
    // the message.
    return handled && !defaultRequested;
}
