// expect-warning: conversion from 'double' to 'DWORD'.* changes value from '2.71828183e\+0' to '2' \[-Wfloat-conversion\]|implicit conversion from 'double' to 'DWORD'.* changes value from 2.71828183 to 2
// A floating right operand of the array row arrives as its integer part,
// with the compiler's warning, as the report's line 33 shows.
#include "operators/Contains.h"

bool Check(CDWordArray& dwa)
{
    return dwa CONTAINS 2.71828183;
}
