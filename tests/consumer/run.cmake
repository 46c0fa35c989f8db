# Installs the build into a scratch prefix, then builds and runs an outside
# application against it twice: through find_package and through a plain
# compiler command with pkg-config; then builds the example applications
# (EXAMPLES_DIR) against it and runs them, and runs the installed converter
# without any library path set, also from a staged install under the build's
# own prefix. Also checks that the library exports only namespace Tallimo and
# that the manual page is installed.
#
# With OTHER_BUILD_DIR (a build against the other Qt major), that build is
# installed into the same prefix first: the two may share only the
# translation catalogues (which must stay as they were) and the converter
# with its manual page, and every check runs for both packages.
#   cmake -DBUILD_DIR=... [-DOTHER_BUILD_DIR=...] -DINSTALL_PREFIX=... -DSOURCE_DIR=... -DEXAMPLES_DIR=...
#         -DWORK_DIR=... -P run.cmake

cmake_minimum_required(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/../../include/headers.cmake)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

# The names a build installs, from the Qt major in its cache.
function(installed_names build)
    file(STRINGS ${build}/CMakeCache.txt major REGEX "^TALLIMO_QT_MAJOR:")
    string(REGEX REPLACE "^[^=]*=" "" major "${major}")
    if(major STREQUAL "6")
        set(library tallimo-qt6)
        set(include_dir include/tallimo-qt6)
    else()
        set(library tallimo)
        set(include_dir include)
    endif()
    set(major ${major} PARENT_SCOPE)
    set(library ${library} PARENT_SCOPE)
    set(include_dir ${include_dir} PARENT_SCOPE)
endfunction()

# `text` as a regular expression that matches it literally.
function(literal text)
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" text "${text}")
    set(literal "${text}" PARENT_SCOPE)
endfunction()

