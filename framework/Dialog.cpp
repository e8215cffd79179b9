/*
 * Runs a modal dialog on the window system's own loop and turns its messages into calls on a
 * CDialog. DoModal hands the object's address to DialogProc, which attaches it at WM_INITDIALOG,
 * routes messages through its message map and detaches it at WM_NCDESTROY. OnInitDialog and OnOK
 * run UpdateData in opposite directions, both through the virtual DoDataExchange. An exception
 * from a handler waits in m_failure until the loop has ended.
 */
#include "framework/Dialog.h"

#include "framework/Application.h"
#include "framework/DataExchange.h"

#include <utility>

namespace {

bool IsPressed(int virtualKey)
{
    // The high bit says the key is down; the low bit is only its toggle state.
    return (::GetKeyState(virtualKey) & 0x8000) != 0;
}

// The dialog manager's modal loop offers every message to this filter first:
// F1 alone becomes the help command, sent to the main window.
LRESULT CALLBACK HelpKeyFilter(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN && message->wParam == VK_F1 && !IsPressed(VK_SHIFT) &&
        !IsPressed(VK_CONTROL) && !IsPressed(VK_MENU)) {
        CWnd* mainWindow = AfxGetMainWnd();
        if (mainWindow != nullptr && mainWindow->m_hWnd != nullptr) {
            ::SendMessageW(mainWindow->m_hWnd, WM_COMMAND, ID_HELP, 0);
            // A nonzero result tells the modal loop that the key is dealt with, so the dialog does
            // not see it.
            return TRUE;
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The messages whose result a dialog procedure returns itself instead of
// leaving it in DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message)
{
    switch (message) {
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return true;
    default:
        return false;
    }
}

} // namespace

INT_PTR CDialog::DoModal()
{
    HWND owner = m_pParentWnd == nullptr ? nullptr : m_pParentWnd->m_hWnd;
    if (owner == nullptr) {
        // The main window's own dialog gets no owner here, since a window cannot own itself.
        if (CWnd* mainWindow = AfxGetMainWnd(); mainWindow != nullptr && mainWindow != this) {
            owner = mainWindow->m_hWnd;
        }
    }
    HHOOK helpKeyFilter = ::SetWindowsHookExW(WH_MSGFILTER, HelpKeyFilter, nullptr, ::GetCurrentThreadId());
    m_failure = nullptr;
    const INT_PTR result = ::DialogBoxParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), owner,
                                             DialogProc, reinterpret_cast<LPARAM>(this));
    if (helpKeyFilter != nullptr) {
        ::UnhookWindowsHookEx(helpKeyFilter);
    }
    // The modal loop has returned and the filter is removed, so throwing crosses no foreign
    // frames. The exchange leaves m_failure empty for the next run.
    if (m_failure) {
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    }
    return result;
}

BOOL CDialog::OnInitDialog()
{
    if (!UpdateData(FALSE)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

void CDialog::DoDataExchange(CDataExchange* pDX)
{
    (void) pDX;
}

void CDialog::OnOK()
{
    // A failed exchange keeps the dialog open.
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    ::EndDialog(m_hWnd, result);
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    if (message == WM_INITDIALOG) {
        result = OnInitDialog();
        return TRUE;
    }
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The object arrives once, with WM_INITDIALOG; the few messages before
    // it get the dialog manager's handling.
    if (message == WM_INITDIALOG) {
        reinterpret_cast<CDialog*>(lParam)->Attach(window);
    }
    auto* dialog = static_cast<CDialog*>(FromHandle(window));
    if (dialog == nullptr) {
        return FALSE;
    }
    LRESULT result = 0;
    bool handled = false;
    // After a failure the remaining messages skip the handlers, so the first exception is the one
    // kept.
    if (!dialog->m_failure) {
        // No exception may cross the window system's frames: keep it for
        // DoModal and end the dialog.
        try {
            handled = dialog->RouteMessage(message, wParam, lParam, result);
        } catch (...) {
            dialog->m_failure = std::current_exception();
            ::EndDialog(window, -1);
            handled = false;
        }
    }
    // This runs after a failure too, and only after routing, which still needs the attached
    // object.
    if (message == WM_NCDESTROY) {
        dialog->Detach();
    }
    if (!handled) {
        return FALSE;
    }
    // An icon handle for WM_QUERYDRAGICON is returned as it is; a WM_COMMAND result is stored in
    // the window, and TRUE only says that it was handled.
    if (ReturnsResultDirectly(message)) {
        return static_cast<INT_PTR>(result);
    }
    ::SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return TRUE;
}
