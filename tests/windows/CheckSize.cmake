# The program, stripped as it ships, must not pass its bound in bytes.
# -DSTRIP=strip -DPROGRAM=QuorbixTest.exe -DLIMIT=bytes
get_filename_component(name ${PROGRAM} NAME)
set(stripped ${CMAKE_CURRENT_BINARY_DIR}/stripped-${name})
execute_process(COMMAND ${STRIP} -o ${stripped} ${PROGRAM} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${STRIP} failed on ${PROGRAM}: ${errors}")
endif()
file(SIZE ${stripped} bytes)
if(bytes GREATER LIMIT)
    message(FATAL_ERROR "${name}, stripped: ${bytes} bytes, more than ${LIMIT}")
endif()
message(STATUS "${name}, stripped: ${bytes} bytes (at most ${LIMIT})")
