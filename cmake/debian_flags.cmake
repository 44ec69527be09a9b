# STABLEMATCH_DEBIAN_FLAGS: compile and link with the flags Debian builds its packages with
# (dpkg-buildflags, every hardening feature included, bind-now too), as the Debian package is
# built. The test suite runs on this same build, so what is tested is what is installed.
option(STABLEMATCH_DEBIAN_FLAGS "Build with Debian's packaging flags (dpkg-buildflags, hardening=+all)" OFF)
if(STABLEMATCH_DEBIAN_FLAGS)
  find_program(STABLEMATCH_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
    # From the source root, so that -ffile-prefix-map maps it to "." as a package build does.
    execute_process(COMMAND env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${STABLEMATCH_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _stablematch_${kind}
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(APPEND CMAKE_CXX_FLAGS " ${_stablematch_CXXFLAGS} ${_stablematch_CPPFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${_stablematch_LDFLAGS}")
  string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${_stablematch_LDFLAGS}")
endif()
