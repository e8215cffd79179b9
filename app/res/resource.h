// Resource identifiers of the program, shared by the resource script and the code.
#pragma once

#define IDD_ABOUT 100
#define IDS_ABOUT_MENU 101
#define IDD_MAIN 102
#define IDI_MAIN 128
#define IDC_REPORT 1000
// A system-menu command: its low four bits must be zero.
#define IDM_ABOUT 0x0010
