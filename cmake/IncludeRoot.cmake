# Every header is included by its folder from the project's root
# ("platform/String.h"); users may also write the installed form
# (<quorbix/platform/String.h>), which a link in the build folder serves for
# builds that take the project with add_subdirectory.
set(QUORBIX_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)
if(NOT EXISTS ${QUORBIX_INCLUDE_ROOT}/quorbix)
    file(MAKE_DIRECTORY ${QUORBIX_INCLUDE_ROOT})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR} ${QUORBIX_INCLUDE_ROOT}/quorbix SYMBOLIC)
endif()
