set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

option(WHISKERGUARD_WERROR "Treat warnings as errors" ON)
# Designated initialisers are how content is written, and they leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                    $<$<BOOL:${WHISKERGUARD_WERROR}>:-Werror>)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let ccache work through a precompiled header and across checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(WHISKERGUARD_COMMON_HEADERS
    <algorithm> <any> <array> <coroutine> <filesystem> <functional> <map> <memory> <optional> <random> <ranges>
    <set> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

# Adds every .cpp file under the given folders to a target, but for paths that match EXCEPT. It shares
# the precompiled header of the target HEADERS_FROM: by default the platform's, or "none".
function(add_folders target)
  cmake_parse_arguments(arg "" "EXCEPT;HEADERS_FROM" "" ${ARGN})
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  target_sources(${target} PRIVATE ${sources})

  if(NOT arg_HEADERS_FROM)
    target_precompile_headers(${target} REUSE_FROM platform)
  elseif(NOT arg_HEADERS_FROM STREQUAL "none")
    target_precompile_headers(${target} REUSE_FROM ${arg_HEADERS_FROM})
  endif()
endfunction()
