#!/usr/bin/env bash
# Installs what is needed, builds and runs every test, in this order: the
# Debian packages built with Debian's build flags, the whole suite run in
# that build; the Windows builds, their suite under Wine and rdcalc-cli.exe
# against that build's rdcalc-cli; lintian on the packages; the packages
# installed with apt-get, tried and removed again; rdcalc-cli packed again
# alone, from another folder, which must give the same bytes; a short run
# of each fuzz target; the suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, every test and the leak check of
# rdcalc-cli's runs under LeakSanitizer; the suite built with
# ThreadSanitizer.
#   scripts/test.sh [FUZZ_SECONDS]     (default 20 seconds per fuzz target)
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${1:-20}"
jobs="$(nproc)"
source scripts/packages.sh

echo "== install what building, packaging and testing need"
add_i386_architecture
install_packages "${build_packages[@]}" "${run_packages[@]}" "${package_packages[@]}" \
  "${test_packages[@]}" "${fuzz_packages[@]}" "${thread_check_packages[@]}" \
  "${windows_build_packages[@]}" "${windows_test_packages[@]}"
generate_test_locales

echo "== build the packages with Debian's build flags, running the suite in that build"
bash scripts/package.sh --check
linux_build="build-package/rdcalc-$(dpkg-parsechangelog -S Version)/build"

echo "== build the Windows programs, run their suite under Wine, compare rdcalc-cli.exe with the package build's"
bash scripts/windowstests.sh "$linux_build"

echo "== lintian"
lintian --allow-root -EvIL +pedantic --fail-on error,warning,info,pedantic,experimental \
  build-package/rdcalc_*.changes
echo "== install the packages, try them and remove them"
bash scripts/packagecheck.sh build-package
echo "== the same files give the same package: rdcalc-cli again, without the window"
bash scripts/package.sh --no-window --output build-package-again
cmp build-package/rdcalc-cli_*.deb build-package-again/rdcalc-cli_*.deb

echo "== fuzz each target for ${fuzz_seconds}s"
bash scripts/fuzz.sh "$fuzz_seconds"
if compgen -G "fuzz/crashes/*" >/dev/null; then
  echo "fuzzing found crashes:" && ls fuzz/crashes
  exit 1
fi

echo "== build and test with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer"
cmake --preset asan
cmake --build --preset asan -j"$jobs"
bash scripts/leakcheck.sh build-asan
# Every test with the leak check, a report ending its process with an exit
# code of its own. The exhaustive scans are left out, as under
# ThreadSanitizer: arithmetic over a whole range of inputs, which the
# plain suite has run, with nothing for the sanitizers to find.
ctest --preset asan -j"$jobs"

echo "== build and test with ThreadSanitizer"
cmake --preset tsan
cmake --build --preset tsan -j"$jobs"
bash scripts/threadcheck.sh build-tsan
