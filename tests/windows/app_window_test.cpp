// Quorbix Test driven from another process, as a user would: the program is
// started afresh where it matters and seen only through the Win32 API.
#include "tests/windows/WindowTests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each byte of the variable becomes one wide character, so the path is taken to be plain ASCII.
// Slashes turn into backslashes: "C:/out/app.exe" becomes "C:\out\app.exe". An unset variable
// gives an empty path, which Start refuses before it launches anything.
std::wstring ProgramPath()
{
    const char* variable = std::getenv("QUORBIX_PROGRAM");
    const std::string path = variable == nullptr ? "" : variable;
    std::wstring wide(path.begin(), path.end());
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

// Dialog units in pixels, measured on a hidden copy of the main dialog's
// template made in this process: another process's dialog cannot be asked.
class DialogUnits {
public:
    DialogUnits()
    {
        // Mapped as data, the program's resources can be read without running any of its code.
        HMODULE program = ::LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        HRSRC found = program == nullptr ? nullptr : ::FindResourceW(program, MAKEINTRESOURCEW(IDD_MAIN), RT_DIALOG);
        if (found != nullptr) {
            const auto* bytes = static_cast<const BYTE*>(::LockResource(::LoadResource(program, found)));
            // The resource itself is read-only memory, so the style is changed in a copy.
            std::vector<BYTE> copy(bytes, bytes + ::SizeofResource(program, found));
            DWORD style = 0;
            // Twelve bytes precede the style: two WORDs for version and signature, then two DWORDs
            // for the help id and the extended style (2 + 2 + 4 + 4).
            std::memcpy(&style, copy.data() + 12, sizeof style); // DLGTEMPLATEEX::style
            // With this bit left in, the reference dialog would appear on the screen and could
            // take the foreground from the program under test.
            style &= ~static_cast<DWORD>(WS_VISIBLE);
            std::memcpy(copy.data() + 12, &style, sizeof style);
            m_reference = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr),
                                                       reinterpret_cast<LPCDLGTEMPLATEW>(copy.data()), nullptr,
                                                       IgnoreEverything, 0);
        }
        if (program != nullptr) {
            ::FreeLibrary(program);
        }
    }
    // The object owns m_reference; a copy would destroy the same window a second time.
    DialogUnits(const DialogUnits&) = delete;
    DialogUnits& operator=(const DialogUnits&) = delete;
    ~DialogUnits() { ::DestroyWindow(m_reference); }

    // False when the program, its template or the dialog could not be had. Tests assert this
    // before they call InPixels, which needs a real dialog to convert with.
    bool Valid() const { return m_reference != nullptr; }
    // x, y, width and height in units to the pixels of a rectangle, converted
    // field by field as the dialog manager does.
    RECT InPixels(RECT units) const
    {
        ::MapDialogRect(m_reference, &units);
        // right and bottom hold a width and a height, so each is rounded on its own and then added
        // to the corner. With a base unit 6 pixels wide, x 11 and width 21 become 17 and 32, and
        // the right edge is 49; converting the edge 32 directly would give 48.
        return RECT{units.left, units.top, units.left + units.right, units.top + units.bottom};
    }

