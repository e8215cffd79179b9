// The search of an array for a value that the array rows of both contains
// operators share.
#pragma once

#include "platform/DWordArray.h"

// Whether an element of array equals value; every element is looked at, past
// INT_MAX too.
bool ContainsValue(const CDWordArray& array, DWORD value);
