# Tests that run Windows programs under Wine run once in each Wine prefix of
# QUORBIX_WINE_PREFIXES (scripts/wine-env.sh): NAME.win32 in the 32-bit
# prefix, NAME.win64 in the 64-bit one that reports Windows 10, where the
# 32-bit programs run under WoW64 as on most users' Windows.
set(QUORBIX_WINE_PREFIXES win32 win64 CACHE STRING "The Wine prefixes that the Windows tests run in")

# quorbix_add_wine_test(name command...): the test once per prefix, each in a
# working folder of its own (the two may run at once); natively the test as it
# is. The tests' names are in <name>_TESTS.
function(quorbix_add_wine_test name)
    # Read so that an argument that holds a list stays one argument.
    cmake_parse_arguments(PARSE_ARGV 1 WINE "" "" "")
    if(NOT CMAKE_CROSSCOMPILING)
        add_test(NAME ${name} COMMAND ${WINE_UNPARSED_ARGUMENTS})
        set(${name}_TESTS ${name} PARENT_SCOPE)
        return()
    endif()
    set(tests)
    foreach(prefix IN LISTS QUORBIX_WINE_PREFIXES)
        file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${prefix})
        add_test(NAME ${name}.${prefix} COMMAND ${WINE_UNPARSED_ARGUMENTS} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${prefix})
        set_tests_properties(${name}.${prefix} PROPERTIES
            ENVIRONMENT_MODIFICATION QUORBIX_WINE=set:${prefix} LABELS wine-${prefix})
        list(APPEND tests ${name}.${prefix})
    endforeach()
    set(${name}_TESTS ${tests} PARENT_SCOPE)
endfunction()