private:
    static INT_PTR CALLBACK IgnoreEverything(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
    HWND m_reference = nullptr;
};

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// Where the control lies in its dialog's client area.
RECT PlaceInDialog(HWND control, HWND dialog)
{
    RECT place{};
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Direct children only, from the top of the z-order down. In a dialog that is the order of its
// template, which lets ExpectControls pair children with table rows by index.
std::vector<HWND> Children(HWND window)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

bool PressEscape(HWND window)
{
    return PressKeys(window, {VK_ESCAPE});
}

// What a click on the caption's close box sends. (Real clicks there, through
// SendInput, were lost now and then under Wine's virtual desktop.)
bool PressCloseBox(HWND window)
{
    return ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// #32768 is the window class that the system gives to popup menus; null means that the process has
// no menu open.
HWND VisibleMenuOf(DWORD processId)
{
    const std::vector<HWND> windows = VisibleWindowsOf(processId);
    const auto menu =
        std::find_if(windows.begin(), windows.end(), [](HWND window) { return ClassName(window) == L"#32768"; });
    return menu == windows.end() ? nullptr : *menu;
}

// Alt+Space opens the system menu; C chooses its Close item.
bool ChooseCloseOnTheSystemMenu(HWND dialog)
{
    DWORD processId = 0;
    ::GetWindowThreadProcessId(dialog, &processId);
    // The wait is needed: a C sent before the menu is up would go to the control with the focus.
    // It then goes through SendKeys, because PressKeys would first bring the dialog to the front
    // again while its menu is open.
    return PressKeys(dialog, {VK_MENU, VK_SPACE}) && WaitUntil([&] { return VisibleMenuOf(processId) != nullptr; }) &&
           SendKeys({'C'});
}

bool PressEnterInTheReport(HWND dialog)
{
    // Enter reaches the default button from here because the edit box lacks ES_WANTRETURN, as
    // kMainControls demands. WM_NEXTDLGCTL with TRUE takes a window handle and lets the dialog
    // move the focus itself; a plain SetFocus does not reach into another process.
    HWND report = ::GetDlgItem(dialog, IDC_REPORT);
    if (!::SetForegroundWindow(dialog)) {
        return false;
    }
    ::SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(report), TRUE);
    return WaitUntil([&] { return FocusOf(dialog) == report; }) && PressKeys(dialog, {VK_RETURN});
}

class QuorbixTestProgram : public testing::Test {
protected:
    // A failed assertion leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE;
    // otherwise they would go on with a null dialog.
    void Start(const std::wstring& arguments = L"")
    {
        ASSERT_FALSE(ProgramPath().empty()) << "QUORBIX_PROGRAM does not name the program";
        program.emplace(ProgramPath(), arguments);
        dialog = program->WaitForWindow(kMainCaption);
        ASSERT_NE(dialog, nullptr) << "the main dialog did not appear";
        report = ::GetDlgItem(dialog, IDC_REPORT);
        ASSERT_NE(report, nullptr) << "the main dialog has no report";
    }

    // The program ends with exit code 0 and shows no window of its own but
    // the main dialog (and its menus) on the way.
    void ExpectCleanExit()
    {
        std::vector<std::wstring> others;
        // The poll's own result is dropped, as WaitForExit(0) below settles whether the program
        // ended. A window that stays open is listed once for each poll that sees it.
        WaitUntil([&] {
            for (HWND window : program->Windows()) {
                if (window != dialog && ClassName(window) != L"#32768") {
                    others.push_back(ClassName(window) + L" \"" + WindowText(window) + L"\"");
                }
            }
            return program->HasEnded();
        });
        EXPECT_TRUE(others.empty()) << "another window appeared: " << testing::PrintToString(others);
        // With a timeout of 0 this kills a program that is still running and returns no code, so a
        // hanging program fails here and does not outlive the test.
        const auto exitCode = program->WaitForExit(0);
        ASSERT_TRUE(exitCode.has_value()) << "the program did not end (it was killed)";
        EXPECT_EQ(*exitCode, 0u);
    }

    // Optional, so that a test picks the arguments in Start. Its destructor kills a program that a
    // failed assertion left running.
    std::optional<RunningProgram> program;
    HWND dialog = nullptr;
    HWND report = nullptr;
};

// One expected control: all bits of styleSet must be there and none of styleClear. Bits outside
// both masks are not checked, and a null text is not compared. The position in the table counts,
// as rows are matched with children in order.
struct ControlCase {
    int id;
    const wchar_t* className;
    const wchar_t* text; // null: the report
    DWORD styleSet;
    DWORD styleClear;
    RECT units; // x, y, width, height
};

// clang-format off
// id          class      text        style bits that are set                                      style bits that are clear             place in dialog units
const ControlCase kMainControls[] = {
    {IDOK,       L"Button", L"OK",     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,             WS_DISABLED,                          {263, 7, 50, 16}},
    {IDCANCEL,   L"Button", L"Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP,                                WS_DISABLED | BS_DEFPUSHBUTTON,       {263, 25, 50, 16}},
    {IDC_REPORT, L"Edit",   nullptr,   WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE |
                                       ES_AUTOVSCROLL | ES_AUTOHSCROLL,                                    WS_DISABLED | WS_HSCROLL | ES_READONLY |
                                                                                                           ES_WANTRETURN | ES_CENTER | ES_RIGHT, {7, 7, 252, 186}},
};
// clang-format on

// clang-format off
// id          class      text                        style bits that are set                                   place in dialog units
const ControlCase kAboutControls[] = {
    {-1,         L"Static", nullptr,                   WS_CHILD | WS_VISIBLE | SS_ICON,                 0,         {11, 17, 21, 20}},
    {-1,         L"Static", L"Quorbix Test Version 1.0", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_NOPREFIX, SS_ICON, {40, 10, 129, 8}},
    {-1,         L"Static", nullptr,                   WS_CHILD | WS_VISIBLE | WS_GROUP,                SS_ICON | SS_NOPREFIX, {40, 25, 119, 8}},
    {IDOK,       L"Button", L"OK",                     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {187, 7, 50, 16}},
};
// clang-format on

template <std::size_t count>
void ExpectControls(HWND dialog, const ControlCase (&cases)[count], const DialogUnits& units, bool exactPlace)
{
    const std::vector<HWND> children = Children(dialog);
    ASSERT_EQ(children.size(), count) << "controls of " << testing::PrintToString(WindowText(dialog));
    for (std::size_t i = 0; i < count; ++i) {
        const ControlCase& expected = cases[i];
        HWND control = children[i];
        SCOPED_TRACE(testing::Message() << "control " << i + 1 << " of " << testing::PrintToString(WindowText(dialog)));
        EXPECT_EQ(::GetDlgCtrlID(control), expected.id);
        EXPECT_EQ(_wcsicmp(ClassName(control).c_str(), expected.className), 0)
            << testing::PrintToString(ClassName(control));
        const auto style = static_cast<DWORD>(::GetWindowLongW(control, GWL_STYLE));
        // Comparing with the mask demands each of its bits. A hidden control with WS_CHILD alone
        // gives a nonzero value against WS_CHILD | WS_VISIBLE, yet not an equal one.
        EXPECT_EQ(style & expected.styleSet, expected.styleSet) << std::hex << style;
        EXPECT_EQ(style & expected.styleClear, 0u) << std::hex << style;
        if (expected.text != nullptr) {
            EXPECT_EQ(WindowText(control), expected.text);
        }
        const RECT place = PlaceInDialog(control, dialog);
        const RECT wanted = units.InPixels(expected.units);
        if (exactPlace) {
            EXPECT_TRUE(SameRect(place, wanted)) << Describe(place) << " instead of " << Describe(wanted);
        } else {
            EXPECT_TRUE(place.left == wanted.left && place.top == wanted.top) << Describe(place);
        }
    }
}

TEST_F(QuorbixTestProgram, MainDialogShowsTheReportInItsThreeControlsWithTheFocusOnOk)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const DialogUnits units;
    ASSERT_TRUE(units.Valid()) << "cannot lay out the main dialog's template here";

    EXPECT_EQ(ClassName(dialog), L"#32770");
    const auto style = static_cast<DWORD>(::GetWindowLongW(dialog, GWL_STYLE));
    const DWORD styleSet = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS;
    EXPECT_EQ(style & styleSet, styleSet) << std::hex << style;
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CHILD), 0u) << std::hex << style;
    EXPECT_NE(::GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0) << "no taskbar button";
    EXPECT_EQ(::GetWindow(dialog, GW_OWNER), nullptr);

    RECT client{};
    ::GetClientRect(dialog, &client);
    const RECT wanted = units.InPixels(RECT{0, 0, 320, 200});
    EXPECT_TRUE(SameRect(client, wanted)) << Describe(client) << " instead of " << Describe(wanted);
    ExpectControls(dialog, kMainControls, units, true);

    // Whichever compiler built the program, it shows the fixture.
    EXPECT_EQ(WindowText(report), ExpectedReport());
    // Polled, because the dialog can be found by its caption before the focus has settled.
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog) == ::GetDlgItem(dialog, IDOK); })) << "the focus is not on OK";

    ASSERT_TRUE(ClickButton(dialog, IDOK));
    ExpectCleanExit();
}

