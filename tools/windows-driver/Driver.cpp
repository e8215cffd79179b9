/*
 * Starts a program, finds its windows, reads and operates them and takes their picture, all from
 * outside through Win32 calls. A RunningProgram owns the process handle and kills a process that
 * is still running when it is destroyed. Window searches poll VisibleWindowsOf and match captions
 * read with WindowText. Typed keys go to whatever has the focus, so PressKeys brings its window to
 * the front and waits before it hands over to SendKeys. SaveWindowImage copies from the screen, so
 * the window should be in front and WaitUntilPainted should have succeeded first.
 */
#include "tools/windows-driver/Driver.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <stdexcept>

RunningProgram::RunningProgram(const std::wstring& path, const std::wstring& arguments)
{
    // Quoted, so that a path with spaces stays one argument: "C:\my app\p.exe" /extra. The string
    // is writable because CreateProcessW may change the command line in place.
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!arguments.empty()) {
        commandLine += L" " + arguments;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        throw std::runtime_error("cannot start the program (error " + std::to_string(::GetLastError()) + ")");
    }
    ::CloseHandle(process.hThread);
    // A failed start has thrown by now, so a constructed object has a process handle to close.
    m_process = process.hProcess;
    m_processId = process.dwProcessId;
}

RunningProgram::~RunningProgram()
{
    // TerminateProcess only sets the end in motion, hence the second wait.
    if (::WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(m_process, 99);
        ::WaitForSingleObject(m_process, kWindowTimeout);
    }
    ::CloseHandle(m_process);
}

namespace {

struct WindowSearch {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectVisibleWindow(HWND window, LPARAM context)
{
    auto* search = reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && ::IsWindowVisible(window)) {
        search->found.push_back(window);
    }
    return TRUE;
}

} // namespace

std::vector<HWND> VisibleWindowsOf(DWORD processId)
{
    WindowSearch search{processId, {}};
    ::EnumWindows(CollectVisibleWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForWindowOf(DWORD processId, const wchar_t* caption, DWORD timeout)
{
    // Set anew at each poll; after a timeout it is still null, which is then the answer.
    HWND found = nullptr;
    WaitUntil(
        [&] {
            const std::vector<HWND> windows = VisibleWindowsOf(processId);
            const auto match = std::find_if(windows.begin(), windows.end(),
                                            [&](HWND window) { return WindowText(window) == caption; });
            found = match == windows.end() ? nullptr : *match;
            return found != nullptr;
        },
        timeout);
    return found;
}

std::optional<DWORD> RunningProgram::WaitForExit(DWORD timeout)
{
    // A program that outlasts the timeout is killed, and the empty result keeps that apart from an
    // exit code of its own. The handle stays open for the destructor.
    if (::WaitForSingleObject(m_process, timeout) != WAIT_OBJECT_0) {
        ::TerminateProcess(m_process, 99);
        ::WaitForSingleObject(m_process, kWindowTimeout);
        return std::nullopt;
    }
    DWORD code = 0;
    ::GetExitCodeProcess(m_process, &code);
    return code;
}

std::wstring WindowText(HWND window)
{
    DWORD_PTR length = 0;
    if (!::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kWindowTimeout, &length)) {
        return L"";
    }
    // The reported length leaves out the terminating null, but the size passed with WM_GETTEXT
    // includes it: "OK" has length 2, needs 3 and copies 2. The resize below cuts the rest off.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!::SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                               kWindowTimeout, &copied)) {
        return L"";
    }
    text.resize(copied);
    return text;
}

