# Runs the floors check over the faulty tree beside this file, and fails unless it finds each fault and only those:
# cmake -DFLOORS=<Floors.cmake> -P CheckFloors.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_CURRENT_LIST_DIR}/src -P ${FLOORS}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "The floors check passed a tree with faults:\n${output}")
endif()

set(expected
    "src/data/Tables.cpp: the include \"Tables.h\" is of no floor"
    "src/data/Tables.cpp: the include \"../base/Strings.h\" is of no floor"
    "src/data/Tables.cpp: the include \"engine/../lobby/Lobby.h\" is of no floor"
    "src/data/Tables.cpp: floor 3 includes lobby/Lobby.h, floor 6"
    "src/engine/Window.cpp: floor 1 includes data/Tables.h, floor 3"
    "src/engine/Window.cpp: floor 1 includes online/Services.h, floor 1"
    "6 includes from a higher floor or of none")
foreach(fault ${expected})
    string(FIND "${output}" "${fault}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The floors check missed \"${fault}\":\n${output}")
    endif()
endforeach()
