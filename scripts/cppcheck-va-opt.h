// Read by cppcheck only (scripts/analyze.sh): cppcheck 2.10 does not know
// __VA_OPT__, which the operator declaration macros use, and stops at a
// syntax error. Expanding it always is close enough for the analysis.
#define __VA_OPT__(...) __VA_ARGS__
