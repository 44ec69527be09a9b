#!/usr/bin/env bash
# Builds the Debian packages from build/package (the package preset: Release with Debian's
# packaging flags, every hardening feature included, installed to /usr): stablematch, both
# programs, and python3-stablematch, the Python module, when pybind11 is installed. The same
# tree holds the test suite, which the full test command runs on these very binaries, so it is
# built too. Prints the packages' paths at the end, one a line, stablematch's last.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh dpkg-dev file scdoc

source scripts/build-tree.sh
build_preset package >&2
rm -f build/package/*.deb
(cd build/package && cpack -G DEB >/dev/null)
ls "$PWD"/build/package/python3-stablematch_*.deb 2>/dev/null || true
ls "$PWD"/build/package/stablematch_*.deb
