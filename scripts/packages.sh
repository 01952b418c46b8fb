# The Debian packages rdcalc needs, one list for each purpose, and their
# installing. Sourced by the set-up scripts, which install only the lists
# they need.

# Building the programs; Arb (with FLINT, GMP and MPFR) for the certified
# values of the exact layer.
build_packages=(g++ cmake make qt6-base-dev qt6-svg-dev libgl-dev libflint-arb-dev)
# Running the window: the font it is laid out for ("Times New Roman" is
# matched by Liberation Serif) and Qt's own texts in the user's language.
run_packages=(fonts-liberation qt6-translations-l10n)
# Making the Debian packages (dpkg-buildpackage, which asks for
# build-essential, with debhelper, which finds the libraries' packages with
# dpkg-shlibdeps) and checking them.
package_packages=(build-essential dpkg-dev debhelper lintian)
# The tests: GoogleTest and Google Benchmark; mpmath for the reference
# values of the exact layer (tests/exact/reference.py); the window under Xvfb, typed
# into with xdotool, its clipboard read with xclip and python3-xlib, and
# pictured with ImageMagick; the comma locales; the checks of the desktop
# entry, the metainfo and the man pages.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev python3-mpmath
  xvfb xauth xdotool x11-utils imagemagick xclip python3-xlib
  locales
  desktop-file-utils appstream groff-base man-db
  parallel  # GNU parallel: the test of rdcalc-cli's recipe for batches over the cores
)
# The Windows builds: MinGW-w64's compilers with posix threads (i686 and
# x86-64); for their tests GoogleTest's sources and Wine (wine32 runs the
# 32-bit build; it needs the i386 architecture, add_i386_architecture).
windows_build_packages=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix)
windows_test_packages=(googletest wine wine64 wine32:i386)
# The libFuzzer targets.
fuzz_packages=(clang libclang-rt-14-dev)
# The check of the formatting (scripts/formatcheck.sh).
format_packages=(clang-format)
# The ThreadSanitizer build: g++'s runtime (g++ brings it along today).
thread_check_packages=(libtsan2)

# Runs a command as root: through sudo unless the script runs as root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages PACKAGE...: installs those that are not installed yet.
install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Lets apt-get install i386 packages (wine32) beside the amd64 ones.
add_i386_architecture() {
  dpkg --print-foreign-architectures | grep -qx i386 && return 0
  as_root dpkg --add-architecture i386
  as_root apt-get update -qq
}

# The comma locales of the tests of the decimal separator.
generate_test_locales() {
  local loc
  for loc in de_DE ru_RU; do
    if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf-\?8$"; then
      as_root localedef -i "$loc" -f UTF-8 "$loc.UTF-8"
    fi
  done
}
