# The tests replace global operator new, count its calls and fail chosen
# ones. C++ lets a compiler omit the allocation of a new-expression whose
# storage it can do without: clang does so at -O2 for the carriers that refer
# to their operand, g++ 12 with link-time optimisation at -O3 for more of
# them. The code that the tests count keeps every call, so that the counts
# are those that the source says (clang's elidable calls are its builtins);
# the program that ships is compiled without these options, and the tests
# count copies of its libraries (quorbix_counted_copy).
add_library(quorbix_counted_allocation INTERFACE)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(quorbix_counted_allocation INTERFACE -fno-builtin)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(quorbix_counted_allocation INTERFACE -fno-allocation-dce)
endif()

# quorbix_counted_copy(library result): <library>_counted, the project's
# static library compiled once more with quorbix_counted_allocation and
# linked with the counted copies of the project's libraries that it links;
# its name in result. Anything else (an imported or interface library, a
# system library, a target from outside the project) is the name as it was.
function(quorbix_counted_copy library result)
    set(${result} ${library} PARENT_SCOPE)
    if(NOT TARGET ${library})
        return()
    endif()
    get_target_property(type ${library} TYPE)
    get_target_property(imported ${library} IMPORTED)
    get_target_property(folder ${library} SOURCE_DIR)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${folder}" inProject)
    if(NOT type STREQUAL "STATIC_LIBRARY" OR imported OR NOT inProject OR library MATCHES "_counted$"
       OR library STREQUAL "test_support")
        return()
    endif()
    set(${result} ${library}_counted PARENT_SCOPE)
    if(TARGET ${library}_counted)
        return()
    endif()

    get_target_property(sources ${library} SOURCES)
    list(TRANSFORM sources PREPEND ${folder}/ REGEX "^[^/$]")
    add_library(${library}_counted STATIC EXCLUDE_FROM_ALL ${sources})
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES
                     INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS
                     INTERFACE_COMPILE_FEATURES INTERFACE_LINK_OPTIONS)
        get_target_property(value ${library} ${property})
        if(value)
            set_property(TARGET ${library}_counted PROPERTY ${property} "${value}")
        endif()
    endforeach()
    # The headers' folders that file sets give, which the properties above
    # do not hold.
    get_target_property(headerSets ${library} INTERFACE_HEADER_SETS)
    foreach(set IN LISTS headerSets)
        if(set STREQUAL "HEADERS")
            get_target_property(folders ${library} HEADER_DIRS)
        else()
            get_target_property(folders ${library} HEADER_DIRS_${set})
        endif()
        target_include_directories(${library}_counted PUBLIC ${folders})
    endforeach()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(items ${library} ${property})
        if(NOT items)
            continue()
        endif()
        set(counted)
        foreach(item IN LISTS items)
            if(item MATCHES "^(\\$<LINK_ONLY:)?([A-Za-z0-9_:]+)(>?)$")
                quorbix_counted_copy(${CMAKE_MATCH_2} name)
                set(item "${CMAKE_MATCH_1}${name}${CMAKE_MATCH_3}")
            endif()
            list(APPEND counted "${item}")
        endforeach()
        set_property(TARGET ${library}_counted PROPERTY ${property} "${counted}")
    endforeach()
    target_link_libraries(${library}_counted PUBLIC quorbix_counted_allocation)
endfunction()
