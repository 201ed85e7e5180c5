# Run at every build (cmake -P). The source root is on every include path, so the compiler
# alone would let any file include any header. Two rules close that:
# - a quoted include names a header only by the path its library exports: reaching into a
#   library's folder ("platform/ui/include/...", "../...") gets around the rule that a target
#   includes only what it links (which holds the platform's rooms apart);
# - the arrows between the folders of src/ run one way, as below.
cmake_minimum_required(VERSION 3.25)
set(uses_common common)
set(uses_assets assets common)
set(uses_core core assets common)
set(uses_scores scores common)
set(uses_platform platform assets common)
set(uses_screens screens platform core scores assets common embedded)

file(GLOB_RECURSE sources LIST_DIRECTORIES false
     ${ROOT}/src/*.cpp ${ROOT}/src/*.hpp ${ROOT}/tests/*.cpp ${ROOT}/tests/*.hpp
     ${ROOT}/bench/*.cpp ${ROOT}/bench/*.hpp ${ROOT}/fuzz/*.cpp ${ROOT}/fuzz/*.hpp
     ${ROOT}/tools/*.cpp ${ROOT}/tools/*.hpp)
set(found "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH name ${ROOT} ${source})
  set(allowed "")
  if(name MATCHES "^src/([a-z]+)/")
    set(allowed ${uses_${CMAKE_MATCH_1}})
  endif()
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "\"([^\"]*/)?(include|\\.\\.)/")
      string(APPEND found "\n  ${name}: ${line} (reaches into a library's folder)")
    elseif(allowed AND line MATCHES "\"([a-z_]+)/" AND NOT CMAKE_MATCH_1 IN_LIST allowed)
      string(APPEND found "\n  ${name}: ${line} (src/ folders it may use: ${allowed})")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Include a library's header by the path it exports, from a library "
                      "this one may use:${found}")
endif()
