# Sourced by the scripts that build: the one way they configure and build a tree, by the
# presets in CMakePresets.json (build/PRESET), from the repository's root.
#   build_preset PRESET [CMAKE OPTIONS...]   configure, then build every target of the preset
#   configure_preset PRESET [CMAKE OPTIONS...]
# A tree that is configured already is configured again only when options are given or the
# presets changed since; the build itself runs CMake again when a CMakeLists.txt changed.
configure_preset() {
  local preset=$1
  shift
  if [[ $# -gt 0 || ! -f build/$preset/CMakeCache.txt || CMakePresets.json -nt build/$preset/CMakeCache.txt ]]; then
    cmake --preset "$preset" "$@" >/dev/null
  fi
}
build_preset() {
  configure_preset "$@"
  cmake --build --preset "$1"
}
