# Runs quorbix-report (under its emulator, if any): without arguments it must
# print exactly the expected bytes; with one it must refuse with usage and 2.
# OUTPUT names the file the bytes go to: each test that runs this script needs
# its own, since the tests run side by side in one directory.
execute_process(COMMAND ${TOOL} RESULT_VARIABLE status OUTPUT_FILE ${OUTPUT} ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "quorbix-report exited with ${status}: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE different)
if(different)
    file(READ ${OUTPUT} text)
    message(FATAL_ERROR "quorbix-report printed other bytes than ${EXPECTED}:\n${text}")
endif()

execute_process(COMMAND ${TOOL} --verbose RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 2 OR NOT errors MATCHES "^usage: .*--verbose" OR NOT output STREQUAL "")
    message(FATAL_ERROR "an unknown argument gave ${status}, '${output}', '${errors}'")
endif()
