#include "framework/DataExchange.h"

#include <string>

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
    const int length = ::GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied < 0 ? 0 : copied));
    value = text.c_str();
    return true;
}
