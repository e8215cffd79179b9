// Quorbix Test's application object and dialogs run inside this test's own
// process, where what another process cannot see is at hand: the system
// menu, the icons, the report member, the help command. The dialogs run on
// the test's thread; a second thread drives them through the Win32 API.
#include "tests/support/FailEachAllocation.h"
#include "tests/windows/WindowTests.h"

#include "app/AboutDlg.h"
#include "app/IconPlacement.h"
#include "app/QuorbixTest.h"
#include "app/QuorbixTestDlg.h"
#include "platform/MemoryException.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

// The program's application object, with the help command observed.
class CObservedApp : public CQuorbixTestApp {
public:
    // Counts the command instead of passing it on to the base class. GetKeyState is negative while
    // a key is down, so Shift, Ctrl or Alt held sends the count to helpWithModifier.
    void OnHelp() override
    {
        const bool modifier =
            ::GetKeyState(VK_SHIFT) < 0 || ::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_MENU) < 0;
        ++(modifier ? helpWithModifier : helpWithF1Alone);
    }

    // Atomic because OnHelp counts on the thread of the dialogs while the script resets and reads
    // the counts on its own.
    std::atomic<int> helpWithF1Alone{0};
    std::atomic<int> helpWithModifier{0};
};

CObservedApp theObservedApp;

// The main dialog with its members in view, as only a class derived from it
// sees them.
class CInspectedDlg : public CQuorbixTestDlg {
public:
    CInspectedDlg() : CQuorbixTestDlg(nullptr) {}
    using CQuorbixTestDlg::m_hMainIcon;
    using CQuorbixTestDlg::m_strReport;
};

TEST(Application, InitInstanceRunsTheMainDialogAsMainWindowThenReturnsFalse)
{
    // Starts as TRUE, so that the FALSE checked below can only come from InitInstance.
    BOOL result = TRUE;
    RunScripted(
        kMainCaption, [&] { result = theObservedApp.InitInstance(); },
        [&](HWND dialog) {
            CWnd* mainWindow = theObservedApp.m_pMainWnd;
            // A failed ASSERT leaves just this lambda. RunScripted then finds the dialog still
            // open and cancels it, so the test thread gets back from the modal call.
            ASSERT_NE(mainWindow, nullptr);
            EXPECT_EQ(mainWindow->m_hWnd, dialog);
            EXPECT_EQ(CWnd::FromHandle(dialog), mainWindow);
            ClickButton(dialog, IDOK);
        });
    EXPECT_EQ(result, FALSE);
    EXPECT_EQ(theObservedApp.m_pMainWnd, nullptr) << "the main window outlived its dialog";
    EXPECT_STREQ(theObservedApp.m_pszRegistryKey, L"Local AppWizard-Generated Applications");
    EXPECT_STREQ(theObservedApp.m_pszAppName, L"app_dialog_test") << "not named after the executable";
    EXPECT_EQ(AfxGetApp(), &theObservedApp);
}

TEST(MainDialog, SystemMenuEndsWithTheAboutItemAndTheIconsAreTheProgramIcon)
{
    CInspectedDlg dlg;
    theObservedApp.m_pMainWnd = &dlg;
    // The handles can be compared because LoadIcon gives the same shared handle each time it loads
    // the same icon.
    HICON programIcon = theObservedApp.LoadIcon(IDI_MAIN);
    ASSERT_NE(programIcon, nullptr);
    EXPECT_EQ(dlg.m_hMainIcon, programIcon);

    RunScripted(
        kMainCaption, [&] { dlg.DoModal(); },
        [&](HWND dialog) {
            // FALSE asks for the window's own copy of the menu, with what the dialog added; TRUE
            // would reset it to the default menu.
            HMENU menu = ::GetSystemMenu(dialog, FALSE);
            ASSERT_NE(menu, nullptr);
            const int count = ::GetMenuItemCount(menu);
            // The checks below look at positions count - 1 and count - 2, so two items are the
            // least they can work with.
            ASSERT_GE(count, 2);
            wchar_t text[64] = {};
            MENUITEMINFOW item{};
            item.cbSize = sizeof item;
            item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
            item.dwTypeData = text;
            // cch is the room in text on the way in; the call overwrites it with the length of the
            // item's text.
            item.cch = 64;
            ASSERT_TRUE(::GetMenuItemInfoW(menu, static_cast<UINT>(count - 1), TRUE, &item));
            EXPECT_EQ(item.fType, static_cast<UINT>(MFT_STRING));
            EXPECT_EQ(item.wID, static_cast<UINT>(IDM_ABOUT));
            EXPECT_STREQ(text, L"&About QuorbixTest...");
            // The separator has no text to fetch, so only the type is asked for, and the changed
            // cch does not matter.
            item.fMask = MIIM_FTYPE;
            ASSERT_TRUE(::GetMenuItemInfoW(menu, static_cast<UINT>(count - 2), TRUE, &item));
            EXPECT_NE(item.fType & MFT_SEPARATOR, 0u) << "no separator before the About item";
            // Goes through the whole menu, as the check of the last item would not notice the same
            // command added twice.
            int aboutItems = 0;
            for (int index = 0; index < count; ++index) {
                aboutItems += ::GetMenuItemID(menu, index) == IDM_ABOUT ? 1 : 0;
            }
            EXPECT_EQ(aboutItems, 1);

            EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageW(dialog, WM_GETICON, ICON_BIG, 0)), programIcon);
            EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0)), programIcon);
            EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageW(dialog, WM_QUERYDRAGICON, 0, 0)), programIcon);
            ClickButton(dialog, IDCANCEL);
        });
    EXPECT_EQ(theObservedApp.m_pMainWnd, nullptr);

    // GetIconInfo makes two new bitmaps that the caller owns, hence the two deletions at the end.
    // The icon itself is shared and is not destroyed here.
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(programIcon, &info));
    BITMAP colour{};
    ::GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, ::GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(colour.bmHeight, ::GetSystemMetrics(SM_CYICON));
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
}

