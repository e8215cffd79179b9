// The Wine prefix that a test run names (QUORBIX_WINE) is the Windows that it
// claims to be: without this, a prefix that silently became another would
// leave every other Windows test green where it no longer runs.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

extern "C" __declspec(dllimport) LONG WINAPI RtlGetVersion(OSVERSIONINFOW* version);

namespace {

struct PrefixCase {
    const char* name;
    DWORD major;
    DWORD minor;
    bool underWow64; // a 32-bit program on a 64-bit Windows
};

//  prefix   version  WoW64
const PrefixCase kPrefixes[] = {
    {"win32", 6, 1, false},
    {"win64", 10, 0, true},
};

} // namespace

TEST(WinePrefix, IsTheWindowsThatItsNameSays)
{
    const char* name = std::getenv("QUORBIX_WINE");
    ASSERT_NE(name, nullptr) << "QUORBIX_WINE names no prefix";
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    ASSERT_EQ(RtlGetVersion(&version), 0);
    BOOL underWow64 = FALSE;
    ASSERT_TRUE(::IsWow64Process(::GetCurrentProcess(), &underWow64));
    const auto* prefix = std::find_if(std::begin(kPrefixes), std::end(kPrefixes),
                                      [&](const PrefixCase& known) { return std::string(name) == known.name; });
    ASSERT_NE(prefix, std::end(kPrefixes)) << "no such prefix: " << name;
    EXPECT_EQ(version.dwMajorVersion, prefix->major) << name;
    EXPECT_EQ(version.dwMinorVersion, prefix->minor) << name;
    EXPECT_EQ(underWow64 != FALSE, prefix->underWow64) << name;
}
