#!/usr/bin/env bash
# Checks that every C++ file git tracks is formatted as .clang-format says,
# includes sorted within their blocks among it; prints what clang-format
# would change and fails where it would change anything. Rewrites nothing:
# scripts/formatcheck.sh --fix formats the files in place.
#   scripts/formatcheck.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_packages "${format_packages[@]}"

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
  echo "formatcheck: ${#files[@]} files formatted as .clang-format says"
fi
