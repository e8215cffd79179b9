// The demonstration report: the results of a fixed list of named-operator
// expressions, one a line, each behind a label that spells it out. Lines end
// with CR LF; the last line has none.
#pragma once

#include "platform/DWordArray.h"
#include "platform/String.h"

// The elements of the report's array, in order.
inline constexpr DWORD kReportArray[] = {1, 1, 2, 3, 5, 8, 13, 21};

// Appends the whole report behind whatever report already holds.
void AppendDemonstrationReport(CString& report);

// The sections, for AppendDemonstrationReport. dwa holds kReportArray; s is
// scratch space that the sections share.
void AppendHardWaySection(CString& report, CDWordArray& dwa, CString& s);
void AppendEasyWaySection(CString& report, CString& s);
void AppendTypeMisuseSection(CString& report, CDWordArray& dwa, CString& s);
