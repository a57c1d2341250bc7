set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

option(WHISKERGUARD_WERROR "Treat warnings as errors" ON)
# Designated initialisers are how content is written, and they leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Wno-subobject-linkage
                    $<$<BOOL:${WHISKERGUARD_WERROR}>:-Werror>)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let ccache work through a precompiled header and across checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(WHISKERGUARD_COMMON_HEADERS
    <algorithm> <any> <array> <coroutine> <filesystem> <functional> <map> <memory> <optional> <random> <ranges>
    <set> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

# Most of the time that a small file takes goes into its headers, so a folder is compiled as one unit.
# Names in anonymous namespaces must therefore differ within a folder.
option(WHISKERGUARD_COMPILE_BY_FOLDER "Compile each folder as one translation unit" ON)

# Replaces the list of files in `variable` by one generated file for each of their folders. Unlike
# the ones that CMake can generate, these hold no absolute path, which would defeat ccache.
function(merge_by_folder variable)
  foreach(source IN LISTS ${variable})
    file(RELATIVE_PATH source ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    cmake_path(GET source PARENT_PATH folder)
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/${folder}.cpp)
    list(APPEND units ${unit})
    string(APPEND text_of_${unit} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES units)
  foreach(unit IN LISTS units)
    file(CONFIGURE OUTPUT ${unit} CONTENT "${text_of_${unit}}")
  endforeach()
  set(${variable} ${units} PARENT_SCOPE)
endfunction()

# Adds every .cpp file under the given folders to a target, but for paths that match EXCEPT. It shares
# the precompiled header of the target HEADERS_FROM: by default the platform's, or "none". With SEPARATELY
# each file stays a unit of its own.
function(add_folders target)
  cmake_parse_arguments(arg "SEPARATELY" "EXCEPT;HEADERS_FROM" "" ${ARGN})
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  if(WHISKERGUARD_COMPILE_BY_FOLDER AND NOT arg_SEPARATELY)
    merge_by_folder(sources)
  endif()
  target_sources(${target} PRIVATE ${sources})

  if(NOT arg_HEADERS_FROM)
    target_precompile_headers(${target} REUSE_FROM platform)
  elseif(NOT arg_HEADERS_FROM STREQUAL "none")
    target_precompile_headers(${target} REUSE_FROM ${arg_HEADERS_FROM})
  endif()
endfunction()
