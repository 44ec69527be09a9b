# The trees of the full test command compile a target's files in batches of up to
# STABLEMATCH_UNITY_BATCH, one translation unit a batch: what every file of the target
# instantiates (GoogleTest's machinery, pybind11's casters, the standard library's strings and
# containers) is then compiled once a batch instead of once a file. A developer's tree compiles
# file by file (0), so that an edit recompiles one file. The batches are written here rather
# than by CMake's own unity build, whose files name each source by its absolute path: a clone
# elsewhere would find nothing of them in ccache. The files of a batch share a unit, so the
# names in their anonymous namespaces must differ.
set(STABLEMATCH_UNITY_BATCH 0 CACHE STRING
  "Files of a Qt-free library, a test program or the Python module compiled together in one unit; 0 compiles each on its own")

# stablematch_unity_batches(NAME RESULT a.cpp b.cpp ...): RESULT is the list to build NAME
# from: the files themselves, or batch files that include them (as "folder/a.cpp" from the
# project's root, which the target must have among its include folders) with the files kept
# in the target as headers, for IDEs.
function(stablematch_unity_batches name result)
  if(NOT STABLEMATCH_UNITY_BATCH GREATER 0 OR NOT ARGN)
    set(${result} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set_source_files_properties(${ARGN} PROPERTIES HEADER_FILE_ONLY ON)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # As many batches as the limit needs, of even sizes, so that no batch is left with one file.
  list(LENGTH ARGN files)
  math(EXPR count "(${files} + ${STABLEMATCH_UNITY_BATCH} - 1) / ${STABLEMATCH_UNITY_BATCH}")
  math(EXPR size "(${files} + ${count} - 1) / ${count}")
  set(batches ${ARGN})
  set(index 0)
  while(files GREATER 0)
    math(EXPR first "${index} * ${size}")
    list(SUBLIST ARGN ${first} ${size} members)
    # clang-tidy checks the libraries in these batches, and an included .cpp file is what its
    # bugprone-suspicious-include is there to find elsewhere.
    list(TRANSFORM members REPLACE "^(.+)$" "#include \"${folder}/\\1\" // NOLINT(bugprone-suspicious-include)\n")
    list(JOIN members "" content)
    set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/${name}_${index}.cpp)
    file(GENERATE OUTPUT ${batch} CONTENT "${content}")
    list(APPEND batches ${batch})
    math(EXPR files "${files} - ${size}")
    math(EXPR index "${index} + 1")
  endwhile()
  set(${result} ${batches} PARENT_SCOPE)
endfunction()
