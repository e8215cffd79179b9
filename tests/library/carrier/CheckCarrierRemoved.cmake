# Builds contains.cpp with main.cpp at the optimisation FLAGS, once over the
# declared and once over the generic operator, and fails if the program
# still needs operator new: the carrier's allocation was not removed. The
# same program unoptimised must need it, so that the search can find it.
# Called as: cmake -DCOMPILER=... -DNM=... "-DFLAGS=a|b|..." -DINCLUDES=...
#                  -DOUTPUT=... -P CheckCarrierRemoved.cmake
cmake_policy(VERSION 3.25)
string(REPLACE "|" ";" flagList "${FLAGS}")

# program flags... -> whether the linked program's undefined symbols hold
# an operator new (_Znw, _Znwj, _ZnwmSt11align_val_t...)
function(needs_operator_new result program)
    execute_process(
        COMMAND ${COMPILER} -std=c++17 -I${INCLUDES} ${ARGN} -o ${program}
                ${CMAKE_CURRENT_LIST_DIR}/contains.cpp ${CMAKE_CURRENT_LIST_DIR}/main.cpp
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${COMPILER} ${ARGN} failed:\n${output}")
    endif()
    execute_process(COMMAND ${NM} -u ${program} RESULT_VARIABLE status OUTPUT_VARIABLE symbols ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${NM} -u ${program} failed: ${error}")
    endif()
    if(symbols MATCHES "(^|\n| )_Znw")
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

needs_operator_new(unoptimised ${OUTPUT}-O0 -O0)
if(NOT unoptimised)
    message(FATAL_ERROR "the unoptimised program needs no operator new: the check cannot see a carrier")
endif()
set(kept)
foreach(kind declared generic)
    set(define)
    if(kind STREQUAL "generic")
        set(define -DQUORBIX_GENERIC)
    endif()
    needs_operator_new(needed ${OUTPUT}-${kind} ${flagList} ${define})
    if(needed)
        list(APPEND kept ${kind})
    endif()
    message(STATUS "${COMPILER} ${flagList}, ${kind} operator: operator new ${needed}")
endforeach()
if(kept)
    message(FATAL_ERROR "${COMPILER} ${flagList} keeps the carrier's allocation over the ${kept} operator")
endif()
