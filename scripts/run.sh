#!/usr/bin/env bash
# Installs what is missing, builds the program and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

source scripts/build-tree.sh
build_preset release

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
  cat >&2 <<'MSG'
There is no display here, so the window cannot open. Either
  - start it on a virtual display:  xvfb-run -a build/release/ui/stablematch
    (apt-get install -y xvfb xauth), or
  - use the console front end:      build/release/cli/stablematch-cli --help
Meanwhile, here is the console front end on the 3 x 3 sample file:
MSG
  cd build/release
  # The build folder's sample.txt is this script's own: replace whatever it holds.
  ./cli/stablematch-cli --sample --replace 2>/dev/null
  exec ./cli/stablematch-cli --file sample.txt
fi
exec build/release/ui/stablematch
