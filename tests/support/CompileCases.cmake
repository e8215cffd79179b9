# Tables of code that must not compile, or must, one call a case: each case
# is written into the build folder as a source whose leading lines say what
# CompileAndCheck.cmake is to expect of it.
#
#   quorbix_compile_family(<family> HEADER <header> KEYWORD <keyword>
#                          TOKEN <token class> CARRIER <carrier template>)
#   quorbix_compile_case(<name> [FAMILY <family>] SOURCE <code>
#                        EXPECT misuse|error|warning|ok
#                        [PATTERN <regex>] [GNU <regex>] [CLANG <regex>]
#                        [FAILS_WITH <regex>])
#
# A family's case starts with the family's #include; in its code and its
# patterns @KEYWORD@, @TOKEN@ and @CARRIER@ stand for the family's names, so
# that what two families share is written once. PATTERN is for every
# compiler, GNU and CLANG for one; ok takes none. A case with FAILS_WITH is
# wrong on purpose, to show that the check fails: its check must fail with a
# message that matches the regex (quorbix_compile_case_test). The case's
# source is appended to the list QUORBIX_COMPILE_CASES.
include_guard(GLOBAL)

function(quorbix_compile_family family)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;KEYWORD;TOKEN;CARRIER" "")
    foreach(part HEADER KEYWORD TOKEN CARRIER)
        if(NOT arg_${part})
            message(FATAL_ERROR "compile family ${family}: no ${part}")
        endif()
        set_property(GLOBAL PROPERTY quorbix_compile_family_${family}_${part} "${arg_${part}}")
    endforeach()
endfunction()

function(quorbix_compile_case name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FAMILY;SOURCE;EXPECT;PATTERN;GNU;CLANG;FAILS_WITH" "")
    if(arg_UNPARSED_ARGUMENTS OR NOT DEFINED arg_SOURCE)
        message(FATAL_ERROR "compile case ${name}: takes [FAMILY f] SOURCE code EXPECT kind [patterns]")
    endif()
    set(patterns "")
    foreach(compiler PATTERN GNU CLANG)
        if(DEFINED arg_${compiler})
            list(APPEND patterns ${compiler})
        endif()
    endforeach()
    if(arg_EXPECT STREQUAL "ok")
        if(patterns)
            message(FATAL_ERROR "compile case ${name}: a case that must compile cleanly takes no pattern")
        endif()
    elseif(arg_EXPECT MATCHES "^(misuse|error|warning)$")
        # A compiler left without a pattern would fail the case's test, never pass it.
        if(NOT patterns)
            message(FATAL_ERROR "compile case ${name}: ${arg_EXPECT} needs a pattern")
        endif()
    else()
        message(FATAL_ERROR "compile case ${name}: EXPECT misuse, error, warning or ok, not '${arg_EXPECT}'")
    endif()

    set(code "${arg_SOURCE}")
    if(arg_FAMILY)
        foreach(part HEADER KEYWORD TOKEN CARRIER)
            get_property(${part} GLOBAL PROPERTY quorbix_compile_family_${arg_FAMILY}_${part})
            if(NOT ${part})
                message(FATAL_ERROR "compile case ${name}: no family ${arg_FAMILY}")
            endif()
        endforeach()
        set(code "#include \"${HEADER}\"\n\n${code}")
    endif()

    set(header "")
    set(PATTERN_for "")
    set(GNU_for " for GNU")
    set(CLANG_for " for Clang")
    if(arg_EXPECT STREQUAL "ok")
        set(header "// expect-ok\n")
    endif()
    foreach(compiler IN LISTS patterns)
        string(APPEND header "// expect-${arg_EXPECT}${${compiler}_for}: ${arg_${compiler}}\n")
    endforeach()
    if(DEFINED arg_FAILS_WITH)
        string(APPEND header "// Wrong on purpose: the check must fail with '${arg_FAILS_WITH}'.\n")
    endif()
    if(NOT arg_FAMILY AND "${header}${code}" MATCHES "@(KEYWORD|TOKEN|CARRIER)@")
        message(FATAL_ERROR "compile case ${name}: names a family's part, but has no FAMILY")
    endif()
    set_property(GLOBAL PROPERTY quorbix_compile_case_${name}_fails_with "${arg_FAILS_WITH}")
    file(RELATIVE_PATH table ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_LIST_FILE})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/cases/${name}.cpp)
    # The family's names, in the expectations as in the code.
    file(CONFIGURE OUTPUT ${source} CONTENT "${header}// Written from the case ${name} of ${table}.\n${code}" @ONLY)
    list(APPEND QUORBIX_COMPILE_CASES ${source})
    set(QUORBIX_COMPILE_CASES "${QUORBIX_COMPILE_CASES}" PARENT_SCOPE)
endfunction()

# Adds the test <test> that checks the case <source> with the COMMAND that
# follows; a case that is wrong on purpose passes only if its check fails
# with the message that the case names.
function(quorbix_compile_case_test test source)
    add_test(NAME ${test} COMMAND ${ARGN})
    get_filename_component(name ${source} NAME_WE)
    get_property(failsWith GLOBAL PROPERTY quorbix_compile_case_${name}_fails_with)
    if(NOT failsWith STREQUAL "")
        set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "CMake Error.*(${failsWith})")
    endif()
endfunction()

# Fails unless every case of the table <file> is a test under each of the
# name prefixes that follow: a case that the tests lost would pass unseen.
# The cases are counted in the table's text, not in what was made of it.
function(quorbix_check_every_case_tested table)
    file(READ ${table} text)
    string(REGEX MATCHALL "\nquorbix_compile_case\\(" rows "\n${text}")
    list(LENGTH rows expected)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(prefix IN LISTS ARGN)
        set(found 0)
        foreach(test IN LISTS tests)
            string(FIND "${test}" "${prefix}" at)
            if(at EQUAL 0)
                math(EXPR found "${found} + 1")
            endif()
        endforeach()
        if(NOT found EQUAL expected)
            message(FATAL_ERROR "${table} has ${expected} cases, but ${found} tests are named ${prefix}*")
        endif()
    endforeach()
endfunction()
