// Message maps: each class that handles messages declares one, and its map is
// a short list of handler macros, each a plain test of the message that
// calls the handler and reports the message as handled. A map that does not
// handle a message passes it to the map of its base class.
#pragma once

#include "platform/Win32Types.h"

// The command of the help key (F1); the application object handles it.
#define ID_HELP 0xE146

// The root of every map: it handles nothing.
class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Offers the message to the map; TRUE when a handler took it, with its
    // result in result.
    virtual BOOL ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
    {
        (void) message, (void) wParam, (void) lParam, (void) result;
        return FALSE;
    }
};

// The class's map, declared with the access of the section where it stands;
// what follows keeps that access.
#define DECLARE_MESSAGE_MAP() BOOL ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    BOOL theClass::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)                         \
    {                                                                                                                  \
        using MapBaseClass = baseClass;                                                                                \
        (void) wParam, (void) lParam;

#define END_MESSAGE_MAP()                                                                                              \
    return MapBaseClass::ProcessMessage(message, wParam, lParam, result);                                              \
    }

// void handler()   (menu items, buttons and accelerators: notification code 0)
#define ON_COMMAND(id, memberFunction)                                                                                 \
    if (message == WM_COMMAND && LOWORD(wParam) == (id) && HIWORD(wParam) == 0) {                                      \
        (this->*(memberFunction))();                                                                                   \
        result = 0;                                                                                                    \
        return TRUE;                                                                                                   \
    }

// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND()                                                                                             \
    if (message == WM_SYSCOMMAND) {                                                                                    \
        OnSysCommand(static_cast<UINT>(wParam), lParam);                                                               \
        result = 0;                                                                                                    \
        return TRUE;                                                                                                   \
    }

// void OnPaint()
#define ON_WM_PAINT()                                                                                                  \
    if (message == WM_PAINT) {                                                                                         \
        OnPaint();                                                                                                     \
        result = 0;                                                                                                    \
        return TRUE;                                                                                                   \
    }

// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON()                                                                                          \
    if (message == WM_QUERYDRAGICON) {                                                                                 \
        result = reinterpret_cast<LRESULT>(OnQueryDragIcon());                                                         \
        return TRUE;                                                                                                   \
    }
