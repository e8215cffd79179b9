# One step of the package test, run from a fresh build folder under WORK:
#   install            configure and install SOURCE as the docs' recipe does,
#                      check that the installation holds the facility alone,
#                      and that neither the configure nor a build compiles
#                      anything or looks for any of our dependencies
#   find_package       build CONSUMER against that installation and run it
#   plain              build CONSUMER's sources without CMake, with the flags
#                      that pkg-config reads from the installation, behind
#                      headers of the same names as ours
#   source             the same with SOURCE's include folder as it is, on a
#                      plain -I path
#   add_subdirectory   build CONSUMER with SOURCE as a subdirectory, and
#   fetch_content      with SOURCE's git repository through FetchContent; for
#                      both, check that nothing of ours was compiled and none
#                      of our dependencies looked for
# The CMake builds of CONSUMER go through ctest --build-and-test, which
# configures, builds and runs the consumer.
cmake_policy(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGN}\n${output}")
    endif()
endfunction()

set(build ${WORK}/${STEP})
set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${build})
set(configure ${CMAKE_COMMAND} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release -B ${build})

# Objects compiled in a build folder, and our dependencies in its cache.
function(check_nothing_of_ours folder)
    file(GLOB_RECURSE objects ${folder}/*.o ${folder}/*.obj)
    list(FILTER objects EXCLUDE REGEX "/CMakeFiles/consumer\\.dir/")
    if(objects)
        message(FATAL_ERROR "objects of ours were compiled:\n${objects}")
    endif()
    file(STRINGS ${folder}/CMakeCache.txt lookedFor REGEX "^(GTest|benchmark|QUORBIX_GOOGLETEST)|mingw|wine")
    if(lookedFor)
        message(FATAL_ERROR "our dependencies were looked for:\n${lookedFor}")
    endif()
endfunction()

if(STEP STREQUAL "install")
    file(REMOVE_RECURSE ${prefix})
    run(${configure} -S ${SOURCE} -DQUORBIX_FACILITY_ONLY=ON)
    run(${CMAKE_COMMAND} --install ${build} --prefix ${prefix})
    file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
    list(SORT installed)
    set(expected
        include/quorbix/operators/NamedOperator.h include/quorbix/operators/NamedOperatorMisuse.h
        share/cmake/Quorbix/QuorbixConfig.cmake share/cmake/Quorbix/QuorbixConfigVersion.cmake
        share/cmake/Quorbix/QuorbixTargets.cmake share/pkgconfig/quorbix.pc)
    if(NOT installed STREQUAL expected)
        message(FATAL_ERROR "installed:\n${installed}\nexpected:\n${expected}")
    endif()
    # A user who builds before installing gets nothing compiled either.
    run(${CMAKE_COMMAND} --build ${build} --parallel 2)
    check_nothing_of_ours(${build})
    return()
endif()

if(STEP STREQUAL "plain" OR STEP STREQUAL "source")
    file(MAKE_DIRECTORY ${build})
    if(STEP STREQUAL "plain")
        execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/share/pkgconfig
                                ${PKG_CONFIG} --cflags quorbix
                        OUTPUT_VARIABLE cflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(cflags UNIX_COMMAND "${cflags}")
    else()
        set(cflags -I${SOURCE}/include)
    endif()
    # Headers of a user's that bear the names of ours come first on the path;
    # ours include each other relative to themselves and never take them.
    foreach(decoy NamedOperatorMisuse.h operators/NamedOperatorMisuse.h)
        file(WRITE ${build}/decoys/${decoy} "#error a user's header was taken for the facility's\n")
    endforeach()
    run(${CXX} -std=c++11 -Wall -Wextra -Wpedantic -Werror -I${build}/decoys ${cflags}
        ${CONSUMER}/main.cpp ${CONSUMER}/text.cpp -o ${build}/consumer)
    run(${build}/consumer)
    return()
endif()

if(STEP STREQUAL "find_package")
    set(take -DCMAKE_PREFIX_PATH=${prefix})
elseif(STEP STREQUAL "add_subdirectory")
    set(take -DQUORBIX_SOURCE=${SOURCE})
else()
    execute_process(COMMAND git -C ${SOURCE} rev-parse HEAD OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    set(take -DQUORBIX_GIT=${SOURCE} -DQUORBIX_GIT_TAG=${commit})
endif()
run(${CTEST} --build-and-test ${CONSUMER} ${build} --build-generator ${GENERATOR} --build-noclean
    --build-options -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release ${take}
    --test-command ${build}/consumer)
if(NOT STEP STREQUAL "find_package")
    check_nothing_of_ours(${build})
endif()
