# valgrind memcheck for the native test programs (QUORBIX_MEMCHECK, on in the
# presets), with the suppressions of tests/support/valgrind.supp. The tests'
# counting allocator stays in place of valgrind's own (it fails chosen
# allocations and counts them).
if(BUILD_TESTING AND QUORBIX_MEMCHECK AND NOT CMAKE_CROSSCOMPILING AND NOT QUORBIX_SANITIZE)
    find_program(QUORBIX_VALGRIND valgrind REQUIRED)
    set(QUORBIX_MEMCHECK_COMMAND ${QUORBIX_VALGRIND} --tool=memcheck --quiet --error-exitcode=99 --leak-check=full
        --track-origins=yes --suppressions=${PROJECT_SOURCE_DIR}/tests/support/valgrind.supp
        --soname-synonyms=somalloc=nouserintercepts)
    # valgrind 3.19 cannot read the DWARF 5 that clang 14 writes by default.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options(-fdebug-default-version=4)
    endif()
endif()