TEST_F(QuorbixTestProgram, EveryCommandOfTheAboutItemOpensOneAboutBoxOwnedByTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Measured on the main dialog's template but also used for the corners in the About box, which
    // holds as long as both dialogs have the same font.
    const DialogUnits units;
    ASSERT_TRUE(units.Valid());
    // More lines than the box shows, and the view scrolled down.
    std::wstring moreLines;
    // The 40 extra lines give the view room to scroll. Moving it 4 lines back from the end leaves
    // it at a place that a report filled or scrolled anew would hardly return to.
    for (int line = 1; line <= 40; ++line) {
        moreLines += L"\r\nline " + std::to_wstring(line);
    }
    ::SendMessageW(report, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
    ::SendMessageW(report, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(moreLines.c_str()));
    ::SendMessageW(report, EM_LINESCROLL, 0, -4);
    const LRESULT firstLine = ::SendMessageW(report, EM_GETFIRSTVISIBLELINE, 0, 0);
    ASSERT_GT(firstLine, 0) << "the report would not scroll";
    const std::wstring text = WindowText(report);

    bool (*const closeWays[])(HWND) = {[](HWND about) { return ClickButton(about, IDOK); }, PressEscape, PressCloseBox};
    const char* const closeWayNames[] = {"OK", "Escape", "the close box"};
    // The low four bits of a WM_SYSCOMMAND belong to the system and have to be masked off, so the
    // 16 values from 0x0010 to 0x001F mean the same item. command % 3 rotates the ways to close:
    // 16 gives Escape, 17 the close box, 18 OK.
    for (UINT command = 0x0010; command <= 0x001F; ++command) {
        SCOPED_TRACE(testing::Message() << "command 0x" << std::hex << command << ", closed with "
                                        << closeWayNames[command % 3]);
        // Posted, not sent: the command opens a modal box, and a send would not return until that
        // box is closed.
        ASSERT_TRUE(::PostMessageW(dialog, WM_SYSCOMMAND, command, 0));
        HWND about = program->WaitForWindow(kAboutCaption);
        ASSERT_NE(about, nullptr) << "no About box";
        const std::vector<HWND> windows = program->Windows();
        EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                                [](HWND window) { return WindowText(window) == kAboutCaption; }),
                  1);
        EXPECT_EQ(::GetWindow(about, GW_OWNER), dialog);
        EXPECT_FALSE(::IsWindowEnabled(dialog)) << "the main dialog takes input under the About box";
        // Controls and icon are examined on the first box only; the later rounds vary the command
        // value and the way of closing.
        if (command == 0x0010) {
            const auto style = static_cast<DWORD>(::GetWindowLongW(about, GWL_STYLE));
            const DWORD styleSet = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
            EXPECT_EQ(style & styleSet, styleSet) << std::hex << style;
            // The icon static takes the size of its icon, so only its corner is fixed.
            ExpectControls(about, kAboutControls, units, false);
            // A timeout leaves this at 0 and so fails the check like a missing icon. The first
            // child is the icon static, as in kAboutControls.
            DWORD_PTR icon = 0;
            ::SendMessageTimeoutW(::GetWindow(about, GW_CHILD), STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kWindowTimeout,
                                  &icon);
            EXPECT_NE(icon, 0u) << "the About box shows no icon";
        }
        ASSERT_TRUE(closeWays[command % 3](about));
        // Both conditions matter: the next round must not find the old box by its caption, and the
        // dialog must take input again.
        ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(about) && ::IsWindowEnabled(dialog); }))
            << "the About box did not close";
        EXPECT_EQ(WindowText(report), text);
        EXPECT_EQ(::SendMessageW(report, EM_GETFIRSTVISIBLELINE, 0, 0), firstLine);
    }

    // Next to the About item's commands: the default handling, which ignores
    // them (a modal box would hold the reply back).
    for (UINT command : {0x000Fu, 0x0020u, 0x0110u}) {
        DWORD_PTR result = 0;
        // Masked with 0xFFF0 these give 0x0000, 0x0020 and 0x0110, none of them 0x0010; the last
        // would fool a handler that tested only for that bit. If a box did open, the send would
        // time out after 5 seconds and return 0.
        EXPECT_NE(::SendMessageTimeoutW(dialog, WM_SYSCOMMAND, command, 0, SMTO_ABORTIFHUNG, 5000, &result), 0)
            << std::hex << command;
        EXPECT_EQ(program->WaitForWindow(kAboutCaption, 0), nullptr) << std::hex << command;
    }
    // SC_MINIMIZE and SC_RESTORE have their default meaning too.
    ::SendMessageW(dialog, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(WaitUntil([&] { return ::IsIconic(dialog) != FALSE; })) << "SC_MINIMIZE did not minimise";
    ::SendMessageW(dialog, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(WaitUntil([&] { return ::IsIconic(dialog) == FALSE; })) << "SC_RESTORE did not restore";
    EXPECT_EQ(WindowText(report), text);
    ASSERT_TRUE(::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0));
    ExpectCleanExit();
}

