/*
 * Copies a control's text to or from a CString in the direction that the context gives, and
 * records a failure there for the caller to read after the exchange.
 */
#include "framework/DataExchange.h"

#include <algorithm>
#include <memory>

bool DDX_Text(CDataExchange* pDX, int controlId, CString& value)
{
    HWND control = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, controlId);
    if (control == nullptr) {
        pDX->Fail();
        return false;
    }
    if (!pDX->m_bSaveAndValidate) {
        if (!::SetWindowTextW(control, value)) {
            pDX->Fail();
            return false;
        }
        return true;
    }
    const int length = std::max(::GetWindowTextLengthW(control), 0);
    std::unique_ptr<wchar_t[]> text(new wchar_t[static_cast<std::size_t>(length) + 1]);
    const int copied = ::GetWindowTextW(control, text.get(), length + 1);
    // If nothing was copied, the terminator lands at index 0 and value becomes empty.
    text[static_cast<std::size_t>(std::clamp(copied, 0, length))] = L'\0';
    value = text.get();
    return true;
}
