#!/usr/bin/env bash
# Installs the Debian package that scripts/package.sh made with apt-get, as
# a user would, checks what it installed and removes it again: the files
# are where Debian keeps them, the installed rdcalc-cli prints the README's
# example and an accuracy record (Arb came with the package), its man page
# opens, the installed window starts (under Xvfb), and after apt-get remove
# nothing of the package is left. Needs root
# (through sudo otherwise). An rdcalc installed before is left alone: the
# check is then skipped, since it would remove it.
#   scripts/packagecheck.sh [build directory, default "build-package"]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-package}"
source scripts/packages.sh

installed() { dpkg-query -W -f='${Status}' rdcalc 2>/dev/null | grep -q "install ok installed"; }
if installed; then
  echo "packagecheck: rdcalc is installed already; skipped, so as not to remove it" >&2
  exit 0
fi
packages=("$build"/rdcalc_*_amd64.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] ||
  { echo "packagecheck: no single package in $build: run scripts/package.sh" >&2; exit 1; }

files=(
  /usr/bin/rdcalc
  /usr/bin/rdcalc-cli
  /usr/share/applications/rdcalc.desktop
  /usr/share/metainfo/org.example.rdcalc.metainfo.xml
  /usr/share/icons/hicolor/48x48/apps/rdcalc.png
  /usr/share/icons/hicolor/256x256/apps/rdcalc.png
  /usr/share/icons/hicolor/scalable/apps/rdcalc.svg
  /usr/share/man/man1/rdcalc.1.gz
  /usr/share/man/man1/rdcalc-cli.1.gz
  /usr/share/doc/rdcalc/changelog.gz
  /usr/share/doc/rdcalc/copyright
)
failed=0
fail() { echo "packagecheck: FAIL $*" >&2; failed=1; }

# Whatever happens, the machine is left without the package.
trap '! installed || as_root apt-get remove -y -qq rdcalc >/dev/null || true' EXIT
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./${packages[0]}"

for f in "${files[@]}"; do
  [ -f "$f" ] || fail "not installed: $f"
done
listed=$(dpkg -L rdcalc | while read -r f; do [ -d "$f" ] || echo "$f"; done | sort)
[ "$listed" = "$(printf '%s\n' "${files[@]}" | sort)" ] || fail "the package holds other files:"$'\n'"$listed"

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

for page in rdcalc rdcalc-cli; do
  MANPAGER=cat man "$page" 2>/dev/null | grep -q "^NAME" || fail "man $page shows no page"
done

# The installed window starts and shows itself, on a display of its own.
xvfb-run -a bash -c '
  /usr/bin/rdcalc &
  program=$!
  status=0
  timeout 60 xdotool search --sync --onlyvisible --name "rdcalc\.example\.org" >/dev/null || status=$?
  kill $program
  exit $status' || fail "the installed rdcalc showed no window within a minute"

as_root apt-get remove -y -qq rdcalc >/dev/null
! installed || fail "rdcalc is still installed after apt-get remove"
for f in "${files[@]}"; do
  [ ! -e "$f" ] || fail "left after apt-get remove: $f"
done

[ $failed -eq 0 ] && echo "packagecheck: the package installs, works and goes again"
exit $failed
