# orvik_add_program(<exe name> SOURCES ... [LIBS ...])
#   One program of the suite, written to the programs' folder under its bare lower-case name.
function(orvik_add_program name)
    cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${P_SOURCES})
    target_link_libraries(${name} PRIVATE ${P_LIBS} Qt6::Widgets)
endfunction()

# orvik_add_test(<test name> SOURCES ... [LIBS ...])
#   A Qt Test executable registered with CTest; runs headless (offscreen) from its build folder.
function(orvik_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${T_LIBS} orvik_testsupport Qt6::Test Qt6::Widgets)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVIK_PROGRAMS_DIR=${ORVIK_PROGRAMS_DIR}"
        TIMEOUT 600)
endfunction()

# orvik_add_benchmark(<bench_name> SOURCES ... [LIBS ...])
#   A benchmark that prints figures; scripts/bench.sh runs every one of them (build/bench/).
function(orvik_add_benchmark name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE ${B_LIBS} Qt6::Widgets)
endfunction()
