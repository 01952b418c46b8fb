#!/usr/bin/env bash
# Builds the Debian packages rdcalc-cli and rdcalc as Debian builds them:
# dpkg-buildpackage from debian/, on a copy of this tree's files in
# OUTPUT/rdcalc-VERSION (the files git tracks, as they stand; the whole tree
# where it is no git checkout), with Debian's build flags. Leaves the .debs,
# the .buildinfo and the .changes in OUTPUT (default build-package) and
# prints their checksums.
#   scripts/package.sh [--check] [--no-window] [--output DIR]
#     --check      runs the suite in that build (and builds the benchmarks),
#                  under the packages' flags; it needs the test packages
#     --no-window  builds rdcalc-cli alone, without Qt
# Two builds from the same files give the same bytes: the files' times are
# set to the changelog's date, which dpkg-buildpackage makes
# SOURCE_DATE_EPOCH.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

output=build-package
profiles=(nocheck)
while [ $# -gt 0 ]; do
  case $1 in
    --check) profiles=("${profiles[@]/nocheck/}") ;;
    --no-window) profiles+=(pkg.rdcalc.nowindow) ;;
    --output) output=$2; shift ;;
    *) echo "usage: scripts/package.sh [--check] [--no-window] [--output DIR]" >&2; exit 2 ;;
  esac
  shift
done
profile_list=$(IFS=,; echo "${profiles[*]}" | sed 's/^,*//; s/,*$//; s/,,*/,/g')

needed=("${package_packages[@]}" cmake libflint-arb-dev)
[[ ",$profile_list," == *,pkg.rdcalc.nowindow,* ]] || needed+=("${build_packages[@]}")
[[ ",$profile_list," == *,nocheck,* ]] || needed+=("${build_packages[@]}" "${test_packages[@]}")
install_packages "${needed[@]}"

version=$(dpkg-parsechangelog -S Version)
stage="$output/rdcalc-$version"
rm -rf "$stage" "$output"/rdcalc*_"$version"_*.{deb,buildinfo,changes}
mkdir -p "$stage"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$stage"
else
  tar --exclude='./build*' -cf - . | tar -xf - -C "$stage"
fi
find "$stage" -exec touch --no-dereference --date="@$(dpkg-parsechangelog -S Timestamp)" {} +

# The options of a build without tests must say so too: the profile
# leaves out their build dependencies, the option their run.
options="parallel=$(nproc)"
[[ ",$profile_list," != *,nocheck,* ]] || options="$options nocheck"
(cd "$stage" && DEB_BUILD_OPTIONS="$options" \
  dpkg-buildpackage --build=binary --no-sign ${profile_list:+--build-profiles="$profile_list"})
echo "packages in $output (profiles: ${profile_list:-none}):"
(cd "$output" && sha256sum rdcalc*_"$version"_*.deb)
