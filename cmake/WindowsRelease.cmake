# The Windows programs carry their whole runtime (-static), so most of their
# size is library code. Each saving is an option, on by default, so that
# scripts/measure.sh can build the program without each in turn.
if(WIN32)
    option(QUORBIX_WINDOWS_OPTIMISE_SIZE
        "Optimised Windows builds are made for size, and the linker drops unreached sections" ON)
    option(QUORBIX_WINDOWS_OWN_TERMINATE_HANDLER
        "The programs' own terminate handler instead of the C++ library's, which demangles type names" ON)
    option(QUORBIX_WINDOWS_LINK_TIME_OPTIMISATION
        "Optimised Windows builds by g++ are optimised at link time too" ON)

    if(QUORBIX_WINDOWS_OPTIMISE_SIZE)
        add_compile_options("$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>:-Os;-ffunction-sections;-fdata-sections>")
        add_link_options("$<$<NOT:$<CONFIG:Debug>>:LINKER:--gc-sections>")
    endif()
    # g++ only: clang's link-time objects would need an LLVM linker plugin
    # that the mingw linker has not. The objects carry machine code too, for
    # the test programs, which are linked without (cmake/GoogleTest.cmake).
    if(QUORBIX_WINDOWS_LINK_TIME_OPTIMISATION AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
       AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
        add_compile_options(-ffat-lto-objects)
    endif()
endif()
