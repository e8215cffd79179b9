# Compiles one snippet and checks the outcome that its first line announces:
#   // expect-error: REGEX     must not compile; the diagnostics match REGEX
#   // expect-warning: REGEX   must compile; the diagnostics match REGEX
#   // expect-ok               must compile without a diagnostic
# Called as: cmake -DCOMPILER=... -DFLAGS=... -DSNIPPET=... -P CheckCompile.cmake
file(STRINGS "${SNIPPET}" firstLine LIMIT_COUNT 1)
if(firstLine MATCHES "^// expect-(error|warning): (.+)$")
    set(expectation ${CMAKE_MATCH_1})
    set(pattern "${CMAKE_MATCH_2}")
elseif(firstLine MATCHES "^// expect-ok")
    set(expectation ok)
else()
    message(FATAL_ERROR "${SNIPPET}: the first line must say what to expect")
endif()

separate_arguments(flagList UNIX_COMMAND "${FLAGS}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${COMPILER} ${flagList} -fsyntax-only -fdiagnostics-color=never -x c++ "${SNIPPET}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)

string(REGEX MATCHALL "\n" newlines "${output}")
list(LENGTH newlines lineCount)
message(STATUS "${SNIPPET}: ${lineCount} lines of diagnostics")

if(expectation STREQUAL "error")
    if(status EQUAL 0)
        message(FATAL_ERROR "compiled, but must not:\n${output}")
    endif()
    if(NOT output MATCHES "${pattern}")
        message(FATAL_ERROR "failed, but not with '${pattern}':\n${output}")
    endif()
elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "did not compile:\n${output}")
elseif(expectation STREQUAL "warning" AND NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "compiled without the warning '${pattern}':\n${output}")
elseif(expectation STREQUAL "ok" AND NOT output STREQUAL "")
    message(FATAL_ERROR "compiled with diagnostics:\n${output}")
endif()
