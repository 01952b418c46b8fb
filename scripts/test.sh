#!/usr/bin/env bash
# Installs what is needed, builds and runs every test, in this order: the
# suite; the Windows builds, their suite under Wine and rdcalc-cli.exe
# against that suite's rdcalc-cli; the Debian package of that build,
# installed with apt-get, tried and removed again; a short run of each
# fuzz target; the suite built with AddressSanitizer and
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

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRDCALC_TESTS=ON -DRDCALC_BENCH=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== build the Windows programs, run their suite under Wine, compare rdcalc-cli.exe with that build's"
bash scripts/windowstests.sh build

echo "== build the Debian package from that build, install it, try it and remove it"
bash scripts/package.sh build
bash scripts/packagecheck.sh build

echo "== fuzz each target for ${fuzz_seconds}s"
bash scripts/fuzz.sh "$fuzz_seconds"
if compgen -G "fuzz/crashes/*" >/dev/null; then
  echo "fuzzing found crashes:" && ls fuzz/crashes
  exit 1
fi

echo "== build and test with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRDCALC_SANITIZE=ON -DRDCALC_TESTS=ON -DRDCALC_BENCH=OFF
cmake --build build-asan -j"$jobs"
bash scripts/leakcheck.sh build-asan
# Every test with the leak check, a report ending its process with an exit
# code of its own. The exhaustive scans are left out, as under
# ThreadSanitizer: arithmetic over a whole range of inputs, which the
# plain suite has run, with nothing for the sanitizers to find.
ASAN_OPTIONS=detect_leaks=1:exitcode=86 LSAN_OPTIONS=exitcode=87 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" --label-exclude "^exhaustive$"

echo "== build and test with ThreadSanitizer"
CXX=g++ cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRDCALC_SANITIZE_THREAD=ON -DRDCALC_TESTS=ON -DRDCALC_BENCH=OFF
cmake --build build-tsan -j"$jobs"
bash scripts/threadcheck.sh build-tsan
