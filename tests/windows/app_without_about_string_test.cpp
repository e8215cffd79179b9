// The main dialog built with resources that lack the About item's string:
// the system menu then gets neither the separator nor the item, and nothing
// is reported.
#include "tests/windows/WindowTests.h"

#include "app/QuorbixTest.h"
#include "app/QuorbixTestDlg.h"

#include <gtest/gtest.h>

namespace {

CQuorbixTestApp theApp;

TEST(MainDialogWithoutAboutString, AddsNothingToTheSystemMenu)
{
    CString aboutText;
    ASSERT_FALSE(aboutText.LoadString(IDS_ABOUT_MENU)) << "these resources were to lack the string";

    CQuorbixTestDlg dlg(nullptr);
    theApp.m_pMainWnd = &dlg;
    INT_PTR result = 0;
    RunScripted(
        kMainCaption, [&] { result = dlg.DoModal(); },
        [](HWND dialog) {
            HMENU menu = ::GetSystemMenu(dialog, FALSE);
            ASSERT_NE(menu, nullptr);
            const int count = ::GetMenuItemCount(menu);
            ASSERT_GT(count, 0);
            for (int index = 0; index < count; ++index) {
                EXPECT_NE(::GetMenuItemID(menu, index), static_cast<UINT>(IDM_ABOUT));
            }
            MENUITEMINFOW item{};
            item.cbSize = sizeof item;
            item.fMask = MIIM_FTYPE;
            ASSERT_TRUE(::GetMenuItemInfoW(menu, static_cast<UINT>(count - 1), TRUE, &item));
            EXPECT_EQ(item.fType & MFT_SEPARATOR, 0u) << "a separator with nothing after it";
            // Visible only once the whole report is in the box.
            EXPECT_EQ(WindowText(::GetDlgItem(dialog, IDC_REPORT)), ExpectedReport());
            ClickButton(dialog, IDCANCEL);
        });
    EXPECT_EQ(result, IDCANCEL);
}

} // namespace
