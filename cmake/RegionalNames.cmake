# Turns the table of regional meanings (src/registry/regionalnames.tsv) into
# C++ initialisers, one per row, so that the library carries it compiled and
# a wrong identifier fails the build. Re-run whenever the table changes.
function(tallimo_generate_regional_names table output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    # The names are separated by ";", which CMake's lists also use: they
    # stand in for it until the row is written.
    file(READ ${table} content)
    string(REPLACE ";" "<semicolon>" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(rows "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR line STREQUAL "")
            continue()
        endif()
        string(REPLACE "\\" "\\\\" line "${line}")
        string(REPLACE "\"" "\\\"" line "${line}")
        if(NOT line MATCHES "^([^\t]+)\t([^\t]+)\t([A-Za-z0-9]+)\t([^\t]+)$")
            message(FATAL_ERROR "${table}: a row needs four columns separated by tabs: ${line}")
        endif()
        string(REPLACE "<semicolon>" ";" names "${CMAKE_MATCH_2}")
        string(APPEND rows "    {\"${CMAKE_MATCH_1}\", \"${names}\", ${CMAKE_MATCH_3}, \"${CMAKE_MATCH_4}\"},\n")
    endforeach()
    # Written through a copy that replaces the output only where it differs,
    # so that a reconfiguration rebuilds nothing the table did not change.
    file(WRITE ${output}.new "// Generated from regionalnames.tsv by cmake/RegionalNames.cmake; do not edit.\n${rows}")
    configure_file(${output}.new ${output} COPYONLY)
endfunction()
