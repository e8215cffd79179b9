// What the Windows tests share: the report that the main dialog must show
// (the fixture, not what the report's code builds, so that a fault there
// fails), and running a dialog on the test's thread while a script drives it.
#pragma once

#include "tests/support/ReportFixture.h"
#include "tools/windows-driver/Driver.h"
#include "tools/windows-driver/QuorbixTestWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

inline std::wstring ExpectedReport()
{
    // The fixture is ASCII, so its bytes are its code units.
    return std::wstring(kReportFixture.begin(), kReportFixture.end());
}

inline BOOL CALLBACK CancelWindow(HWND window, LPARAM)
{
    ::PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

inline DWORD WINAPI RunFunction(LPVOID function)
{
    (*static_cast<std::function<void()>*>(function))();
    return 0;
}

// Runs modal() on this thread while script(window) runs on a second thread
// with the window of this caption, once it shows. Whatever the script leaves
// open, a failed assertion included, fails the test and is cancelled, so
// that modal() returns. The thread is Win32's own: the C++ library of the
// win32-threads toolchain has no std::thread.
template <typename Modal>
void RunScripted(const wchar_t* caption, Modal modal, const std::function<void(HWND)>& script)
{
    const DWORD testThread = ::GetCurrentThreadId();
    std::function<void()> drive = [&] {
        HWND window = WaitForWindowOf(::GetCurrentProcessId(), caption);
        if (window == nullptr) {
            ADD_FAILURE() << "no window " << testing::PrintToString(std::wstring(caption));
        } else {
            script(window);
        }
        if (!WaitUntil([&] { return VisibleWindowsOf(::GetCurrentProcessId()).empty(); })) {
            ADD_FAILURE() << "a dialog was left open";
            ::EnumThreadWindows(testThread, CancelWindow, 0);
        }
    };
    HANDLE driver = ::CreateThread(nullptr, 0, RunFunction, &drive, 0, nullptr);
    ASSERT_NE(driver, nullptr) << "no thread to drive the dialog";
    modal();
    ::WaitForSingleObject(driver, INFINITE);
    ::CloseHandle(driver);
}
