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

    # The same sources and settings give the same bytes: no link time in the
    # programs' headers.
    add_link_options(LINKER:--no-insert-timestamp)
    # Every Windows program is measured as it ships (the program, its
    # yardstick, the tools), so the whole build is built for size. The level
    # is the optimised configurations' own, in place of their -O2 or -O3.
    if(QUORBIX_WINDOWS_OPTIMISE_SIZE)
        foreach(config RELEASE RELWITHDEBINFO)
            string(REGEX REPLACE "(^| )-O[0-9]( |$)" "\\1-Os\\2" CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
        endforeach()
        add_compile_options("$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>:-ffunction-sections;-fdata-sections>")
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
