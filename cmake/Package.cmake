# Installs the facility and the demonstration operators with the string and
# array layer they need, and the package that find_package(Quorbix CONFIG)
# reads: Quorbix::NamedOperator (header-only, C++11), Quorbix::Operators.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QUORBIX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quorbix)
install(TARGETS NamedOperator operators platform EXPORT QuorbixTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorbix
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT QuorbixTargets NAMESPACE Quorbix:: DESTINATION ${QUORBIX_CMAKE_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QuorbixConfig.cmake.in
    ${PROJECT_BINARY_DIR}/QuorbixConfig.cmake INSTALL_DESTINATION ${QUORBIX_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuorbixConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuorbixConfig.cmake ${PROJECT_BINARY_DIR}/QuorbixConfigVersion.cmake
    DESTINATION ${QUORBIX_CMAKE_DIR})
