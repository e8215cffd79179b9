// The contains operator produced by the declaration facility:
//     text CONTAINS text      text CONTAINS number
//     string CONTAINS text    string CONTAINS number    array CONTAINS value
#pragma once

#include <quorbix/operators/NamedOperator.h>

#include "platform/DWordArray.h"
#include "platform/String.h"

QUORBIX_DECLARE_BINARY(contains)
QUORBIX_LEFT_BY_VALUE(contains, const wchar_t*)
QUORBIX_LEFT_BY_REFERENCE(contains, CString)
QUORBIX_LEFT_BY_REFERENCE(contains, CDWordArray)
QUORBIX_PAIR_BY_VALUE(bool, contains, const wchar_t*, const wchar_t*)
QUORBIX_PAIR_BY_VALUE(bool, contains, const wchar_t*, int)
QUORBIX_PAIR_BY_REFERENCE(bool, contains, CString, const wchar_t*)
QUORBIX_PAIR_BY_REFERENCE(bool, contains, CString, int)
QUORBIX_PAIR_BY_REFERENCE(bool, contains, CDWordArray, DWORD)

#define CONTAINS < CQuorbixToken__op_contains() >
