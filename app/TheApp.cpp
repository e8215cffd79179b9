// The program's one application object; the entry point finds it.
#include "app/QuorbixTest.h"

CQuorbixTestApp theApp;
