/*
 * Runs the whole program inside start-up: a modal dialog on the stack serves as the main window,
 * and returning FALSE skips the message loop.
 */
#include "app/QuorbixTest.h"

#include "app/QuorbixTestDlg.h"

#include <commctrl.h>

BEGIN_MESSAGE_MAP(CQuorbixTestApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CQuorbixTestApp::CQuorbixTestApp() : CWinApp(nullptr) {}

BOOL CQuorbixTestApp::InitInstance()
{
    INITCOMMONCONTROLSEX InitCtrls;
    InitCtrls.dwSize = sizeof(InitCtrls);
    InitCtrls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&InitCtrls);

    CWinApp::InitInstance();

    SetRegistryKey(L"Local AppWizard-Generated Applications");

    CQuorbixTestDlg dlg(nullptr);
    // Set before DoModal, because the F1 filter looks up the main window while the dialog runs.
    m_pMainWnd = &dlg;
    // However the dialog ended (-1 included), the program ends with it.
    dlg.DoModal();
    return FALSE;
}
