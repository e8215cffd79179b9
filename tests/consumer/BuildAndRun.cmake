# One step of the package test, run from a fresh build folder under WORK:
#   install            configure, build and install SOURCE as a user would
#   find_package       build CONSUMER against that installation and run it
#   add_subdirectory   build CONSUMER with SOURCE as a subdirectory and run it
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

if(STEP STREQUAL "install")
    file(REMOVE_RECURSE ${prefix})
    run(${configure} -S ${SOURCE} -DBUILD_TESTING=OFF)
    run(${CMAKE_COMMAND} --build ${build} --parallel 2)
    run(${CMAKE_COMMAND} --install ${build} --prefix ${prefix})
    file(GLOB_RECURSE tests ${build}/tests/*)
    if(tests)
        message(FATAL_ERROR "BUILD_TESTING=OFF, yet tests were configured: ${tests}")
    endif()
    foreach(installed include/quorbix/operators/NamedOperator.h include/quorbix/platform/String.h)
        if(NOT EXISTS ${prefix}/${installed})
            message(FATAL_ERROR "not installed: ${installed}")
        endif()
    endforeach()
    return()
endif()

if(STEP STREQUAL "find_package")
    run(${configure} -S ${CONSUMER} -DCMAKE_PREFIX_PATH=${prefix})
else()
    run(${configure} -S ${CONSUMER} -DQUORBIX_SOURCE=${SOURCE})
endif()
run(${CMAKE_COMMAND} --build ${build} --parallel 2)
run(${build}/facility_consumer)
run(${build}/operators_consumer)
