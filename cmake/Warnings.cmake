# Warnings for the project's own code, on an interface target that every
# target links. The project's presets make them errors
# (CMAKE_COMPILE_WARNING_AS_ERROR); a user's own build keeps them warnings. A
# warning that is the point is allowed where it stands, with a pragma.
add_library(quorbix_warnings INTERFACE)
target_compile_options(quorbix_warnings INTERFACE
    -Wall -Wextra -Wpedantic
    -Wconversion -Wsign-conversion -Wfloat-conversion -Wdouble-promotion
    -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast
    -Wcast-align -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)
