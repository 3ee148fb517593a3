# How a folder becomes a library or a program. Sources are found, not listed: adding a file needs no change here.

add_library(common INTERFACE)
target_include_directories(common INTERFACE "${PROJECT_SOURCE_DIR}")
target_link_libraries(common INTERFACE Boost::headers fmt::fmt glm::glm Threads::Threads)

# System headers only, so that no change of ours rebuilds the precompiled header.
set(SYSTEM_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector>
    <boost/describe.hpp> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

function(add_precompiled_header name)
  cmake_parse_arguments(arg "" "" "HEADERS;USES" ${ARGN})
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
  target_link_libraries(${name} PRIVATE common ${arg_USES})
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

add_precompiled_header(system_headers HEADERS ${SYSTEM_HEADERS})

function(find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${folder}/*.cpp")
  list(REMOVE_ITEM sources app/main.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(add_folder_library name folder)
  cmake_parse_arguments(arg "" "KIND;PRECOMPILED" "USES" KIND STATIC PRECOMPILED system_headers ${ARGN})
  find_sources(sources ${folder})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE common ${arg_USES})
    return()
  endif()
  add_library(${name} ${arg_KIND} ${sources})
  target_link_libraries(${name} PUBLIC common ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

function(add_program name)
  cmake_parse_arguments(arg "" "FOLDER;PRECOMPILED" "SOURCES;USES" PRECOMPILED system_headers ${ARGN})
  if(arg_FOLDER)
    find_sources(sources ${arg_FOLDER})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${SANITIZER_OPTIONS})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
  add_dependencies(${name} art)
endfunction()
