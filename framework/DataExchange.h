// Dialog data exchange: one context that says the direction, one DDX_
// function per kind of control, each returning whether it worked.
#pragma once

#include "framework/Window.h"

#include "platform/String.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) noexcept : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
    {}

    // TRUE: controls to members; FALSE: members to controls.
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    void Fail() noexcept { m_failed = true; }
    bool Failed() const noexcept { return m_failed; }

private:
    bool m_failed = false;
};

// The whole text of the control, in either direction; false (and the
// exchange failed) when the dialog has no such control.
bool DDX_Text(CDataExchange* pDX, int controlId, CString& value);
