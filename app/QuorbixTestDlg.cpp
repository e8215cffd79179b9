/*
 * Builds the report and loads the icon before the dialog has a window; when the window starts up,
 * the data exchange copies the text into the edit box. From then on the message map brings system
 * commands, painting and drag-icon queries here. Other system commands than About, and painting
 * while not minimised, go on to CDialog. One icon handle serves the window, the minimised painting
 * and the drag query.
 */
#include "app/QuorbixTestDlg.h"

#include "app/AboutDlg.h"
#include "app/IconPlacement.h"

#include "framework/Application.h"
#include "framework/DataExchange.h"
#include "report/DemonstrationReport.h"

CQuorbixTestDlg::CQuorbixTestDlg(CWnd* pParent) : CDialog(IDD, pParent), m_strReport(L"")
{
    AppendDemonstrationReport(m_strReport);
    m_hMainIcon = AfxGetApp()->LoadIcon(IDI_MAIN);
}

void CQuorbixTestDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REPORT, m_strReport);
}

BEGIN_MESSAGE_MAP(CQuorbixTestDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

BOOL CQuorbixTestDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu != nullptr) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUT_MENU);
        // With an empty text neither item is added, so no lone separator is left at the menu's
        // end.
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUT, strAboutMenu);
        }
    }

    SetIcon(m_hMainIcon, TRUE);
    SetIcon(m_hMainIcon, FALSE);
    return TRUE;
}

void CQuorbixTestDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The window system uses the low four bits of system commands itself.
    if ((nID & 0xFFF0) == IDM_ABOUT) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CQuorbixTestDlg::OnPaint()
{
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        // A client width of 41 with a 32-pixel icon gives (41 - 32 + 1) / 2 = 5.
        const int x = CentredIconOffset(rect.Width(), cxIcon);
        const int y = CentredIconOffset(rect.Height(), cyIcon);

        dc.DrawIcon(x, y, m_hMainIcon);
    } else {
        CDialog::OnPaint();
    }
}

HCURSOR CQuorbixTestDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hMainIcon);
}
