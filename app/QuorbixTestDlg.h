// The main dialog: the demonstration report in an edit box, an About item on
// the system menu, and the program's icon, painted by the dialog itself while
// it is minimised.
#pragma once

#include "framework/Dialog.h"
#include "platform/String.h"

#include "app/res/resource.h"

class CQuorbixTestDlg : public CDialog {
public:
    explicit CQuorbixTestDlg(CWnd* pParent);

    enum { IDD = IDD_MAIN };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    DECLARE_MESSAGE_MAP()

    HICON m_hMainIcon = nullptr;
    CString m_strReport;
};
