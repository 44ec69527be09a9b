# Declares one part's library: the target stablematch_NAME with the alias stablematch::NAME,
# headers included from the project's root ("engine/swap_algorithm.h"), and the project's
# warnings and sanitizers.
#   stablematch_library(NAME SOURCES a.cpp b.cpp PUBLIC stablematch::engine PRIVATE Qt6::Widgets)
# The Qt-free libraries share one precompiled header of the standard library's and
# nlohmann/json's headers, built once a tree by the first of them: parsing those was a third
# to a half of a library file's compile. The window's and the plot's libraries have their own.
set(stablematch_library_headers
  <algorithm> <array> <cstddef> <cstdint> <expected> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <span> <sstream> <string> <string_view> <utility> <vector> <nlohmann/json.hpp>)
#
# In the full test command's trees the Qt-free libraries' files are compiled in batches
# (cmake/unity_batches.cmake), all but a file given compile definitions, options, include
# folders of its own or no precompiled header, which must be set before the library is
# declared. The window's and the plot's libraries are not: Qt's moc reads their
# files one by one.
function(stablematch_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;PUBLIC;PRIVATE")
  set(sources ${arg_SOURCES})
  if(NOT arg_QT)
    set(batched)
    set(alone)
    foreach(source IN LISTS arg_SOURCES)
      set(own)
      foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES SKIP_PRECOMPILE_HEADERS)
        get_source_file_property(value ${source} ${property})
        if(value)
          set(own ${property})
        endif()
      endforeach()
      if(source MATCHES "\\.cpp$" AND NOT own)
        list(APPEND batched ${source})
      else()
        list(APPEND alone ${source})
      endif()
    endforeach()
    stablematch_unity_batches(${name} sources ${batched})
    list(APPEND sources ${alone})
  endif()
  add_library(stablematch_${name} ${sources})
  add_library(stablematch::${name} ALIAS stablematch_${name})
  target_include_directories(stablematch_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(stablematch_${name} PUBLIC ${arg_PUBLIC} PRIVATE stablematch::options ${arg_PRIVATE})
  if(arg_QT)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY stablematch_library_headers_owner)
  if(owner)
    target_precompile_headers(stablematch_${name} REUSE_FROM ${owner})
  else()
    target_precompile_headers(stablematch_${name} PRIVATE ${stablematch_library_headers})
    set_property(GLOBAL PROPERTY stablematch_library_headers_owner stablematch_${name})
  endif()
endfunction()
