// Modal dialogs built from the program's dialog templates.
#pragma once

#include "framework/Window.h"

#include <exception>

class CDataExchange;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) noexcept : m_templateId(templateId), m_pParentWnd(parent)
    {}

    // Runs the dialog until it ends; returns the value it ended with, or -1
    // when it could not be created. Without a parent the application's main
    // window owns it. An exception thrown by a handler ends the dialog with
    // -1 and is thrown again from here, once the window is gone.
    virtual INT_PTR DoModal();

    // Loads the controls through data exchange; when that fails the dialog
    // ends with -1. TRUE: the window system sets the focus.
    virtual BOOL OnInitDialog();

    // Moves data between the members and the controls: to the controls when
    // saveAndValidate is FALSE, back from them when TRUE. FALSE when an
    // exchange failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

protected:
    // Saves the controls and ends with IDOK; stays open when saving fails.
    virtual void OnOK();
    // Ends with IDCANCEL without saving.
    virtual void OnCancel();
    void EndDialog(int result);

    DECLARE_MESSAGE_MAP()

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_templateId;
    CWnd* m_pParentWnd;
    std::exception_ptr m_failure;
};
