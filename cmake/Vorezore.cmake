# Every library and unit test is declared through these functions:
#
#   vorezore_library(name SOURCES ... [DEPS internal libs ...] [LIBS external targets ...])
#   vorezore_test(name SOURCES ... [DEPS internal libs ...] [LIBS external targets ...])
#
# A sanitizer is a property of the whole build tree, not of a target: configure a tree with
# -DVOREZORE_SANITIZE=ON and everything in it is built with ASan and UBSan, its tests named
# "asan.*" in CTest's output. A Windows tree's test programs run under Wine, each one CTest
# test named "win.<program>".

set(VOREZORE_WARNINGS -Wall -Wextra -Wpedantic)

if(VOREZORE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every build first checks that no source reaches into a library's folder for a header.
add_custom_target(vorezore_include_rule
                  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P
                          ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
                  COMMENT "Checking that every include names an exported header")

function(vorezore_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LIBS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${VOREZORE_WARNINGS})
    add_dependencies(${name} vorezore_include_rule)
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
  # A library with an include/ folder (each platform room) is found only through it, by the
  # targets that link the library: include/ holds its headers under their full path.
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${name} ${scope} ${CMAKE_CURRENT_SOURCE_DIR}/include)
  endif()
  target_link_libraries(${name} ${scope} ${ARG_DEPS} ${ARG_LIBS})
endfunction()

function(vorezore_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  add_dependencies(${name} vorezore_include_rule)
  target_compile_options(${name} PRIVATE ${VOREZORE_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${ARG_LIBS} GTest::gtest GTest::gmock
                                        GTest::gtest_main)
  # GoogleTest's headers are most of what a test file compiles: read them once per tree.
  if(TARGET vorezore_test_headers)
    target_precompile_headers(${name} REUSE_FROM vorezore_test_headers)
  endif()
  # Under Wine every start of a program costs seconds: a Windows tree runs each test
  # program once, as one CTest test.
  if(WIN32)
    add_custom_command(TARGET ${name} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${name}>/Fonts
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VOREZORE_WINDOWS_FONTS}
                               $<TARGET_FILE_DIR:${name}>/Fonts)
    add_test(NAME win.${name} COMMAND ${name})
    return()
  endif()
  set(prefix "")
  if(VOREZORE_SANITIZE)
    set(prefix "asan.")
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "${prefix}" DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60)
endfunction()

# A libFuzzer target (only with VOREZORE_FUZZ, which builds everything with clang's
# coverage and sanitizer instrumentation):
#   vorezore_fuzzer(name SOURCES ... [DEPS internal libs ...] [LIBS external targets ...])
function(vorezore_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