TEST(MainDialog, OutOfMemoryWhileTheReportIsBuiltLeavesTheConstructorAndFreesEverything)
{
    // Each turn builds and destroys one dialog without showing it. The result is the number of
    // allocations of a complete construction; zero would mean that no failure had been tried.
    const long allocations = FailEachAllocation([] { const CInspectedDlg dlg; });
    EXPECT_GT(allocations, 0) << "the constructor allocates nothing";
}

struct EndCase {
    const char* name;
    int button;
    INT_PTR result;
    bool keepsTheTypedText;
};

// ends with      DoModal's result   m_strReport afterwards has what was typed
// clang-format off
const EndCase kEndCases[] = {
    {"Ok",         IDOK,     IDOK,     true},
    {"Cancel",     IDCANCEL, IDCANCEL, false},
};
// clang-format on

class EndingTheMainDialog : public testing::TestWithParam<EndCase> {};

TEST_P(EndingTheMainDialog, SavesTheTypedTextOnlyWithOk)
{
    const std::wstring typed = L" typed";
    CInspectedDlg dlg;
    // The report is there before DoModal: the constructor builds it, and the dialog only shows it.
    ASSERT_EQ(dlg.m_strReport.View(), ExpectedReport());
    INT_PTR result = 0;
    RunScripted(
        kMainCaption, [&] { result = dlg.DoModal(); },
        [&](HWND dialog) {
            // WM_NEXTDLGCTL with TRUE takes the control's handle and gives it the focus. The
            // selection far beyond the text puts the caret behind its last character, so typing
            // appends.
            HWND report = ::GetDlgItem(dialog, IDC_REPORT);
            ::SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(report), TRUE);
            ::SendMessageW(report, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
            for (wchar_t c : typed) {
                ::PostMessageW(report, WM_CHAR, c, 1);
            }
            // The characters are posted, so they arrive some time later; without this wait the
            // button could be clicked before all of them are in.
            EXPECT_TRUE(WaitUntil([&] { return WindowText(report) == ExpectedReport() + typed; }))
                << "typing did not reach the report";
            ClickButton(dialog, GetParam().button);
        });
    EXPECT_EQ(result, GetParam().result);
    EXPECT_EQ(dlg.m_strReport.View(), ExpectedReport() + (GetParam().keepsTheTypedText ? typed : L""));
}

INSTANTIATE_TEST_SUITE_P(With, EndingTheMainDialog, testing::ValuesIn(kEndCases),
                         [](const testing::TestParamInfo<EndCase>& end) { return std::string(end.param.name); });

