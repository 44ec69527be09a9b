#!/usr/bin/env bash
# Installs whatever of the build and test packages is missing (Debian). Safe to run again.
# Extra package names given as arguments are installed too.
set -euo pipefail

# ccache caches compiles across builds and clones (cmake/compiler_cache.cmake); clang-format-16
# is the formatter the quick tests check with (scripts/format.sh).
# qt6-tools-dev holds CMake's Qt6LinguistTools and qt6-l10n-tools its lrelease and lupdate, which
# build the window's translations; qt6-translations-l10n has Qt's own, for the standard dialogs.
packages=(cmake ninja-build g++ ccache clang-format-16 libgtest-dev libbenchmark-dev qt6-base-dev qt6-charts-dev qt6-svg-dev nlohmann-json3-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  python3-dev pybind11-dev python3-numpy python3-pytest
  fonts-dejavu-core "$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if [[ -z $(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -print -quit 2>/dev/null) ]]; then
  $sudo apt-get update
fi
if ! $sudo apt-get install -y "${missing[@]}"; then
  # The package lists may be stale: refresh them once and try again.
  $sudo apt-get update
  $sudo apt-get install -y "${missing[@]}"
fi
