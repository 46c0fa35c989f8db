# Checks that the library's sources depend one way: every #include "..."
# under src/ is rooted at src/ (no "../") and names a file of the includer's
# own layer or of a layer before it: core < catalogue < currency < registry
# < qml (the QML module, which builds on the public headers alone).
# Includes of names without a folder (a moc file) are not checked.
#   cmake -DSOURCE_DIR=<src> -P check_layers.cmake

cmake_minimum_required(VERSION 3.16)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<src> -P check_layers.cmake")
endif()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(layers core catalogue currency registry qml)

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT files)
set(problems "")
foreach(file ${files})
    string(REGEX MATCH "^[^/]+" layer "${file}")
    list(FIND layers "${layer}" rank)
    if(rank LESS 0)
        list(APPEND problems "${file}: not in a layer folder (${layers})")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
        if(included MATCHES "(^|/)\\.\\./")
            list(APPEND problems "${file}: includes \"${included}\" through ../ (includes are rooted at src/)")
            continue()
        endif()
        if(NOT included MATCHES "/")
            continue()
        endif()
        string(REGEX MATCH "^[^/]+" target "${included}")
        list(FIND layers "${target}" target_rank)
        if(target_rank LESS 0)
            list(APPEND problems "${file}: includes \"${included}\", which is in no layer")
        elseif(target_rank GREATER rank)
            list(APPEND problems "${file}: ${layer} includes \"${included}\" of the higher layer ${target}")
        elseif(NOT EXISTS ${SOURCE_DIR}/${included})
            list(APPEND problems "${file}: includes \"${included}\", which does not exist")
        endif()
    endforeach()
endforeach()

if(problems)
    string(REPLACE ";" "\n  " text "${problems}")
    message(FATAL_ERROR "layering broken:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "layers one way: ${count} files of ${layers}")