std::wstring ClassName(HWND window)
{
    wchar_t name[256] = {};
    const int length = ::GetClassNameW(window, name, 256);
    return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

bool PressKeys(HWND window, const std::vector<WORD>& keys)
{
    if (!::SetForegroundWindow(window) || !WaitUntil([&] { return ::GetForegroundWindow() == window; }) ||
        !WaitUntilIdle(window)) {
        return false;
    }
    return SendKeys(keys);
}

bool WaitUntilIdle(HWND window)
{
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    if (processId == ::GetCurrentProcessId()) {
        return true; // the caller is one of its threads: nothing to wait for
    }
    HANDLE process = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId);
    if (process == nullptr) {
        return false;
    }
    // A timeout and a failed wait are both nonzero and count as not idle.
    const bool idle = ::WaitForInputIdle(process, kWindowTimeout) == 0;
    ::CloseHandle(process);
    return idle;
}

bool SendKeys(const std::vector<WORD>& keys)
{
    auto keyInput = [](WORD key, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = flags;
        return input;
    };
    // Pressed in order, let go in reverse.
    std::vector<INPUT> inputs;
    // {VK_MENU, VK_SPACE} becomes four events: Alt down, Space down, Space up, Alt up.
    std::transform(keys.begin(), keys.end(), std::back_inserter(inputs), [&](WORD key) { return keyInput(key, 0); });
    std::transform(keys.rbegin(), keys.rend(), std::back_inserter(inputs),
                   [&](WORD key) { return keyInput(key, KEYEVENTF_KEYUP); });
    const auto count = static_cast<UINT>(inputs.size());
    return ::SendInput(count, inputs.data(), sizeof(INPUT)) == count;
}

namespace {

bool NothingToPaint(HWND window)
{
    if (::GetUpdateRect(window, nullptr, FALSE)) {
        return false;
    }
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::GetUpdateRect(child, nullptr, FALSE)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool WaitUntilPainted(HWND window, DWORD timeout)
{
    // A message sent to the window returns once its thread has come back to
    // its loop, which paints only when nothing else is queued.
    return WaitUntil(
        [&] {
            DWORD_PTR ignored = 0;
            return ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeout, &ignored) != 0 &&
                   NothingToPaint(window);
        },
        timeout);
}

HWND FocusOf(HWND window)
{
    // GetFocus knows only the calling thread's input queue, so the window's own thread is asked
    // about.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info)) {
        return nullptr;
    }
    return info.hwndFocus;
}

bool SaveWindowImage(HWND window, const std::wstring& bmpPath)
{
    RECT frame{};
    if (!::GetWindowRect(window, &frame)) {
        return false;
    }
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Rows in a BMP are padded to a multiple of 4 bytes: a width of 101 needs 303 bytes and gets
    // 304.
    const int stride = (width * 3 + 3) & ~3;

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    // A positive height means rows from the bottom up, in memory as in the file, so the pixels can
    // be written unchanged.
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(stride) * static_cast<DWORD>(height);

    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    void* pixels = nullptr;
    HBITMAP image =
        ::CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &pixels, nullptr, 0);
    bool captured = false;
    if (image != nullptr) {
        HGDIOBJ previous = ::SelectObject(memory, image);
        // GdiFlush completes the copy before the pixels are read directly. The image is then
        // deselected, since a bitmap still selected into a device context cannot be deleted.
        captured = ::BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY) != FALSE;
        ::GdiFlush();
        ::SelectObject(memory, previous);
    }
    bool written = false;
    if (captured) {
        BITMAPFILEHEADER file{};
        file.bfType = 0x4D42; // "BM"
        file.bfOffBits = sizeof file + sizeof header;
        file.bfSize = file.bfOffBits + header.biSizeImage;
        if (FILE* out = _wfopen(bmpPath.c_str(), L"wb")) {
            written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                      std::fwrite(&header, sizeof header, 1, out) == 1 &&
                      std::fwrite(pixels, header.biSizeImage, 1, out) == 1;
            // fclose comes first so that the file is closed even after a failed write; its own
            // failure, such as a full disk at the last flush, counts too.
            written = std::fclose(out) == 0 && written;
        }
    }
    if (image != nullptr) {
        ::DeleteObject(image);
    }
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return written;
}
