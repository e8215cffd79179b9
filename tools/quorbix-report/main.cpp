// quorbix-report: writes the demonstration report to standard output as
// UTF-8, byte for byte, with the report's own CR LF line ends. Exit codes: 0
// when the whole report was written, 1 when writing failed, 2 for an
// argument, 3 when memory ran out (before anything was written).
#include "platform/MemoryException.h"
#include "report/DemonstrationReport.h"

#include <cstdio>
#include <new>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

std::string ReportBytes()
{
    CString report(L"");
    AppendDemonstrationReport(report);
    return ToUtf8(report.View());
}

} // namespace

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
    std::string bytes;
    try {
        bytes = ReportBytes();
    } catch (const std::bad_alloc&) {
        std::fputs("quorbix-report: out of memory\n", stderr);
        return 3;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        std::perror("quorbix-report: cannot write the report");
        return 1;
    }
    return 0;
}
