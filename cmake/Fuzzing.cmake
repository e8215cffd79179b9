# libFuzzer for the fuzz targets under fuzz/: the whole build gets coverage
# instrumentation, beside the sanitizers (cmake/Sanitizers.cmake); only the
# targets link libFuzzer's own main.
if(QUORBIX_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "QUORBIX_FUZZ needs clang++ for libFuzzer; use the fuzz preset")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
