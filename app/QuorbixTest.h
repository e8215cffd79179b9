// The application object of Quorbix Test: it shows the main dialog once and
// ends the program when the dialog closes.
#pragma once

#include "framework/Application.h"

class CQuorbixTestApp : public CWinApp {
public:
    CQuorbixTestApp();

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