TEST(MainDialog, OkWhoseDataExchangeFailsKeepsTheDialogOpenAndTheReportAsBuilt)
{
    const std::wstring typed = L" typed";
    CInspectedDlg dlg;
    INT_PTR result = 0;
    RunScripted(
        kMainCaption, [&] { result = dlg.DoModal(); },
        [&](HWND dialog) {
            // The text is put in with sent messages, which return once the edit box has handled
            // them, so no wait is needed here as it is for posted characters.
            HWND report = ::GetDlgItem(dialog, IDC_REPORT);
            ::SendMessageW(report, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
            ::SendMessageW(report, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(typed.c_str()));
            // Under an id of no control of the template, the exchange finds no
            // report control, and fails.
            ::SetWindowLongPtrW(report, GWLP_ID, 4242);
            ::SendMessageW(dialog, WM_COMMAND, IDOK, 0);
            // OK was sent, not posted, so its handler has finished by now and the state can be
            // checked at once.
            EXPECT_TRUE(::IsWindow(dialog) && ::IsWindowVisible(dialog)) << "OK ended the dialog";
            EXPECT_EQ(dlg.m_strReport.View(), ExpectedReport()) << "a failed exchange changed the report";
            EXPECT_EQ(WindowText(report), ExpectedReport() + typed) << "the edit box lost what was typed";

            ::SetWindowLongPtrW(report, GWLP_ID, IDC_REPORT);
            // With the id of the control restored, a second OK must succeed. This shows that the
            // failed one left the dialog usable.
            ClickButton(dialog, IDOK);
        });
    EXPECT_EQ(result, IDOK) << "OK did not end the dialog once the exchange could work";
    EXPECT_EQ(dlg.m_strReport.View(), ExpectedReport() + typed);
}

struct HelpCase {
    bool inAboutBox;
    std::vector<WORD> heldKeys;
};

// clang-format off
// where         keys held with F1: none reaches OnHelp, any other does not
const HelpCase kHelpCases[] = {
    {false,        {}},
    {false,        {VK_SHIFT}},
    {false,        {VK_CONTROL}},
    {false,        {VK_MENU}},
    {true,         {}},
    {true,         {VK_SHIFT}},
    {true,         {VK_CONTROL}},
};
// clang-format on

TEST(MainDialog, HelpKeyAloneInEitherDialogReachesTheApplicationsOnHelp)
{
    CInspectedDlg dlg;
    theObservedApp.m_pMainWnd = &dlg;
    RunScripted(
        kMainCaption, [&] { dlg.DoModal(); },
        [&](HWND dialog) {
            // All cases share one run of the main dialog, which is why each resets the counts and
            // closes its About box before the next begins.
            for (const HelpCase& help : kHelpCases) {
                SCOPED_TRACE(testing::Message() << (help.inAboutBox ? "About box" : "main dialog") << ", "
                                                << help.heldKeys.size() << " keys held");
                HWND target = dialog;
                if (help.inAboutBox) {
                    ::PostMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUT, 0);
                    // The command was posted because a sent one returns only after its handler,
                    // which for a modal box means after it has closed.
                    target = WaitForWindowOf(::GetCurrentProcessId(), kAboutCaption);
                    ASSERT_NE(target, nullptr) << "no About box";
                }
                theObservedApp.helpWithF1Alone = 0;
                theObservedApp.helpWithModifier = 0;
                std::vector<WORD> keys = help.heldKeys;
                // F1 goes behind the held keys in the list, as in {VK_SHIFT, VK_F1}.
                keys.push_back(VK_F1);
                ASSERT_TRUE(PressKeys(target, keys));
                if (!help.heldKeys.empty()) {
                    // F1 alone after it: once that has arrived, so has the first.
                    ASSERT_TRUE(PressKeys(target, {VK_F1}));
                }
                // For {VK_SHIFT}, Shift+F1 and then F1 alone are pressed, and the counts must end
                // as 1 alone and 0 with a modifier. The second press gives the script something to
                // wait for, as a command that never comes cannot be awaited.
                EXPECT_TRUE(WaitUntil([&] { return theObservedApp.helpWithF1Alone == 1; }))
                    << "F1 alone did not reach OnHelp";
                EXPECT_EQ(theObservedApp.helpWithModifier, 0) << "F1 with a key held reached OnHelp";
                if (help.inAboutBox) {
                    ClickButton(target, IDOK);
                    // The box must be gone before the next case, whose search by caption could
                    // otherwise find this one while it closes.
                    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(target); }));
                }
            }
            ClickButton(dialog, IDOK);
        });
    EXPECT_EQ(theObservedApp.m_pMainWnd, nullptr);
}

struct PlacementCase {
    int client;
    int icon;
    int offset;
};

// clang-format off
// client   icon   where the icon starts (the division truncates toward zero)
const PlacementCase kPlacements[] = {
    {0,       32,    -15},
    {48,      32,    8},
    {33,      32,    1},
    {32,      32,    0},
    {30,      32,    0},
    {29,      32,    -1},
};
// clang-format on

TEST(MainDialog, MinimisedIconIsCentredWithTheTruncatingDivision)
{
    // The offsets agree with (client - icon + 1) / 2. For 0 and 32 that is -31 / 2 = -15, where
    // rounding down would give -16; for 30 and 32 it is -1 / 2 = 0, not -1. Shifting right instead
    // of dividing would change these two rows.
    for (const PlacementCase& placement : kPlacements) {
        EXPECT_EQ(CentredIconOffset(placement.client, placement.icon), placement.offset)
            << placement.client << " by " << placement.icon;
    }
}

} // namespace
