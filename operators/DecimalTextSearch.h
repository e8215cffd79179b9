// The search for a number's decimal text that the contains rows with a
// number on the right share.
#pragma once

#include "platform/String.h"

// Whether text holds the decimal text of number ("-21" for -21).
bool ContainsDecimalText(const CString& text, int number);
