# The facility's headers as users include them, <quorbix/operators/...>: a
# folder in the build tree that holds links to those two headers and nothing
# else, so that a project that takes this one as a subproject sees none of
# our other headers. The project's own code includes every header by its
# folder from the source root ("operators/NamedOperator.h").
set(QUORBIX_FACILITY_HEADERS operators/NamedOperator.h operators/NamedOperatorMisuse.h)
set(QUORBIX_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)
# An earlier build linked the whole source tree here.
if(IS_SYMLINK ${QUORBIX_INCLUDE_ROOT}/quorbix)
    file(REMOVE ${QUORBIX_INCLUDE_ROOT}/quorbix)
endif()
foreach(header IN LISTS QUORBIX_FACILITY_HEADERS)
    get_filename_component(folder ${QUORBIX_INCLUDE_ROOT}/quorbix/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    if(NOT EXISTS ${QUORBIX_INCLUDE_ROOT}/quorbix/${header})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${QUORBIX_INCLUDE_ROOT}/quorbix/${header} SYMBOLIC)
    endif()
endforeach()
