// quorbix-show: starts Quorbix Test, saves a picture of its dialog, prints
// the report as the edit box shows it (UTF-8), then closes the dialog with OK.
// Its exit code is the program's, or 1 when something failed on the way.
#include "platform/String.h"
#include "tools/windows-driver/Driver.h"
#include "tools/windows-driver/QuorbixTestWindows.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <stdexcept>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorbix-show PROGRAM.exe PICTURE.bmp\n");
        return 2;
    }
    try {
        RunningProgram program(argv[1]);
        HWND dialog = program.WaitForWindow(kMainCaption);
        HWND report = dialog == nullptr ? nullptr : ::GetDlgItem(dialog, IDC_REPORT);
        if (report == nullptr) {
            std::fprintf(stderr, "quorbix-show: the dialog did not appear\n");
            return 1;
        }
        // In front, with its caption active, and completely painted.
        ::SetForegroundWindow(dialog);
        WaitUntil([&] { return ::GetForegroundWindow() == dialog; });
        ::RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
        if (!WaitUntilPainted(dialog)) {
            std::fprintf(stderr, "quorbix-show: the dialog was not painted\n");
            return 1;
        }
        if (!SaveWindowImage(dialog, argv[2])) {
            std::fprintf(stderr, "quorbix-show: cannot save the picture of the dialog\n");
            return 1;
        }
        const std::string text = ToUtf8(WindowText(report));
        _setmode(_fileno(stdout), _O_BINARY);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputs("\n", stdout);
        std::fflush(stdout);

        if (!ClickButton(dialog, IDOK)) {
            std::fprintf(stderr, "quorbix-show: the dialog has no OK button\n");
            return 1;
        }
        const auto exitCode = program.WaitForExit();
        if (!exitCode) {
            std::fprintf(stderr, "quorbix-show: the program did not end after OK\n");
            return 1;
        }
        return static_cast<int>(*exitCode);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quorbix-show: %s\n", failure.what());
        return 1;
    }
}
