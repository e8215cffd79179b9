// Driving a Windows program from outside, as a user would, through the Win32
// API: start it, find its windows, read them, press keys, wait for its end.
// Every wait has a deadline; a program still running at the end is killed.
#pragma once

#include "platform/Win32Types.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr DWORD kWindowTimeout = 10000; // milliseconds

// The visible top-level windows of a process.
std::vector<HWND> VisibleWindowsOf(DWORD processId);
// The first visible top-level window of the process with this caption,
// waiting for it up to timeout; null when there is none by then.
HWND WaitForWindowOf(DWORD processId, const wchar_t* caption, DWORD timeout = kWindowTimeout);

class RunningProgram {
public:
    // Starts path with arguments (quoted and appended to the path); throws
    // std::runtime_error when it cannot.
    explicit RunningProgram(const std::wstring& path, const std::wstring& arguments = L"");
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    // Kills the program if it still runs.
    ~RunningProgram();

    DWORD ProcessId() const noexcept { return m_processId; }
    HANDLE Process() const noexcept { return m_process; }
    bool HasEnded() const noexcept { return ::WaitForSingleObject(m_process, 0) == WAIT_OBJECT_0; }

    std::vector<HWND> Windows() const { return VisibleWindowsOf(m_processId); }
    HWND WaitForWindow(const wchar_t* caption, DWORD timeout = kWindowTimeout) const
    {
        return WaitForWindowOf(m_processId, caption, timeout);
    }
    // The exit code, or nothing when the program still runs after timeout
    // (then it is killed).
    std::optional<DWORD> WaitForExit(DWORD timeout = kWindowTimeout);

private:
    HANDLE m_process = nullptr;
    DWORD m_processId = 0;
};

std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);

// Presses the keys together (the first ones held while the last is pressed),
// then lets them go, as keyboard input to whatever has the focus. False when
// the window system refused the input.
bool SendKeys(const std::vector<WORD>& keys);
// The same, after bringing window to the front and waiting until its
// thread is idle; false also when it would not come to the front.
bool PressKeys(HWND window, const std::vector<WORD>& keys);

// Waits until the thread of window has handled its input and waits for more
// (at once for a window of the caller's own process).
bool WaitUntilIdle(HWND window);

// Waits until window and its controls have nothing left to paint and its
// thread has handled what was sent to it; false when that did not come
// within timeout.
bool WaitUntilPainted(HWND window, DWORD timeout = kWindowTimeout);

// The window of the same thread as window that has the keyboard focus.
HWND FocusOf(HWND window);

// Waits until condition() holds, polling, up to timeout; its last result.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD timeout = kWindowTimeout)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeout;
    for (;;) {
        if (condition()) {
            return true;
        }
        if (::GetTickCount64() >= deadline) {
            return false;
        }
        ::Sleep(10);
    }
}

// The window's image on the screen, frame included, as a 24-bit BMP file.
// False when it could not be captured or written.
bool SaveWindowImage(HWND window, const std::wstring& bmpPath);
