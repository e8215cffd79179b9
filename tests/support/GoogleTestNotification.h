// GoogleTest's Notification over a Win32 event, for the Windows builds: the
// C++ library of the win32-threads toolchain has no std::mutex, the one thing
// of GoogleTest's threading support on Windows that is not Win32's own.
// Included ahead of every GoogleTest source by the build.
#pragma once

#define GTEST_HAS_NOTIFICATION_ 1

#include <windows.h>

namespace testing::internal {

class Notification {
public:
    Notification() : m_event(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;
    ~Notification() { ::CloseHandle(m_event); }

    void Notify() { ::SetEvent(m_event); }
    void WaitForNotification() { ::WaitForSingleObject(m_event, INFINITE); }

private:
    HANDLE m_event;
};

} // namespace testing::internal
