# The program that the tests drive is the program that ships: the same
# sources built once more without tests, in a build folder of its own (kept,
# so that a later run rebuilds only what changed), must give the same bytes,
# stripped as the program ships (the debugging information names the build
# folder). strip writes the time it runs into the program's header unless
# SOURCE_DATE_EPOCH names one: 0, as the link leaves it, or two strips a second
# apart would differ. -DSOURCE=project -DBUILD=folder -DPROGRAM=QuorbixTest.exe
# -DSTRIP=strip -DGENERATOR=name
# "-DSETTINGS=NAME=value|..." (the cache settings that make the build)
string(REPLACE "|" ";" settings "${SETTINGS}")
list(TRANSFORM settings PREPEND -D)
execute_process(COMMAND ${CMAKE_COMMAND} -G ${GENERATOR} -S ${SOURCE} -B ${BUILD} ${settings} -DBUILD_TESTING=OFF
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the build without tests did not configure:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target QuorbixTest --parallel 2
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the build without tests did not build:\n${output}")
endif()
set(ENV{SOURCE_DATE_EPOCH} 0)
get_filename_component(name ${PROGRAM} NAME)
set(tested ${BUILD}/stripped-tested-${name})
set(untested ${BUILD}/stripped-${name})
foreach(pair "${PROGRAM}>${tested}" "${BUILD}/app/${name}>${untested}")
    string(REPLACE ">" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    execute_process(COMMAND ${STRIP} -o ${to} ${from} RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${STRIP} failed on ${from}: ${errors}")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${tested} ${untested} RESULT_VARIABLE different)
if(different)
    execute_process(COMMAND cmp ${tested} ${untested} OUTPUT_VARIABLE where ERROR_VARIABLE where)
    message(FATAL_ERROR "${PROGRAM} differs from ${BUILD}/app/${name}, built without tests: ${where}")
endif()
message(STATUS "${name}: the same bytes as built without tests")
