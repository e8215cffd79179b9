// Windows as C++ objects: CWnd and the small helpers that dialogs use to
// paint and to change their system menu (CMenu, CRect, CDC, CPaintDC).
#pragma once

#include "framework/MessageMap.h"

class CRect : public RECT {
public:
    CRect() noexcept : RECT{0, 0, 0, 0} {}

    int Width() const noexcept { return right - left; }
    int Height() const noexcept { return bottom - top; }
};

// A menu that belongs to a window; the object does not own the handle.
class CMenu {
public:
    HMENU m_hMenu = nullptr;

    // (windows.h makes this AppendMenuW.)
    BOOL AppendMenu(UINT flags, UINT_PTR itemId = 0, LPCWSTR text = nullptr);
};

class CDC {
public:
    HDC m_hDC = nullptr;

    HDC GetSafeHdc() const noexcept { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON icon);
};

class CWnd;

// Painting of a window between BeginPaint and EndPaint, for its lifetime.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
    ~CPaintDC();

    PAINTSTRUCT m_ps{};

private:
    HWND m_hWnd;
};

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    // An object that ends is no longer the application's main window, even
    // when it never had a window (a dialog that could not be created).
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    // The object bound to window, or null.
    static CWnd* FromHandle(HWND window) noexcept;

    // The window's system menu, or null; with revert TRUE the menu is reset to
    // the window system's and null is returned.
    CMenu* GetSystemMenu(BOOL revert);
    // Sets the big or the small icon; returns the previous one.
    HICON SetIcon(HICON icon, BOOL bigIcon);
    BOOL IsIconic() const;
    void GetClientRect(LPRECT rect) const;
    // (windows.h makes this SendMessageW.)
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

protected:
    // Default handling: the window system's.
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();

    // Asks for the window system's default handling of the message now being
    // handled, once the handler has returned.
    void Default() noexcept { m_defaultRequested = true; }

    void Attach(HWND window) noexcept;
    void Detach() noexcept;
    // Offers a message to this window's map and a command also to the
    // application's; false when the window system should handle it.
    bool RouteMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    CMenu m_systemMenu;
    bool m_defaultRequested = false;
};
