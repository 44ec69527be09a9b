# A compiler cache in front of the compiler, so that building a tree again, or another clone of
# the same sources (CI starts from a fresh one each time), compiles only what changed. The
# cache lives wherever ccache keeps it: ~/.cache/ccache (or $XDG_CACHE_HOME/ccache) unless
# CCACHE_DIR or a ccache.conf says otherwise, never inside the source tree. What the build
# relies on is set here rather than left to a machine's ccache.conf:
#   CCACHE_BASEDIR   paths under the source root are hashed relative to it, so that a clone in
#                    another folder finds what an earlier one compiled;
#   CCACHE_NOHASHDIR the build folder's path is not hashed either (only debug information names
#                    it, and the tests do not read that);
#   CCACHE_SLOPPINESS what ccache needs to cache compiles that use a precompiled header.
# A launcher given on the command line (-DCMAKE_CXX_COMPILER_LAUNCHER=...) is kept as it is.
option(STABLEMATCH_COMPILER_CACHE "Compile through ccache (Debian's ccache; scripts/install-deps.sh installs it)" ON)
if(STABLEMATCH_COMPILER_CACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(STABLEMATCH_CCACHE ccache)
  if(STABLEMATCH_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${STABLEMATCH_CCACHE})
  else()
    message(STATUS "ccache was not found, so every build compiles everything (apt-get install ccache)")
  endif()
endif()
