#!/usr/bin/env bash
# Sets up everything Tolva needs on a Debian 12 machine and builds it in build/:
# Debian packages (once), PDFium (once, cached outside the checkout), then Tolva itself.
# Quick when everything is already in place.
#
#   TOLVA_CHROMIUM_SOURCE  a chromium source subset tarball to build PDFium from instead of downloading
#   TOLVA_BUILD_DIR        the build folder (default: build)
#   TOLVA_CMAKE_ARGS       extra arguments for CMake's configure step (when given, an existing build
#                          folder is configured again with them); -DTOLVA_SANITIZE=ON also selects
#                          the sanitizer build of PDFium
#   TOLVA_PDFIUM_VARIANT   release or asan (see scripts/build-pdfium.sh)
#   TOLVA_EXTRA_PACKAGES   more Debian packages to install with the others (scripts/setup-benchmarks.sh)
#   TOLVA_BUILD_TARGETS    the targets to build, separated by spaces (default: all)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TOLVA_BUILD_DIR:-$root/build}

say() { printf 'setup: %s\n' "$*" >&2; }
fail() { printf 'setup: error: %s\n' "$*" >&2; exit 1; }

packages=(
  # compilers and build tools (PDFium is built with clang 19; so is Tolva)
  clang-19 lld-19 llvm-19 libclang-rt-19-dev cmake ninja-build generate-ninja pkg-config python3
  xz-utils patch dpkg-dev clang-format-19 ccache
  # libraries
  libfreetype-dev libjpeg-dev zlib1g-dev libicu-dev liblcms2-dev libopenjp2-7-dev libharfbuzz-dev
  libpng-dev libfontconfig-dev libturbojpeg0-dev libtesseract-dev tesseract-ocr-eng tesseract-ocr-osd
  qt6-base-dev qt6-svg-dev qt6-l10n-tools libgl-dev
  # the interface in other languages: Qt's own texts, the faces of Japanese, Korean and Chinese
  qt6-translations-l10n fonts-noto-cjk
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev qpdf poppler-utils ghostscript xvfb xauth dbus-daemon
  desktop-file-utils
  # the install's checks: its metainfo, its manual pages, the run paths of its programs
  appstream groff-base binutils
  # fonts the engine matches against and the tests pin
  fontconfig fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea fonts-dejavu-core
  fonts-urw-base35 fonts-droid-fallback
  # handwriting faces offered for typed signatures
  fonts-dancingscript fonts-kaushanscript fonts-kristi fonts-dkg-handwriting
)
# shellcheck disable=SC2206
packages+=(${TOLVA_EXTRA_PACKAGES:-})

# Root (or sudo) is needed only when something is missing: on a machine that has every package,
# anybody can set up and build.
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 ||
      fail "these Debian packages are missing and installing them needs root or sudo: ${missing[*]}"
    sudo_cmd=(sudo)
  fi
  say "installing ${#missing[@]} Debian packages: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq >&2 ||
    fail "apt-get update failed."
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}" >&2 || fail "installing the Debian packages failed."
fi

# Without a local source tarball PDFium's source comes from apt-get source, which needs deb-src.
if [ -z "${TOLVA_CHROMIUM_SOURCE:-}" ]; then
  # Without one, the PDFium build can still use a good build in its cache.
  "$root/scripts/deb-src.sh" || say "no deb-src entry for the chromium source; PDFium must come from the cache."
fi

# A sanitizer build of Tolva links the sanitizer build of PDFium, so our entry points are checked too.
if [ -z "${TOLVA_PDFIUM_VARIANT:-}" ] && [[ " ${TOLVA_CMAKE_ARGS:-} " == *" -DTOLVA_SANITIZE=ON "* ]]; then
  export TOLVA_PDFIUM_VARIANT=asan
fi

pdfium_dir=$("$root/scripts/build-pdfium.sh" | tail -n 1) || fail "PDFium could not be built."

if [ ! -f "$build_dir/build.ninja" ] || [ -n "${TOLVA_CMAKE_ARGS:-}" ] ||
   ! grep -qx "TOLVA_PDFIUM_DIR:PATH=$pdfium_dir" "$build_dir/CMakeCache.txt" 2>/dev/null; then
  say "configuring Tolva in $build_dir"
  # shellcheck disable=SC2086
  cmake -S "$root" -B "$build_dir" -G Ninja \
    -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 \
    -DTOLVA_PDFIUM_DIR="$pdfium_dir" ${TOLVA_CMAKE_ARGS:-} >&2 || fail "CMake could not configure Tolva."
fi
say "building Tolva"
# shellcheck disable=SC2086
cmake --build "$build_dir" ${TOLVA_BUILD_TARGETS:+--target $TOLVA_BUILD_TARGETS} >&2 || fail "building Tolva failed."
