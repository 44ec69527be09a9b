# Declares one part's library: the target stablematch_NAME with the alias stablematch::NAME,
# headers included from the project's root ("engine/swap_algorithm.h"), and the project's
# warnings and sanitizers.
#   stablematch_library(NAME SOURCES a.cpp b.cpp PUBLIC stablematch::engine PRIVATE Qt6::Widgets)
function(stablematch_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
  add_library(stablematch_${name} ${arg_SOURCES})
  add_library(stablematch::${name} ALIAS stablematch_${name})
  target_include_directories(stablematch_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(stablematch_${name} PUBLIC ${arg_PUBLIC} PRIVATE stablematch::options ${arg_PRIVATE})
endfunction()
