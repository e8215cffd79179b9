# Runs the terminate program once per case: it must end as abort does (exit
# code 3) after saying on standard error what escaped, in plain words.
#   argument  expected on standard error
set(cases
    "what|terminate called after throwing an exception: escaped from main"
    "other|terminate called after throwing an exception not derived from std::exception")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 argument)
    list(GET fields 1 expected)
    execute_process(COMMAND ${PROGRAM} ${argument} RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
    string(FIND "${errors}" "${expected}\n" found)
    if(NOT status EQUAL 3 OR found EQUAL -1)
        message(FATAL_ERROR "'${argument}': exit code ${status}, standard error '${errors}'")
    endif()
endforeach()
