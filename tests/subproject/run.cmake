# Builds the application in this directory, which adds Tallimo's source tree
# with add_subdirectory(), runs it, and checks that Tallimo behaved as a
# subproject: it built the library and nothing else of its own (no converter,
# tests, benchmarks, translations or manual page), gave its compiler options
# to its own targets only, left the application's build type alone and added
# no install rules. Then builds tests/consumer against the build tree of the
# build running this test (BUILD_DIR), found through its exported targets.
#   cmake -DTALLIMO_SOURCE_DIR=... -DFIXTURE_DIR=... -DCONSUMER_DIR=... -DBUILD_DIR=...
#         -DQT_MAJOR=5|6 -DCXX_COMPILER=... -DWORK_DIR=... -P run.cmake

cmake_minimum_required(VERSION 3.19) # string(JSON)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

if(QT_MAJOR STREQUAL "6")
    set(package Tallimo6)
else()
    set(package Tallimo)
endif()

file(REMOVE_RECURSE ${WORK_DIR})
set(build ${WORK_DIR}/build)
run(${CMAKE_COMMAND} -S ${FIXTURE_DIR} -B ${build} -DTALLIMO_SOURCE_DIR=${TALLIMO_SOURCE_DIR}
    -DTALLIMO_QT_MAJOR=${QT_MAJOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
run(${CMAKE_COMMAND} --build ${build} --parallel 4)
run(${build}/subproject)
if(NOT out STREQUAL "6.21371 miles\n")
    message(FATAL_ERROR "the application with Tallimo as a subproject printed: ${out}")
endif()

# Nothing of Tallimo's was built but the library.
file(GLOB_RECURSE built LIST_DIRECTORIES false RELATIVE ${build} ${build}/tallimo/*)
foreach(file ${built})
    get_filename_component(name ${file} NAME)
    if(name MATCHES "^(tallimo|tallimo-.*|test_.*|fuzz_.*|tallimo\\.1|.*\\.mo)$")
        message(FATAL_ERROR "the subproject built ${file}")
    endif()
endforeach()
foreach(directory tests tools bench docs)
    if(EXISTS ${build}/tallimo/${directory})
        message(FATAL_ERROR "the subproject added its ${directory}/")
    endif()
endforeach()
file(GLOB_RECURSE tests ${build}/CTestTestfile.cmake)
if(tests)
    message(FATAL_ERROR "the subproject added tests: ${tests}")
endif()

# The application's build type is its own (none was given).
file(STRINGS ${build}/CMakeCache.txt build_type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT build_type MATCHES "^CMAKE_BUILD_TYPE:[A-Z]*=$")
    message(FATAL_ERROR "the subproject set the application's build type: ${build_type}")
endif()

# Tallimo's compiler options reach its own sources, not the application's.
file(READ ${build}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(application "")
set(library "")
foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
    string(JSON command GET "${commands}" ${i} command)
    if(file MATCHES "/subproject/main\\.cpp$")
        set(application "${command}")
    elseif(file MATCHES "/src/.*/value\\.cpp$")
        set(library "${command}")
    endif()
endforeach()
if(NOT application OR NOT library)
    message(FATAL_ERROR "compile_commands.json lacks the application's or the library's sources")
endif()
if(application MATCHES "-ffp-contract=off|-Wextra")
    message(FATAL_ERROR "Tallimo's compiler options reached the application: ${application}")
endif()
if(CXX_COMPILER MATCHES "(g|clang)\\+\\+" AND NOT library MATCHES "-ffp-contract=off")
    message(FATAL_ERROR "Tallimo's own sources lost its compiler options: ${library}")
endif()

# No install rules: installing the application installs nothing of Tallimo's.
run(${CMAKE_COMMAND} --install ${build} --prefix ${WORK_DIR}/prefix)
file(GLOB_RECURSE installed ${WORK_DIR}/prefix/*)
if(installed)
    message(FATAL_ERROR "installing the application installed: ${installed}")
endif()

# The build tree as a package: ${package}_DIR names it, no installation needed.
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer -D${package}_DIR=${BUILD_DIR}
    -DTALLIMO_QT_MAJOR=${QT_MAJOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run(${WORK_DIR}/consumer/consumer)
if(NOT out STREQUAL "6.21371 miles\n")
    message(FATAL_ERROR "the consumer of the build tree printed: ${out}")
endif()
message(STATUS "Tallimo works as a subproject and from its build tree")
