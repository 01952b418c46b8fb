#!/usr/bin/env bash
# Installs the Debian packages that scripts/package.sh made with apt-get, as
# a user would, checks what each installed and removes both again:
#  1. what rdcalc-cli needs on a compute node: the packages its
#     dependencies bring, however many of them are installed here already,
#     none of them Qt, X11, Mesa or a font, and their size;
#  2. rdcalc-cli installed alone: its files are where Debian keeps them, it
#     prints the README's example and an accuracy record (Arb came with
#     it), its man page opens, its bash completion loads;
#  3. rdcalc installed beside it: its files, its man page, the window
#     starts (under Xvfb);
#  4. apt-get remove of both leaves nothing of them.
# Needs root (through sudo otherwise). Packages installed before are left
# alone: the check is then skipped, since it would remove them.
#   scripts/packagecheck.sh [folder of the packages, default "build-package"]
set -euo pipefail
cd "$(dirname "$0")/.."
output="${1:-build-package}"
source scripts/packages.sh

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
for p in rdcalc rdcalc-cli; do
  if installed $p; then
    echo "packagecheck: $p is installed already; skipped, so as not to remove it" >&2
    exit 0
  fi
done
cli_deb=$(ls "$output"/rdcalc-cli_*.deb)
window_deb=$(ls "$output"/rdcalc_*.deb)

failed=0
fail() { echo "packagecheck: FAIL $*" >&2; failed=1; }
# The files a package holds, folders left out, sorted.
files_of() { dpkg -L "$1" | while read -r f; do [ -d "$f" ] || echo "$f"; done | sort; }
# Whatever happens, the machine is left without the packages (the trap
# below, which also removes the simulation's state).

