# Warnings and sanitizers live on one interface target that every target links privately.
add_library(stablematch_options INTERFACE)
add_library(stablematch::options ALIAS stablematch_options)
# The generated headers (the version) are found through the same target.
target_include_directories(stablematch_options INTERFACE ${PROJECT_BINARY_DIR}/generated)

target_compile_options(stablematch_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
  -Wimplicit-fallthrough)

if(STABLEMATCH_FUZZ)
  # Coverage for libFuzzer in every library; the fuzz targets add the fuzzer's own main.
  target_compile_options(stablematch_options INTERFACE -fsanitize=fuzzer-no-link)
  if(NOT STABLEMATCH_SANITIZE)
    set(STABLEMATCH_SANITIZE "address;undefined")
  endif()
endif()

if(STABLEMATCH_SANITIZE)
  list(JOIN STABLEMATCH_SANITIZE "," _stablematch_sanitizers)
  target_compile_options(stablematch_options INTERFACE
    -fsanitize=${_stablematch_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(stablematch_options INTERFACE -fsanitize=${_stablematch_sanitizers})
endif()
