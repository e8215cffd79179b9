# Installs the facility alone: its two headers under include/quorbix, the
# CMake package that find_package(Quorbix CONFIG) reads, with its one target
# Quorbix::NamedOperator, and quorbix.pc for builds without CMake. Nothing is
# compiled, so the package fits every architecture.
include(CMakePackageConfigHelpers)

set(QUORBIX_CMAKE_DIR ${CMAKE_INSTALL_DATADIR}/cmake/Quorbix)
install(TARGETS NamedOperator EXPORT QuorbixTargets)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/quorbix DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT QuorbixTargets NAMESPACE Quorbix:: DESTINATION ${QUORBIX_CMAKE_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QuorbixConfig.cmake.in
    ${PROJECT_BINARY_DIR}/QuorbixConfig.cmake INSTALL_DESTINATION ${QUORBIX_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuorbixConfigVersion.cmake
    COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${PROJECT_BINARY_DIR}/QuorbixConfig.cmake ${PROJECT_BINARY_DIR}/QuorbixConfigVersion.cmake
    DESTINATION ${QUORBIX_CMAKE_DIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/quorbix.pc.in ${PROJECT_BINARY_DIR}/quorbix.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quorbix.pc DESTINATION ${CMAKE_INSTALL_DATADIR}/pkgconfig)
