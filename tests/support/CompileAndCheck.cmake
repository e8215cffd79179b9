# Compiles one source and checks the outcome that its leading comment lines
# announce, one of:
#   // expect-misuse: REGEX    must not compile, with one readable error: the
#                              first error line matches REGEX, and the error
#                              with its notes takes at most 25 lines; clang's
#                              first error stands on the line marked `// misuse`
#   // expect-error: REGEX     must not compile; the diagnostics match REGEX
#   // expect-warning: REGEX   must compile; the diagnostics match REGEX
#   // expect-ok               must compile without a diagnostic
#   // expect-run              must compile without a diagnostic and run with success
# A line may be for one compiler, `// expect-misuse for Clang: REGEX`; it
# then wins over a line for every compiler.
# Called as: cmake -DCOMPILER=... -DCOMPILER_ID=GNU|Clang -DFLAGS=a|b|...
#                  -DINCLUDES=a|b|... -DSNIPPET=... [-DOUTPUT=...] [-DSOURCES=a|b|...]
#                  -P CompileAndCheck.cmake
# SOURCES are further translation units, compiled and linked with a snippet
# that is to run.
cmake_policy(VERSION 3.25)

set(kinds "(misuse|error|warning)( for [A-Za-z]+)?: .+|(ok|run)( for [A-Za-z]+)?")
file(STRINGS "${SNIPPET}" lines)
set(expectation "")
set(general "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^// expect-")
        break()
    endif()
    if(NOT line MATCHES "^// expect-(${kinds})$")
        message(FATAL_ERROR "${SNIPPET}: an expectation that says nothing known: ${line}")
    endif()
    if(line MATCHES "^// expect-([a-z]+) for ${COMPILER_ID}(: (.+))?$")
        set(expectation ${CMAKE_MATCH_1})
        set(pattern "${CMAKE_MATCH_3}")
    elseif(line MATCHES "^// expect-([a-z]+)(: (.+))?$")
        if(NOT general STREQUAL "")
            message(FATAL_ERROR "${SNIPPET}: two expectations for every compiler")
        endif()
        set(general ${CMAKE_MATCH_1})
        set(generalPattern "${CMAKE_MATCH_3}")
    endif()
endforeach()
if(expectation STREQUAL "")
    if(general STREQUAL "")
        message(FATAL_ERROR "${SNIPPET}: the first lines must say what to expect of ${COMPILER_ID}")
    endif()
    set(expectation ${general})
    set(pattern "${generalPattern}")
endif()

string(REPLACE "|" ";" flagList "${FLAGS}")
string(REPLACE "|" ";" includeList "${INCLUDES}")
list(TRANSFORM includeList PREPEND "-I")
string(REPLACE "|" ";" sourceList "${SOURCES}")
if(expectation STREQUAL "run")
    set(mode -o "${OUTPUT}")
else()
    set(mode -fsyntax-only)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
            ${COMPILER} ${flagList} ${includeList} ${mode} -fdiagnostics-color=never -x c++ "${SNIPPET}" ${sourceList}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)

string(REGEX MATCHALL "\n" newlines "${output}")
list(LENGTH newlines lineCount)
message(STATUS "${SNIPPET}: ${lineCount} lines of diagnostics")

# The first error and its notes: up to the next error or warning.
function(first_error_block text result)
    string(REGEX MATCH "[^\n]*error: .*" block "${text}")
    string(FIND "${block}" "\n" firstEnd)
    if(firstEnd GREATER -1)
        math(EXPR restBegin "${firstEnd} + 1")
        string(SUBSTRING "${block}" ${restBegin} -1 rest)
        # CMake's regular expressions know no lines: a following error or
        # warning starts with a newline and a path.
        string(REGEX MATCH "\n[^ \n][^\n]*: (error|warning): |\n[0-9]+ errors? generated" next "\n${rest}")
        if(NOT next STREQUAL "")
            string(FIND "\n${rest}" "${next}" end)
            math(EXPR blockEnd "${firstEnd} + ${end}")
            string(SUBSTRING "${block}" 0 ${blockEnd} block)
        endif()
    endif()
    set(${result} "${block}" PARENT_SCOPE)
endfunction()

if(expectation MATCHES "misuse|error")
    if(status EQUAL 0)
        message(FATAL_ERROR "compiled, but must not:\n${output}")
    endif()
endif()
if(expectation STREQUAL "misuse")
    first_error_block("${output}" block)
    # In a constexpr variable's initialiser clang first says that the
    # initialiser is not constant; the error that names the fault follows.
    string(REGEX REPLACE "[^\n]*error: constexpr variable [^\n]* must be initialized by a constant expression"
           "" faultOutput "${output}")
    string(REGEX MATCH "[^\n]*error: [^\n]*" firstError "${faultOutput}")
    if(NOT firstError MATCHES "${pattern}")
        message(FATAL_ERROR "the first error line does not match '${pattern}':\n${output}")
    endif()
    if(COMPILER_ID STREQUAL "Clang")
        set(number 0)
        set(misuseLine "")
        foreach(line IN LISTS lines)
            math(EXPR number "${number} + 1")
            if(line MATCHES "// misuse$")
                set(misuseLine ${number})
            endif()
        endforeach()
        if(misuseLine STREQUAL "")
            message(FATAL_ERROR "${SNIPPET}: no line is marked `// misuse`")
        endif()
        if(NOT block MATCHES "^${SNIPPET}:${misuseLine}:")
            message(FATAL_ERROR "the first error is not on line ${misuseLine}:\n${output}")
        endif()
    endif()
    string(REGEX MATCHALL "\n" blockNewlines "${block}\n")
    list(LENGTH blockNewlines blockLines)
    if(blockLines GREATER 25)
        message(FATAL_ERROR "the first error takes ${blockLines} lines:\n${output}")
    endif()
elseif(expectation STREQUAL "error")
    if(NOT output MATCHES "${pattern}")
        message(FATAL_ERROR "failed, but not with '${pattern}':\n${output}")
    endif()
elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "did not compile:\n${output}")
elseif(expectation STREQUAL "warning" AND NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "compiled without the warning '${pattern}':\n${output}")
elseif(expectation MATCHES "ok|run" AND NOT output STREQUAL "")
    message(FATAL_ERROR "compiled with diagnostics:\n${output}")
elseif(expectation STREQUAL "run")
    execute_process(COMMAND "${OUTPUT}" RESULT_VARIABLE runStatus OUTPUT_VARIABLE runOutput ERROR_VARIABLE runOutput)
    if(NOT runStatus EQUAL 0)
        message(FATAL_ERROR "ran with ${runStatus}:\n${runOutput}")
    endif()
endif()