# 1. What each package brings to a system of Debian's required packages
#    alone (as debootstrap's minbase makes it), whatever this machine has:
#    apt's own choice, simulated on an empty package state.
state=$(mktemp -d)
trap 'rm -rf "$state"; for p in rdcalc rdcalc-cli; do ! installed $p || as_root apt-get remove -y -qq $p >/dev/null || true; done' EXIT
: >"$state/status"
arch=$(dpkg --print-architecture)
mapfile -t required < <(apt-cache dumpavail | awk -v RS= -v arch="$arch" '
  /\nPriority: required(\n|$)/ && $0 ~ ("\nArchitecture: (" arch "|all)(\n|$)") {
    if (match($0, /(^|\n)Package: [^\n]*/)) { p = substr($0, RSTART, RLENGTH); sub(/.*Package: /, "", p); print p }
  }' | sort -u)
simulated() {  # the packages that apt would install on an empty system
  apt-get -s -o Dir::State::status="$state/status" -o Debug::NoLocking=1 -o APT::Install-Recommends=false \
    install "$@" 2>&1 | awk '/^Inst / { print $2 }' | sort
}
simulated "${required[@]}" >"$state/minimal"
[ -s "$state/minimal" ] || fail "apt found no system of the required packages"
brings() {  # DEB: its package and what it brings, beyond a minimal system
  simulated "${required[@]}" "./$1" | comm -13 "$state/minimal" -
}
size_mb() {  # DEB PACKAGE...: the installed size of the .deb and the packages
  local deb=$1
  shift
  { dpkg-deb -f "$deb" Installed-Size; [ $# -eq 0 ] || apt-cache show --no-all-versions "$@" |
    awk '/^Installed-Size:/ { print $2 }'; } | awk '{ kb += $1 } END { printf "%.1f", kb / 1024 }'
}
report() {  # DEB: says what it brings
  local name brought
  name=$(dpkg-deb -f "$1" Package)
  mapfile -t brought < <(brings "$1" | grep -vx "$name")
  echo "packagecheck: $name brings ${#brought[@]} packages to a system of the required ones," \
    "$(size_mb "$1" "${brought[@]}") MB installed with it: ${brought[*]}"
}
report "$cli_deb"
report "$window_deb"
desktop='^(libqt|qt6-|libx11|libxcb|libxkb|libxau|libxdmcp|libxext|libxrender|x11-|xkb-|libgl|libegl|libgbm|mesa|libdrm|libvulkan|libwayland|fonts-|fontconfig|libfontconfig|libfreetype|libharfbuzz)'
desktop_packages=$(simulated "./$cli_deb" | grep -E "$desktop" || true)
[ -z "$desktop_packages" ] || fail "rdcalc-cli brings desktop packages:"$'\n'"$desktop_packages"

# 2. rdcalc-cli alone.
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$cli_deb" >/dev/null
installed rdcalc-cli || fail "rdcalc-cli did not install"
cli_files=(
  /usr/bin/rdcalc-cli
  /usr/share/bash-completion/completions/rdcalc-cli
  /usr/share/doc/rdcalc-cli/changelog.gz
  /usr/share/doc/rdcalc-cli/copyright
  /usr/share/doc/rdcalc-cli/examples/slurm/join.sh
  /usr/share/doc/rdcalc-cli/examples/slurm/rows.sh
  /usr/share/doc/rdcalc-cli/examples/slurm/submit.sh
  /usr/share/man/man1/rdcalc-cli.1.gz
)
# The private modules under the library folder, whatever they are.
listed=$(files_of rdcalc-cli | grep -v '^/usr/lib/[^/]*/rdcalc/' || true)
[ "$listed" = "$(printf '%s\n' "${cli_files[@]}")" ] || fail "rdcalc-cli holds other files:"$'\n'"$listed"

# The example of the README, whose seven lines follow the command line.
command='rdcalc-cli --separator=, 1 100000 1 1'
expected=$(awk -v command="    \$ $command" '
  $0 == command { found = 1; next }
  found && /^$/ { exit }
  found { sub(/^    /, ""); print }' README.md)
[ "$(printf '%s\n' "$expected" | wc -l)" -eq 7 ] || fail "no seven-line example in README.md"
# shellcheck disable=SC2086
got=$(/usr/bin/$command) || fail "/usr/bin/$command ended with $?"
[ "$got" = "$expected" ] || fail "/usr/bin/$command printed:"$'\n'"$got"$'\n'"instead of:"$'\n'"$expected"

# The accuracy record, which needs Arb: the package must have brought it.
row=$(/usr/bin/rdcalc-cli --separator=. --format=csv --accuracy -- 1 20000 1 1 | tail -n 1) ||
  fail "/usr/bin/rdcalc-cli --accuracy ended with $?"
[ "$(printf '%s\n' "$row" | cut -d, -f14)" = 0.08460066150738672 ] ||
  fail "/usr/bin/rdcalc-cli --accuracy printed: $row"
MANPAGER=cat man rdcalc-cli 2>/dev/null | grep -q "^NAME" || fail "man rdcalc-cli shows no page"
[ "$(bash -c 'source /usr/share/bash-completion/completions/rdcalc-cli && complete -p rdcalc-cli')" = \
  "complete -F _rdcalc_cli rdcalc-cli" ] || fail "the installed bash completion does not complete rdcalc-cli"

# 3. The window beside it.
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$window_deb" >/dev/null
installed rdcalc || fail "rdcalc did not install"
window_files=(
  /usr/bin/rdcalc
  /usr/share/applications/rdcalc.desktop
  /usr/share/doc/rdcalc/changelog.gz
  /usr/share/doc/rdcalc/copyright
  /usr/share/icons/hicolor/256x256/apps/rdcalc.png
  /usr/share/icons/hicolor/48x48/apps/rdcalc.png
  /usr/share/icons/hicolor/scalable/apps/rdcalc.svg
  /usr/share/man/man1/rdcalc.1.gz
  /usr/share/metainfo/org.example.rdcalc.metainfo.xml
)
listed=$(files_of rdcalc)
[ "$listed" = "$(printf '%s\n' "${window_files[@]}")" ] || fail "rdcalc holds other files:"$'\n'"$listed"
MANPAGER=cat man rdcalc 2>/dev/null | grep -q "^NAME" || fail "man rdcalc shows no page"
# The installed window starts and shows itself, on a display of its own.
xvfb-run -a bash -c '
  /usr/bin/rdcalc &
  program=$!
  status=0
  timeout 60 xdotool search --sync --onlyvisible --name "rdcalc\.example\.org" >/dev/null || status=$?
  kill $program
  exit $status' || fail "the installed rdcalc showed no window within a minute"

# 4. Both removed.
as_root apt-get remove -y -qq rdcalc rdcalc-cli >/dev/null
for p in rdcalc rdcalc-cli; do
  ! installed $p || fail "$p is still installed after apt-get remove"
done
for f in "${cli_files[@]}" "${window_files[@]}"; do
  [ ! -e "$f" ] || fail "left after apt-get remove: $f"
done

[ $failed -eq 0 ] && echo "packagecheck: rdcalc-cli installs alone, rdcalc beside it, both work and go again"
exit $failed