# Runs the installed converter with no library path, and checks that it
# loaded the library installed beside it.
function(check_converter bin libdir)
    run(${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${bin}/tallimo 10 km mi)
    if(NOT out STREQUAL "6.21371 miles\n")
        message(FATAL_ERROR "installed converter ${bin}/tallimo printed: ${out}")
    endif()
    run(${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ldd ${bin}/tallimo)
    string(REGEX MATCH "libtallimo[-a-z0-9]*\\.so\\.[0-9]+ => ([^ \t\n]+)" loaded "${out}")
    get_filename_component(loaded "${CMAKE_MATCH_1}" DIRECTORY)
    get_filename_component(loaded "${loaded}" REALPATH)
    get_filename_component(expected "${libdir}" REALPATH)
    if(NOT loaded STREQUAL expected)
        message(FATAL_ERROR "installed converter ${bin}/tallimo does not load the library in ${libdir}:\n${out}")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(builds ${OTHER_BUILD_DIR} ${BUILD_DIR})

set(installed "")
foreach(build ${builds})
    foreach(file ${installed})
        file(SHA256 ${file} hash_${file})
    endforeach()
    run(${CMAKE_COMMAND} --install ${build} --prefix ${prefix})
    file(STRINGS ${build}/install_manifest.txt files)
    foreach(file ${files})
        if(NOT file IN_LIST installed)
            continue()
        endif()
        if(file MATCHES "/LC_MESSAGES/tallimo5\\.mo$")
            file(SHA256 ${file} hash)
            if(NOT hash STREQUAL hash_${file})
                message(FATAL_ERROR "the builds install different catalogues as ${file}")
            endif()
        elseif(NOT file MATCHES "/bin/tallimo$|/man1/tallimo\\.1$")
            message(FATAL_ERROR "both builds install ${file}")
        endif()
    endforeach()
    list(APPEND installed ${files})
endforeach()

file(GLOB pcdirs ${prefix}/lib*/pkgconfig ${prefix}/lib/*/pkgconfig)
foreach(build ${builds})
    installed_names(${build})
    set(work ${WORK_DIR}/qt${major})
    message(STATUS "Qt ${major}: lib${library}.so, ${include_dir}/tallimo/")

    foreach(header ${TALLIMO_PUBLIC_HEADER_NAMES} tallimo_export.h)
        if(NOT EXISTS ${prefix}/${include_dir}/tallimo/${header})
            message(FATAL_ERROR "not installed: ${include_dir}/tallimo/${header}")
        endif()
    endforeach()
    if(EXISTS ${build}/bin/tallimo AND NOT EXISTS ${prefix}/share/man/man1/tallimo.1)
        message(FATAL_ERROR "not installed: share/man/man1/tallimo.1")
    endif()

    run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${work}/build -DCMAKE_PREFIX_PATH=${prefix}
        -DTALLIMO_QT_MAJOR=${major})
    run(${CMAKE_COMMAND} --build ${work}/build)
    run(${work}/build/consumer)
    if(NOT out STREQUAL "6.21371 miles\n")
        message(FATAL_ERROR "find_package consumer printed: ${out}")
    endif()

    # The compiler command of someone who has only pkg-config: no flags of
    # their own, and the libraries before or after the source.
    set(ENV{PKG_CONFIG_PATH} "${pcdirs}")
    run(pkg-config --cflags --libs ${library})
    string(STRIP "${out}" flags)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    run(g++ ${SOURCE_DIR}/main.cpp ${flags} -o ${work}/pc-consumer)
    run(g++ ${flags} ${SOURCE_DIR}/main.cpp -o ${work}/pc-consumer)
    file(GLOB libs ${prefix}/lib*/lib${library}.so ${prefix}/lib/*/lib${library}.so)
    list(GET libs 0 lib)
    get_filename_component(libdir ${lib} DIRECTORY)
    run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${work}/pc-consumer)
    if(NOT out STREQUAL "6.21371 miles\n")
        message(FATAL_ERROR "pkg-config consumer printed: ${out}")
    endif()
    run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ldd ${work}/pc-consumer)
    literal("${libdir}/")
    if(NOT out MATCHES "lib${library}\\.so\\.[0-9]+ => ${literal}" OR NOT out MATCHES "libQt${major}Core")
        message(FATAL_ERROR "pkg-config consumer is not linked to lib${library} and Qt ${major}:\n${out}")
    endif()

    # The examples, built against the installed package and run.
    if(EXAMPLES_DIR)
        run(${CMAKE_COMMAND} -S ${EXAMPLES_DIR} -B ${work}/examples -DCMAKE_PREFIX_PATH=${prefix}
            -DTALLIMO_QT_MAJOR=${major})
        run(${CMAKE_COMMAND} --build ${work}/examples)
        run(${work}/examples/convert "10 km" mi)
        if(NOT out STREQUAL "10 km = 6.21371 miles (6.21371 mi)\n")
            message(FATAL_ERROR "example convert printed: ${out}")
        endif()
        execute_process(COMMAND ${work}/examples/convert "10 kilometr" mi
                        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(NOT status EQUAL 1 OR NOT err MATCHES "did you mean \"kilometer\"")
            message(FATAL_ERROR "example convert of a misspelt unit: status ${status}\n${out}\n${err}")
        endif()
        # The asynchronous refresh, with a data directory of its own and no downloads.
        set(ENV{XDG_DATA_HOME} ${work}/data)
        set(ENV{ORVEL5TALLIMO_NO_DOWNLOAD} 1)
        run(${work}/examples/refresh 100 DEM EUR)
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
            if(NOT name MATCHES "Tallimo::(Converter|Conversion|Dimension|UnitCategory|Unit|Value|Currency)[:( ]|^Tallimo::(qHash|operator<<)\\(|^(typeinfo|typeinfo name|vtable) for Tallimo::(Unit|UnitCategory|Converter|Value|Currency)$")
                message(FATAL_ERROR "unexpected exported symbol: ${name}")
            endif()
        endif()
    endforeach()
endforeach()

# The converter, installed under the scratch prefix and, staged, under the
# prefix the build was configured for (/usr/local unless set): either way it
# finds the library through its relative run path.
if(EXISTS ${BUILD_DIR}/bin/tallimo)
    check_converter(${prefix}/bin ${libdir})
    set(staged ${WORK_DIR}/staged)
    run(${CMAKE_COMMAND} -E env DESTDIR=${staged} ${CMAKE_COMMAND} --install ${BUILD_DIR})
    file(GLOB staged_libs ${staged}${INSTALL_PREFIX}/lib*/lib${library}.so
                          ${staged}${INSTALL_PREFIX}/lib/*/lib${library}.so)
    list(GET staged_libs 0 staged_lib)
    get_filename_component(staged_libdir ${staged_lib} DIRECTORY)
    check_converter(${staged}${INSTALL_PREFIX}/bin ${staged_libdir})
endif()
message(STATUS "installed package works")
