# Executables of the clang build are linked by the mingw gcc and g++ drivers
# (mingw-i686-clang.cmake), without the compile flags, which are clang's.
# Read once for each language.
foreach(language C CXX)
    if(NOT CMAKE_${language}_LINK_EXECUTABLE)
        continue()
    endif()
    string(REPLACE "<CMAKE_${language}_COMPILER> <FLAGS>" "${QUORBIX_MINGW_${language}_LINKER}"
        CMAKE_${language}_LINK_EXECUTABLE "${CMAKE_${language}_LINK_EXECUTABLE}")
    string(FIND "${CMAKE_${language}_LINK_EXECUTABLE}" "${QUORBIX_MINGW_${language}_LINKER} " linkerAt)
    if(linkerAt EQUAL -1)
        message(FATAL_ERROR "the ${language} link rule is not the one expected: ${CMAKE_${language}_LINK_EXECUTABLE}")
    endif()
endforeach()
