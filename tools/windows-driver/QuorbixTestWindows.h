// What a driver of Quorbix Test knows of its windows: their captions and,
// through the resource ids, their controls.
#pragma once

#include "platform/Win32Types.h"

#include "app/res/resource.h"

inline constexpr const wchar_t* kMainCaption = L"Quorbix Test";
inline constexpr const wchar_t* kAboutCaption = L"About Quorbix Test";

// Clicks the dialog's button of this id, posted as a user's click would
// arrive; false when there is no such button.
inline bool ClickButton(HWND dialog, int id)
{
    HWND button = ::GetDlgItem(dialog, id);
    return button != nullptr && ::PostMessageW(button, BM_CLICK, 0, 0);
}
