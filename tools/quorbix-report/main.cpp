// quorbix-report: writes the demonstration report to standard output as
// UTF-8, byte for byte, with the report's own CR LF line ends.
#include "report/DemonstrationReport.h"
#include "platform/MemoryException.h"

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv)
{
    InstallMemoryExceptionHandler();
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s (takes no arguments; unknown argument: %s)\n", argv[0], argv[1]);
        return 2;
    }
#ifdef _WIN32
    // Text mode would turn every LF into CR LF a second time.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    CString report(L"");
    AppendDemonstrationReport(report);
    const std::string bytes = ToUtf8(report.View());
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        std::perror("quorbix-report: cannot write the report");
        return 1;
    }
    return 0;
}
