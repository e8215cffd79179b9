# The tests replace global operator new, count its calls and fail chosen
# ones. C++ lets a compiler omit the allocation of a new-expression whose
# storage it can do without: clang does so at -O2 for the carriers that refer
# to their operand, g++ 12 with link-time optimisation at -O3 for more of
# them. With tests, the whole build keeps every call, so that the counts are
# those that the source says (clang's elidable calls are its builtins).
if(BUILD_TESTING AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fno-builtin)
elseif(BUILD_TESTING AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-allocation-dce)
endif()
