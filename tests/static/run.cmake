# Builds the library as a static one (-DBUILD_SHARED_LIBS=OFF) and installs
# it, builds an application on it through the CMake package and through
# pkg-config, moves the installed catalogues out of reach, and runs both:
# each must render German from the catalogues inside the library.
#   cmake -DSOURCE_DIR=<tallimo> -DCONSUMER_DIR=<this directory> -DCXX_COMPILER=...
#         -DWORK_DIR=... -P run.cmake

cmake_minimum_required(VERSION 3.16)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/library -DBUILD_SHARED_LIBS=OFF -DTALLIMO_QT_MAJOR=5
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=${prefix}
    -DTALLIMO_INSTALL=ON -DTALLIMO_BUILD_TESTS=OFF -DTALLIMO_BUILD_TOOLS=OFF -DTALLIMO_BUILD_BENCHMARKS=OFF
    -DTALLIMO_BUILD_DOCS=OFF -DTALLIMO_BUILD_QML=OFF)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/library --parallel 4)
run(${CMAKE_COMMAND} --install ${WORK_DIR}/library)

file(GLOB archive ${prefix}/lib*/libtallimo.a ${prefix}/lib/*/libtallimo.a)
file(GLOB shared ${prefix}/lib*/libtallimo.so* ${prefix}/lib/*/libtallimo.so*)
if(NOT archive OR shared)
    message(FATAL_ERROR "installed no static library, or a shared one: ${archive} ${shared}")
endif()

# Through the CMake package.
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
# Through pkg-config: the archive after the sources, as a static link wants.
file(GLOB pcdir ${prefix}/lib*/pkgconfig ${prefix}/lib/*/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "${pcdir}")
run(pkg-config --cflags --libs tallimo)
string(STRIP "${out}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${CXX_COMPILER} -std=c++17 ${CONSUMER_DIR}/main.cpp ${flags} -o ${WORK_DIR}/pkgconfig-consumer)

# The installed catalogues out of reach.
file(RENAME ${prefix}/share/locale ${WORK_DIR}/locale-moved)
foreach(program ${WORK_DIR}/consumer/static-consumer ${WORK_DIR}/pkgconfig-consumer)
    run(${program})
    if(NOT out STREQUAL "6,21371 Meilen\n")
        message(FATAL_ERROR "${program} printed \"${out}\", not \"6,21371 Meilen\"")
    endif()
endforeach()
