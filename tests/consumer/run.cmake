# Installs the build into a scratch prefix, then builds and runs an outside
# application against it twice: through find_package(Tallimo) and through
# pkg-config; then builds the example applications (EXAMPLES_DIR) against it
# and runs them. Also checks that the library exports only namespace Tallimo
# and that the manual page is installed.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DEXAMPLES_DIR=... -DWORK_DIR=... -P run.cmake

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(header converter.h unit.h unitcategory.h value.h identifiers.h tallimo_export.h)
    if(NOT EXISTS ${prefix}/include/tallimo/${header})
        message(FATAL_ERROR "not installed: include/tallimo/${header}")
    endif()
endforeach()
if(EXISTS ${BUILD_DIR}/bin/tallimo AND NOT EXISTS ${prefix}/share/man/man1/tallimo.1)
    message(FATAL_ERROR "not installed: share/man/man1/tallimo.1")
endif()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/consumer)
if(NOT out STREQUAL "6.21371 miles\n")
    message(FATAL_ERROR "find_package consumer printed: ${out}")
endif()

file(GLOB pcdirs ${prefix}/lib*/pkgconfig ${prefix}/lib/*/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "${pcdirs}")
run(pkg-config --cflags --libs tallimo)
string(STRIP "${out}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(c++ -std=c++17 -fPIC ${SOURCE_DIR}/main.cpp -o ${WORK_DIR}/pc-consumer ${flags})
file(GLOB libdirs ${prefix}/lib*/libtallimo.so ${prefix}/lib/*/libtallimo.so)
list(GET libdirs 0 lib)
get_filename_component(libdir ${lib} DIRECTORY)
set(ENV{LD_LIBRARY_PATH} ${libdir})
run(${WORK_DIR}/pc-consumer)
if(NOT out STREQUAL "6.21371 miles\n")
    message(FATAL_ERROR "pkg-config consumer printed: ${out}")
endif()

# The examples, built against the installed package and run.
if(EXAMPLES_DIR)
    run(${CMAKE_COMMAND} -S ${EXAMPLES_DIR} -B ${WORK_DIR}/examples -DCMAKE_PREFIX_PATH=${prefix})
    run(${CMAKE_COMMAND} --build ${WORK_DIR}/examples)
    run(${WORK_DIR}/examples/convert "10 km" mi)
    if(NOT out STREQUAL "10 km = 6.21371 miles (6.21371 mi)\n")
        message(FATAL_ERROR "example convert printed: ${out}")
    endif()
    execute_process(COMMAND ${WORK_DIR}/examples/convert "10 kilometr" mi
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 1 OR NOT err MATCHES "did you mean \"kilometer\"")
        message(FATAL_ERROR "example convert of a misspelt unit: status ${status}\n${out}\n${err}")
    endif()
    # The asynchronous refresh, with a data directory of its own and no downloads.
    set(ENV{XDG_DATA_HOME} ${WORK_DIR}/data)
    set(ENV{ORVEL5TALLIMO_NO_DOWNLOAD} 1)
    run(${WORK_DIR}/examples/refresh 100 DEM EUR)
    set(expected "100 marks = 51.1292 euros (fixed rate)\n")
    if(NOT out STREQUAL "${expected}exchange rates not updated: downloads are switched off\n${expected}")
        message(FATAL_ERROR "example refresh printed: ${out}")
    endif()
endif()

# Exported symbols: the public classes of namespace Tallimo, nothing else.
run(nm -D --defined-only --demangle ${lib})
string(REPLACE "\n" ";" symbols "${out}")
foreach(line ${symbols})
    if(line MATCHES "^[0-9a-f]+ [A-Za-z] (.*)$")
        set(name "${CMAKE_MATCH_1}")
        if(NOT name MATCHES "Tallimo::(Converter|UnitCategory|Unit|Value|Currency)[:( ]|^(typeinfo|typeinfo name|vtable) for Tallimo::(Unit|UnitCategory|Converter|Value|Currency)$")
            message(FATAL_ERROR "unexpected exported symbol: ${name}")
        endif()
    endif()
endforeach()
message(STATUS "installed package works")