// The result of close says whether the action could be carried out; whether the program then ends
// is for ExpectCleanExit to find.
struct CloseWay {
    const char* name;
    bool (*close)(HWND dialog);
};

// the user's way to close           what the driver does
// clang-format off
const CloseWay kCloseWays[] = {
    {"OkButton",                       [](HWND dialog) { return ClickButton(dialog, IDOK); }},
    {"EnterInTheReport",               PressEnterInTheReport},
    {"CancelButton",                   [](HWND dialog) { return ClickButton(dialog, IDCANCEL); }},
    {"Escape",                         PressEscape},
    {"CloseBox",                       PressCloseBox},
    {"CloseOnTheSystemMenu",           ChooseCloseOnTheSystemMenu},
};
// clang-format on

class ClosingTheDialog : public QuorbixTestProgram, public testing::WithParamInterface<CloseWay> {};

TEST_P(ClosingTheDialog, EndsTheProgramWithExitCodeZero)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(GetParam().close(dialog)) << "could not do it";
    ExpectCleanExit();
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Each, ClosingTheDialog, testing::ValuesIn(kCloseWays),
                         [](const testing::TestParamInfo<CloseWay>& way) { return std::string(way.param.name); });

TEST_F(QuorbixTestProgram, ArgumentsAreIgnoredAndNothingIsWrittenToTheRegistry)
{
    ASSERT_NO_FATAL_FAILURE(Start(L"/extra \"two words\" --verbose"));
    EXPECT_EQ(WindowText(report), ExpectedReport());
    ASSERT_TRUE(ClickButton(dialog, IDOK));
    ExpectCleanExit();

    HKEY key = nullptr;
    const LSTATUS status =
        ::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Local AppWizard-Generated Applications", 0, KEY_READ, &key);
    // The key must be absent, not just empty; one that was there before the run fails the test
    // too.
    EXPECT_EQ(status, ERROR_FILE_NOT_FOUND) << "the program left a registry key";
    if (status == ERROR_SUCCESS) {
        ::RegCloseKey(key);
    }
}

