# The same 32-bit Windows build by clang++ (LLVM 14), against the same
# mingw-w64 headers and libraries as the g++ build (mingw-i686.cmake): clang
# compiles, and the win32-threads g++ links, with the runtime and the C++
# library that it links by itself. A program linked by clang's own driver
# ends at its first exception.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET i686-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET i686-w64-mingw32)
set(QUORBIX_MINGW_C_LINKER i686-w64-mingw32-gcc-win32)
set(QUORBIX_MINGW_CXX_LINKER i686-w64-mingw32-g++-win32)

# clang does not find the C++ library's headers in Debian's folder of the
# win32-threads variant by itself; the sysroot keeps the build machine's own
# headers out. (GoogleTest's project enables C too.)
string(APPEND CMAKE_C_FLAGS_INIT " --sysroot=/usr/i686-w64-mingw32")
set(QUORBIX_MINGW_CXX_HEADERS /usr/lib/gcc/i686-w64-mingw32/12-win32/include/c++)
string(APPEND CMAKE_CXX_FLAGS_INIT " --sysroot=/usr/i686-w64-mingw32 -nostdinc++"
    " -isystem ${QUORBIX_MINGW_CXX_HEADERS}"
    " -isystem ${QUORBIX_MINGW_CXX_HEADERS}/i686-w64-mingw32"
    " -isystem ${QUORBIX_MINGW_CXX_HEADERS}/backward")
set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/mingw-clang-link.cmake)

# The mingw linker's binutils strip what it links (llvm-strip 14 cannot read
# the sections of its programs).
find_program(CMAKE_STRIP i686-w64-mingw32-strip)
