# Fails if a file in src/ includes from a floor above its own, or a file that is not named by its path below src/, so
# that no include escapes the check: cmake -DSOURCE=<src folder> -P Floors.cmake
# The floors are those of docs/architecture.md; a folder's longest listed prefix decides its floor.
cmake_minimum_required(VERSION 3.25)

set(floors
    app=7
    lobby=6 roster=6 progression=6 tutorial=6 tools=6 backend/title=6 core/global=6 core/startup=6 match/screens=6
    match=5 combat=5
    backend=4 core/sound=4 core/effects=4 core/atlas=4 core/badges=4
    data=3
    core=2
    engine=1 online=1 server=1 bake=1
    base=0 protocol=0)

# Floors 0 and 1 are libraries, and may include only the libraries they link.
set(links_base base)
set(links_protocol base protocol)
set(links_engine base engine)
set(links_server base protocol server)
set(links_online base protocol engine server online)
set(links_bake base engine bake)

# Sets out_floor and out_top to the floor of a path below src/ and its first folder, or -1 if it is none of ours.
function(floor_of path)
    set(best -1)
    set(best_length 0)
    foreach(entry ${floors})
        string(REPLACE "=" ";" pair ${entry})
        list(GET pair 0 prefix)
        list(GET pair 1 floor)
        string(LENGTH ${prefix} length)
        if((path STREQUAL prefix OR path MATCHES "^${prefix}/") AND length GREATER best_length)
            set(best ${floor})
            set(best_length ${length})
        endif()
    endforeach()
    string(REGEX REPLACE "/.*" "" top ${path})
    set(out_floor ${best} PARENT_SCOPE)
    set(out_top ${top} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.h ${SOURCE}/*.cpp)
set(faults 0)
foreach(file ${files})
    floor_of(${file})
    set(floor ${out_floor})
    set(top ${out_top})
    file(STRINGS ${SOURCE}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" included "${line}")
        floor_of(${included})
        if(out_floor EQUAL -1 OR included MATCHES "(^|/)\\.\\.?/")
            message("src/${file}: the include \"${included}\" is of no floor; name it by its path below src/")
            math(EXPR faults "${faults} + 1")
            continue()
        endif()
        set(allowed TRUE)
        if(out_floor GREATER floor)
            set(allowed FALSE)
        elseif(floor LESS_EQUAL 1 AND DEFINED links_${top} AND NOT out_top IN_LIST links_${top})
            set(allowed FALSE)
        endif()
        if(NOT allowed)
            message("src/${file}: floor ${floor} includes ${included}, floor ${out_floor}")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} includes from a higher floor or of none")
endif()
