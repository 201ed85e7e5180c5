# Every library and unit test is declared through these two functions, so that the
# sanitizer build of the tests is one option instead of a second copy of each folder.
#
#   vorezore_library(name SOURCES ... [DEPS internal libs ...] [LIBS external targets ...])
#   vorezore_test(name SOURCES ... [DEPS internal libs ...] [LIBS external targets ...])
#
# With VOREZORE_SANITIZED_TESTS each library gets a twin `<name>_asan` and each test a
# twin whose CTest names start with "asan.".

set(VOREZORE_WARNINGS -Wall -Wextra -Wpedantic)
set(VOREZORE_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)

# The build variants, as target name suffixes; "-" stands for the plain one, since a CMake
# list cannot hold a single empty element.
function(_vorezore_variants out)
  set(variants "-")
  if(VOREZORE_SANITIZED_TESTS)
    list(APPEND variants "_asan")
  endif()
  set(${out} "${variants}" PARENT_SCOPE)
endfunction()

function(_vorezore_setup target suffix)
  target_compile_options(${target} PRIVATE ${VOREZORE_WARNINGS})
  if(suffix STREQUAL "_asan")
    target_compile_options(${target} PRIVATE ${VOREZORE_SANITIZER_FLAGS})
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

function(vorezore_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LIBS" ${ARGN})
  set(variants "")
  _vorezore_variants(variants)
  foreach(variant IN LISTS variants)
    string(REPLACE "-" "" suffix "${variant}")
    set(target ${name}${suffix})
    if(ARG_SOURCES)
      add_library(${target} STATIC ${ARG_SOURCES})
      set(scope PUBLIC)
    else()
      add_library(${target} INTERFACE)
      set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/src)
    foreach(dep IN LISTS ARG_DEPS)
      target_link_libraries(${target} ${scope} ${dep}${suffix})
    endforeach()
    target_link_libraries(${target} ${scope} ${ARG_LIBS})
    if(ARG_SOURCES)
      _vorezore_setup(${target} "${suffix}")
    endif()
  endforeach()
endfunction()

function(vorezore_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LIBS" ${ARGN})
  set(variants "")
  _vorezore_variants(variants)
  foreach(variant IN LISTS variants)
    string(REPLACE "-" "" suffix "${variant}")
    set(target ${name}${suffix})
    add_executable(${target} ${ARG_SOURCES})
    _vorezore_setup(${target} "${suffix}")
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    foreach(dep IN LISTS ARG_DEPS)
      target_link_libraries(${target} PRIVATE ${dep}${suffix})
    endforeach()
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    if(suffix STREQUAL "_asan")
      set(prefix "asan.")
    else()
      set(prefix "")
    endif()
    gtest_discover_tests(${target} TEST_PREFIX "${prefix}" DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60)
  endforeach()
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
