# GoogleTest from the system: the installed package natively, and built from
# Debian's sources for the cross build. Nothing is downloaded.
if(CMAKE_CROSSCOMPILING)
    set(QUORBIX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${QUORBIX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # Not our code: its warnings are not ours to make errors of.
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    target_compile_options(gtest PUBLIC -include ${PROJECT_SOURCE_DIR}/tests/support/GoogleTestNotification.h)
    # mingw g++ 12 stops with an internal error when it optimises GoogleTest's
    # code at link time: the test programs are linked without it, from the
    # machine code that the libraries' objects carry too.
    set_target_properties(gtest gtest_main PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# quorbix_add_test(name source... [LIBRARIES library...] [ENVIRONMENT var=value...]): one test executable
# with the shared main. Natively each test case is a CTest entry of its own,
# and the whole program runs once more under valgrind memcheck (name.valgrind),
# which fails on any memory error and on any definite or indirect leak. Under
# Wine, where every start costs seconds, the executable is one entry per Wine
# prefix (cmake/WineTests.cmake), whose names are in <name>_TESTS. Each test
# keeps the allocations that its source makes, and one that links the
# counting allocator (test_support) links the counted copies of the project's
# libraries (cmake/CountedAllocation.cmake).
function(quorbix_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 TEST "" "" "LIBRARIES;ENVIRONMENT")
    add_executable(${name} ${TEST_UNPARSED_ARGUMENTS})
    if(test_support IN_LIST TEST_LIBRARIES)
        set(libraries ${TEST_LIBRARIES})
        set(TEST_LIBRARIES)
        foreach(library IN LISTS libraries)
            quorbix_counted_copy(${library} counted)
            list(APPEND TEST_LIBRARIES ${counted})
        endforeach()
    endif()
    target_link_libraries(${name} PRIVATE ${TEST_LIBRARIES} GTest::gtest_main quorbix_counted_allocation quorbix_warnings)
    if(CMAKE_CROSSCOMPILING)
        set_target_properties(${name} PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)
        if(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
            target_link_options(${name} PRIVATE -fno-lto)
        endif()
        quorbix_add_wine_test(${name} ${name})
        set_tests_properties(${${name}_TESTS} PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}")
        set(${name}_TESTS ${${name}_TESTS} PARENT_SCOPE)
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}")
        if(QUORBIX_MEMCHECK_COMMAND)
            add_test(NAME ${name}.valgrind
                COMMAND ${QUORBIX_MEMCHECK_COMMAND} --show-leak-kinds=definite,indirect
                        --errors-for-leak-kinds=definite,indirect $<TARGET_FILE:${name}>)
            set_tests_properties(${name}.valgrind PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}" LABELS valgrind)
        endif()
    endif()
endfunction()
