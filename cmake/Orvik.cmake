# orvik_add_program(<exe name> SOURCES ... [LIBS ...])
#   One program of the suite, written to the programs' folder under its bare lower-case name.
#   Every program made so joins the start-up benchmark (bench/), which measures it until its
#   start-up screen shows (its first window, or the introduction of an exercise program).
function(orvik_add_program name)
    cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${P_SOURCES})
    target_link_libraries(${name} PRIVATE ${P_LIBS} Qt6::Widgets)
    set_property(GLOBAL APPEND PROPERTY ORVIK_PROGRAMS ${name})
endfunction()

# orvik_add_exercise(<program> SOURCES ... LIBS ...)
#   An exercise program in its own folder: its screens and code module as the library
#   orvik_<program> (which tests and benchmarks link), the program from main.cpp, then the folder's
#   tests/ and bench/ where it has them.
function(orvik_add_exercise program)
    cmake_parse_arguments(E "" "" "SOURCES;LIBS" ${ARGN})
    add_library(orvik_${program} STATIC ${E_SOURCES})
    target_include_directories(orvik_${program} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(orvik_${program} PUBLIC ${E_LIBS} Qt6::Widgets)
    orvik_add_program(${program} SOURCES main.cpp LIBS orvik_${program})
    foreach(sub tests bench)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
            add_subdirectory(${sub})
        endif()
    endforeach()
endfunction()

# How long a test may run before CTest stops it, in seconds. Every quick test takes a few seconds
# at most on a loaded machine; this leaves them ample room, and a test that hangs is stopped in
# seconds, not minutes. A test that takes longer gives its own limit (TIMEOUT below), fitted to
# what it takes on a loaded machine with a margin of two to three times.
set(ORVIK_TEST_TIMEOUT 30)

# orvik_add_test(<test name> SOURCES ... [LIBS ...] [SCREENS <W>x<H> ...] [TIMEOUT <seconds>])
#   A Qt Test executable registered with CTest; runs headless (offscreen) from its build folder.
#   With SCREENS it runs once on an offscreen screen of each size (tests named <test name>_<W>x<H>),
#   for the tests of where windows open. TIMEOUT replaces ORVIK_TEST_TIMEOUT for a slow test.
function(orvik_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;SCREENS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT ${ORVIK_TEST_TIMEOUT})
    endif()
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${T_LIBS} orvik_testsupport Qt6::Test Qt6::Widgets)
    if(NOT T_SCREENS)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVIK_PROGRAMS_DIR=${ORVIK_PROGRAMS_DIR}"
            TIMEOUT ${T_TIMEOUT})
        return()
    endif()
    foreach(size IN LISTS T_SCREENS)
        string(REGEX MATCH "^([0-9]+)x([0-9]+)$" matched ${size})
        if(NOT matched)
            message(FATAL_ERROR "orvik_add_test(${name}): screen size ${size} is not <W>x<H>")
        endif()
        set(config ${CMAKE_BINARY_DIR}/tests/screen-${size}.json)
        file(WRITE ${config} "{ \"screens\": [ { \"name\": \"screen\", \"x\": 0, \"y\": 0, "
            "\"width\": ${CMAKE_MATCH_1}, \"height\": ${CMAKE_MATCH_2}, "
            "\"logicalDpiX\": 96, \"logicalDpiY\": 96, \"dpr\": 1 } ] }\n")
        add_test(NAME ${name}_${size} COMMAND ${name})
        set_tests_properties(${name}_${size} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${config};ORVIK_PROGRAMS_DIR=${ORVIK_PROGRAMS_DIR}"
            TIMEOUT ${T_TIMEOUT})
    endforeach()
endfunction()

# The screen sizes the placement tests run on: a large screen and the small ones schools still have.
set(ORVIK_TEST_SCREENS 1920x1200 1024x768 800x600)

# orvik_add_benchmark(<bench_name> SOURCES ... [LIBS ...])
#   A benchmark that prints figures; scripts/bench.sh runs every one of them (build/bench/).
function(orvik_add_benchmark name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE ${B_LIBS} Qt6::Widgets)
endfunction()
