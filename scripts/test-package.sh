#!/usr/bin/env bash
# Builds the Debian packages, checks them with lintian, installs them, checks the installed
# programs, manual pages, completion, menu entry, metadata and Python module, and removes them
# again with whatever the installation brought in. Where the package cannot be installed (not root and
# no sudo, or stablematch already installed), it is unpacked into a temporary folder and the
# same checks run there, apart from those that need the system's own paths.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh desktop-file-utils appstream lintian man-db bash-completion
built=$(bash scripts/package.sh)
deb=$(tail -n 1 <<<"$built")
pythonDeb=$(grep '/python3-stablematch_[^/]*\.deb$' <<<"$built") || { echo "No python3-stablematch package was built" >&2; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
echo "Checking $deb and $pythonDeb"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

work=$(mktemp -d)
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
root=""
added=()
listInstalled() {
  dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort
}
cleanUp() {
  if [[ ${#added[@]} -gt 0 ]]; then
    echo "Removing: ${added[*]}"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y "${added[@]}" >/dev/null
  fi
  rm -rf "$work"
}
trap cleanUp EXIT

echo "lintian:"
lintian --fail-on error "$deb" "$pythonDeb" >"$work/lintian" 2>&1 || fail "lintian reports errors"
grep -v 'running with root privileges' "$work/lintian" || echo "(nothing to report)"

if dpkg-query -W -f='${Status}' stablematch python3-stablematch 2>/dev/null | grep -q 'install ok installed'; then
  echo "stablematch or python3-stablematch is installed already; checking an unpacked copy instead"
  root=$work/root
elif [[ -n $sudo ]] && ! sudo -n true 2>/dev/null; then
  echo "Cannot install packages here; checking an unpacked copy instead"
  root=$work/root
fi

if [[ -z $root ]]; then
  listInstalled >"$work/before"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "$deb" "$pythonDeb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; exit 1; }
  listInstalled >"$work/after"
  mapfile -t added < <(comm -13 "$work/before" "$work/after")
  [[ $(command -v stablematch-cli) == /usr/bin/stablematch-cli ]] || fail "stablematch-cli is not found on PATH"
else
  dpkg-deb -x "$deb" "$root"
  dpkg-deb -x "$pythonDeb" "$root"
fi
bin=$root/usr/bin
share=$root/usr/share
id=$(dpkg-deb -c "$deb" | grep -oE '[^/]+\.desktop$' | sed 's/\.desktop$//')

# The programs answer from their installed place.
[[ $("$bin"/stablematch-cli --version) == "stablematch-cli $version" ]] || fail "stablematch-cli --version"
[[ $("$bin"/stablematch --version) == "stablematch $version" ]] || fail "stablematch --version"
(
  cd "$work"
  "$bin"/stablematch-cli --sample 2>/dev/null
  "$bin"/stablematch-cli --file sample.txt >run.txt
  grep -q '^Number of swaps for GS algorithm: ' run.txt
) || fail "a run on the sample file"

# The ready-made examples are installed where the window looks for them, and the console runs them.
for example in rounds-and-rejections swaps-cycle many-stable unique-stable swaps-end-unstable swaps-end-other-stable knuth-4x4 three-knuth-blocks; do
  "$bin"/stablematch-cli --file "$share/stablematch/examples/$example.txt" --max-swaps 40 >/dev/null ||
    fail "the example $example.txt does not run from $share/stablematch/examples"
done

# Manual pages: found by man, and describing every option that --help lists.
for program in stablematch stablematch-cli; do
  page=$share/man/man1/$program.1.gz
  if [[ -z $root ]] && ! grep -rqs '^path-exclude=/usr/share/man' /etc/dpkg/dpkg.cfg.d/; then
    [[ $(man -w "$program") == "/usr/share/man/man1/$program.1.gz" ]] || fail "man -w $program"
  fi
  [[ -f $page ]] || fail "no manual page $page"
done
helpOptions() { "$bin"/stablematch-cli "$@" --help | grep -oE '^ +--[a-z-]+' | tr -d ' ' | sort -u; }
manualSection() {
  zcat "$share/man/man1/stablematch-cli.1.gz" | sed -n "/^\.SH $1\$/,/^\.SH /p"
}
for command in "" analyse instance experiment; do
  section=$(manualSection "${command:+${command^^} }OPTIONS")
  for option in $(helpOptions $command); do
    grep -q -- "^\\\\fB$option\\\\fR" <<<"$section" ||
      fail "the manual page does not describe ${command:+$command }$option"
  done
done

# The user's manual is in the package (read from the package: images often leave out
# /usr/share/doc when installing).
# (The listing is read whole first: grep -q would end the pipe early, and under pipefail
# dpkg-deb's broken pipe would count as a missing page.)
contents=$(dpkg-deb -c "$deb")
for page in README.md window.md console.md experiments.md python.md screenshot.png; do
  grep -q " \./usr/share/doc/stablematch/manual/$page\$" <<<"$contents" ||
    fail "the package does not carry the manual's $page"
done

# Bash completion: loaded on demand by bash-completion and offering every option of --help.
completion=$share/bash-completion/completions/stablematch-cli
[[ -z $root && $(pkg-config --variable=completionsdir bash-completion) != /usr/share/bash-completion/completions ]] &&
  fail "bash-completion looks for completions elsewhere"
completions() {
  bash -c 'source /usr/share/bash-completion/bash_completion
    if [[ -n $1 ]]; then source "$1"; else __load_completion stablematch-cli; fi
    shift
    COMP_WORDS=(stablematch-cli "$@" --); COMP_CWORD=$(($# + 1))
    COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}
    _stablematch_cli stablematch-cli -- "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' bash "${root:+$completion}" "$@"
}
for command in "" analyse instance experiment; do
  offered=$(completions $command)
  for option in $(helpOptions $command); do
    grep -qx -- "$option" <<<"$offered" || fail "completion does not offer ${command:+$command }$option"
  done
done

# The Python module: Debian's python3 (not another one earlier on the PATH) imports it from
# where the package puts it, and it gives the installed console program's answers.
module=$(cd "$work" && PYTHONPATH=${root:+$root/usr/lib/python3/dist-packages} /usr/bin/python3 -c \
  'import stablematch; print(stablematch.__file__)') || fail "python3 cannot import stablematch"
[[ $module == "$root"/usr/lib/python3/dist-packages/stablematch.cpython-*.so ]] ||
  fail "the Python module is at '$module', not in $root/usr/lib/python3/dist-packages"
"$bin"/stablematch-cli analyse --n 9 --seed 4 --model mallows:0.5 --json |
  (cd "$work" && PYTHONPATH=${root:+$root/usr/lib/python3/dist-packages} /usr/bin/python3 -c '
import json, sys
import stablematch
expected = json.load(sys.stdin)
result = stablematch.analyse(*stablematch.draw(9, 4, "mallows:0.5"))
assert result["stable_matchings"]["count"] == expected["stable_matchings"]["count"]
assert result["gale_shapley"]["matching"].tolist() == expected["gale_shapley"]["matching"]
assert stablematch.__version__ == sys.argv[1]
' "$version") || fail "the Python module does not give stablematch-cli's analysis"

# Menu entry, icon and AppStream metadata.
desktop=$share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
grep -qx "Exec=stablematch" "$desktop" || fail "the menu entry does not start stablematch"
grep -qx "Icon=$id" "$desktop" && [[ -f $share/icons/hicolor/scalable/apps/$id.svg ]] ||
  fail "the menu entry's icon is not installed"
metainfo=$share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lists no release $version"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo does not give the MIT licence"

# Removal leaves nothing behind.
if [[ -z $root ]]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y "${added[@]}" >/dev/null
  added=()
  listInstalled >"$work/removed"
  cmp -s "$work/before" "$work/removed" || fail "removing the package left a different set of packages"
  for path in /usr/bin/stablematch /usr/bin/stablematch-cli "$desktop" "$metainfo" "$completion" "$module"; do
    [[ ! -e $path ]] || fail "$path is still there after removal"
  done
fi

if [[ $failures -gt 0 ]]; then
  echo "The package failed $failures check(s)." >&2
  exit 1
fi
echo "The packages $deb and $pythonDeb passed every check."
