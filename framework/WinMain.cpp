// The program's entry point: the application object's InitInstance, a
// message loop only when it asks for one, then the exit step.
#include "framework/Application.h"
#include "framework/Window.h"

#include "platform/MemoryException.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand)
{
    (void) instance, (void) previousInstance, (void) commandLine, (void) showCommand;
    InstallMemoryExceptionHandler();
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return 1;
    }
    if (app->InitInstance()) {
        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    if (CWnd* mainWindow = AfxGetMainWnd(); mainWindow != nullptr && mainWindow->m_hWnd != nullptr) {
        ::DestroyWindow(mainWindow->m_hWnd);
    }
    return app->ExitInstance();
}
