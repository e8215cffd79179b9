// startup-probe PROGRAM... [--runs N]: starts the programs in turn, N rounds,
// each round beginning one program later than the one before, so that none
// always starts first; and prints, for each start, the round, the program,
// the milliseconds from its start until its dialog is visible with text in
// its edit box, and its place in the round (1 for the first). Then it closes
// the dialog and waits for the process to end. Exit code 1 when a program
// shows no such dialog in time.
#include "app/res/resource.h"
#include "tools/windows-driver/Driver.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

HWND DialogWithText(const RunningProgram& program)
{
    for (HWND window : program.Windows()) {
        HWND edit = ::GetDlgItem(window, IDC_REPORT);
        // Sent, not GetWindowTextLength: across processes that reads only
        // the text stored with the window, not the edit box's own.
        if (edit != nullptr && ::SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0) > 0) {
            return window;
        }
    }
    return nullptr;
}

// The start-up time in milliseconds, or a negative value on failure.
double TimeOneStart(const std::wstring& path)
{
    LARGE_INTEGER started;
    ::QueryPerformanceCounter(&started);
    RunningProgram program(path);
    HWND dialog = nullptr;
    // Polled without sleeping, so that the figure is not rounded to a tick.
    while (dialog == nullptr && !program.HasEnded()) {
        dialog = DialogWithText(program);
        LARGE_INTEGER now;
        ::QueryPerformanceCounter(&now);
        if (Milliseconds(started, now) > 2.0 * kWindowTimeout) {
            break;
        }
    }
    LARGE_INTEGER shown;
    ::QueryPerformanceCounter(&shown);
    if (dialog == nullptr) {
        return -1;
    }
    ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return program.WaitForExit() == DWORD{0} ? Milliseconds(started, shown) : -1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::wstring> programs;
    int runs = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::wcscmp(argv[i], L"--runs") == 0 && i + 1 < argc) {
            runs = _wtoi(argv[++i]);
        } else {
            programs.emplace_back(argv[i]);
        }
    }
    if (programs.empty() || runs < 1) {
        std::fprintf(stderr, "usage: startup-probe PROGRAM... [--runs N]\n");
        return 2;
    }
    const std::size_t count = programs.size();
    for (int run = 1; run <= runs; ++run) {
        for (std::size_t place = 0; place < count; ++place) {
            const std::wstring& program = programs[(static_cast<std::size_t>(run - 1) + place) % count];
            const double milliseconds = TimeOneStart(program);
            std::printf("%d\t%ls\t%.1f\t%u\n", run, program.c_str(), milliseconds, static_cast<unsigned>(place + 1));
            std::fflush(stdout);
            if (milliseconds < 0) {
                return 1;
            }
        }
    }
    return 0;
}
