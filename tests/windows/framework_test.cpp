// The framework's dialogs and application object on their own, in this
// test's process: what happens where the program never goes.
#include "tests/windows/WindowTests.h"

#include "app/res/resource.h"
#include "framework/Application.h"
#include "framework/Dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

CWinApp theApp(L"framework_test");

class CThrowingDlg : public CDialog {
public:
    CThrowingDlg() : CDialog(IDD_ABOUT) {}
    BOOL OnInitDialog() override { throw std::runtime_error("handler failed"); }
};

TEST(Framework, ExceptionInAHandlerEndsTheDialogAndComesOutOfDoModal)
{
    CThrowingDlg dlg;
    EXPECT_THROW(dlg.DoModal(), std::runtime_error);
    EXPECT_TRUE(VisibleWindowsOf(::GetCurrentProcessId()).empty());
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(Framework, DialogWithoutTemplateEndsWithMinusOne)
{
    CDialog dlg(4242);
    EXPECT_EQ(dlg.DoModal(), -1);
}

TEST(Framework, MainWindowThatNeverOpenedIsForgottenWhenItEnds)
{
    CWinApp* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    {
        CDialog dlg(4242);
        app->m_pMainWnd = &dlg;
        EXPECT_EQ(dlg.DoModal(), -1);
        EXPECT_EQ(app->m_pMainWnd, &dlg) << "no window was destroyed, so none was cleared";
    }
    // cppcheck-suppress invalidLifetime ; only the pointer's value is compared
    EXPECT_EQ(app->m_pMainWnd, nullptr) << "the entry point would read a dialog that is gone";
}

} // namespace
