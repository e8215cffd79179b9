// The program's one application object; the entry point finds it.
#include "QuorbixTest.h"

CQuorbixTestApp theApp;