// What the About box leaves behind, as the process's own user and GDI objects
// where Wine counts them, and as the number of its windows, hidden ones and
// children included, everywhere.
struct ObjectCounts {
    DWORD userObjects;
    DWORD gdiObjects;
    std::size_t windows;
    bool operator==(const ObjectCounts&) const = default;
};

BOOL CALLBACK CountWindow(HWND, LPARAM count)
{
    ++*reinterpret_cast<std::size_t*>(count);
    return TRUE;
}

struct WindowCount {
    DWORD processId;
    std::size_t windows;
};

// Top-level windows arrive here, and their descendants are added through CountWindow. Unlike
// VisibleWindowsOf this takes hidden windows too, so a box that was hidden but not destroyed would
// show. The main dialog and its three controls alone make 4.
BOOL CALLBACK CountWindowsOfProcess(HWND window, LPARAM context)
{
    auto* count = reinterpret_cast<WindowCount*>(context);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == count->processId) {
        ++count->windows;
        ::EnumChildWindows(window, CountWindow, reinterpret_cast<LPARAM>(&count->windows));
    }
    return TRUE;
}

ObjectCounts CountObjects(const RunningProgram& program)
{
    WindowCount count{program.ProcessId(), 0};
    ::EnumWindows(CountWindowsOfProcess, reinterpret_cast<LPARAM>(&count));
    return {::GetGuiResources(program.Process(), GR_USEROBJECTS), ::GetGuiResources(program.Process(), GR_GDIOBJECTS),
            count.windows};
}

// Lets a failed EXPECT_EQ print the counts in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ObjectCounts& counts)
{
    return out << counts.userObjects << " user objects, " << counts.gdiObjects << " GDI objects, " << counts.windows
               << " windows";
}

TEST_F(QuorbixTestProgram, TwoHundredAboutBoxesLeaveNothingBehind)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::wstring text = WindowText(report);
    // Gives up with false at the first step that fails. The wait at the end keeps the next round
    // from finding this box again.
    auto openAndClose = [&] {
        if (!::PostMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUT, 0)) {
            return false;
        }
        HWND about = program->WaitForWindow(kAboutCaption);
        return about != nullptr && ClickButton(about, IDOK) &&
               WaitUntil([&] { return !::IsWindow(about) && ::IsWindowEnabled(dialog); });
    };
    // The first box may load what the window system then keeps (fonts, the
    // icon), so counting starts after it.
    ASSERT_TRUE(openAndClose());
    ASSERT_TRUE(WaitUntilIdle(dialog));
    const ObjectCounts before = CountObjects(*program);
    // Many rounds make a small leak plain: one object left behind per box would add 200 to the
    // later count.
    for (int round = 1; round <= 200; ++round) {
        ASSERT_TRUE(openAndClose()) << "round " << round;
    }
    ASSERT_TRUE(WaitUntilIdle(dialog));
    EXPECT_EQ(CountObjects(*program), before);
    // A resource count that is not available is 0 on both sides and compares equal; a window count
    // above 0 shows that at least this part was really counted.
    EXPECT_GT(before.windows, 0u);
    EXPECT_EQ(WindowText(report), text);
    ASSERT_TRUE(ClickButton(dialog, IDOK));
    ExpectCleanExit();
}

} // namespace
