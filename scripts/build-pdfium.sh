#!/usr/bin/env bash
# Builds libpdfium.so from Debian's chromium source, with Tolva's own entry points
# (third_party/pdfium-ext), and installs it into a cache outside the checkout:
#
#   ${TOLVA_PDFIUM_CACHE:-${XDG_CACHE_HOME:-~/.cache}/tolva/pdfium}/<version>-<hash>[-asan]/{lib,include}
#
# <version> is the chromium upstream version, <hash> covers our extension and this script.
# A cached build is reused as it stands. The install folder is printed on stdout as the last line;
# everything else goes to stderr.
#
# Source: the tarball named by TOLVA_CHROMIUM_SOURCE (a subset of the chromium source package with
# the top folder chromium-<version>/), else `apt-get source chromium` (the newest version that downloads).
#
#   TOLVA_PDFIUM_VARIANT  release (default), or asan: our entry points built with AddressSanitizer,
#                         UndefinedBehaviorSanitizer and fuzzing coverage, for the sanitizer and
#                         fuzzing builds of Tolva (-DTOLVA_SANITIZE=ON). Each builds in a folder of its
#                         own; through ccache the second compiles little more than our entry points.
#   TOLVA_PDFIUM_CCACHE   0 to build without ccache even where it is installed
#   TOLVA_JOBS            build jobs (default: all cores)
#
# When a version fails to build with our patches and entry points (Debian moved to a chromium whose
# PDFium they no longer fit), the script says exactly what failed, remembers it so the next run does
# not try the same version again, and uses the newest good build of the same extension in the cache.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
ext_dir="$root/third_party/pdfium-ext"
cache=${TOLVA_PDFIUM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tolva/pdfium}
jobs=${TOLVA_JOBS:-$(nproc)}
variant=${TOLVA_PDFIUM_VARIANT:-release}

say() { printf 'pdfium: %s\n' "$*" >&2; }
fail() { printf 'pdfium: error: %s\n' "$*" >&2; exit 1; }

case "$variant" in
  release) suffix=""; sanitize=false ;;
  asan) suffix="-asan"; sanitize=true ;;
  *) fail "TOLVA_PDFIUM_VARIANT is '$variant'; it must be release or asan." ;;
esac

for tool in gn ninja python3 patch xz tar flock df /usr/lib/llvm-19/bin/clang++ llvm-ar-19; do
  command -v "$tool" >/dev/null 2>&1 || fail "'$tool' is missing; run scripts/setup.sh first (it installs the build tools)."
done

ext_hash=$( (cd "$root" && find third_party/pdfium-ext scripts/build-pdfium.sh scripts/pdfium -type f -print0 |
             sort -z | xargs -0 sha256sum) | sha256sum | cut -c1-16)
patch_hash=$( (cd "$ext_dir" && if [ -d patches ]; then find patches -type f -name '*.patch' -print0; fi |
               sort -z | xargs -0 -r sha256sum) | sha256sum | cut -c1-12)

mkdir -p "$cache"

# --- Disk space ----------------------------------------------------------------------------------
free_mb() { df -Pm "$cache" 2>/dev/null | awk 'NR == 2 {print $4}'; }
# A step that failed on a (nearly) full disk says so instead of showing the step's own confusion.
fail_step() {
  local free
  free=$(free_mb || echo "")
  if [ -n "$free" ] && [ "$free" -lt 256 ]; then
    fail "the disk is full ($free MB free in $cache): $1 Free some space and run this again."
  fi
  fail "$1"
}
need_space() {
  local need_mb=$1 what=$2 free
  free=$(free_mb || echo "")
  if [ -n "$free" ] && [ "$free" -lt "$need_mb" ]; then
    fail "not enough disk space to $what: $free MB free in $cache, about $need_mb MB needed."
  fi
}

# --- Leftovers -----------------------------------------------------------------------------------
# Work trees of other versions or patch sets, left by earlier builds. One that is being built holds
# its lock and stays; so does one used in the last six hours (another checkout on this machine may
# be on another patch set), unless the disk is nearly full.
clean_leftovers() {
  local current=$1 dir lock free keep_minutes=360
  free=$(free_mb || echo 0)
  [ "${free:-0}" -lt 4096 ] && keep_minutes=0
  for dir in "$cache"/work-*; do
    [ -d "$dir" ] && [ "$dir" != "$current" ] || continue
    if [ "$keep_minutes" -gt 0 ] && [ -n "$(find "$dir" -maxdepth 0 -mmin -"$keep_minutes" 2>/dev/null)" ]; then
      continue
    fi
    lock="$dir.lock"
    (
      exec 8>"$lock"
      flock -n 8 || exit 0
      say "removing the leftover work folder $dir"
      rm -rf "$dir"
      rm -f "$lock"
    )
  done
  # Install folders being written by a build that no longer runs.
  for dir in "$cache"/.staging-*; do
    [ -d "$dir" ] || continue
    kill -0 "${dir##*.staging-}" 2>/dev/null || rm -rf "$dir"
  done
}

# The newest complete build of this extension and variant other than $1 (any chromium version).
newest_good_build() {
  local skip=$1 dir best="" best_version=""
  for dir in "$cache"/*-"$ext_hash$suffix"; do
    [ -f "$dir/.complete" ] && [ "$dir" != "$skip" ] || continue
    local version
    version=$(cat "$dir/VERSION" 2>/dev/null || true)
    [ -n "$version" ] || continue
    if [ -z "$best" ] || [ "$(printf '%s\n%s\n' "$best_version" "$version" | sort -V | tail -n 1)" = "$version" ]; then
      best=$dir
      best_version=$version
    fi
  done
  printf '%s' "$best"
}

# Falls back to the newest good build after a failure of this version, or gives up.
fall_back() {
  local reason=$1 good
  good=$(newest_good_build "$install_dir")
  if [ -n "$good" ]; then
    say "chromium ${source_version:-(unknown)} can't be used: $reason"
    say "using the newest good build instead: $good (chromium $(cat "$good/VERSION"))"
    echo "$good"
    exit 0
  fi
  fail "$reason"
}

# --- Source --------------------------------------------------------------------------------------
source_tarball=""
source_version=""
if [ -n "${TOLVA_CHROMIUM_SOURCE:-}" ]; then
  [ -r "$TOLVA_CHROMIUM_SOURCE" ] || fail "TOLVA_CHROMIUM_SOURCE names '$TOLVA_CHROMIUM_SOURCE', which can't be read."
  source_tarball=$(readlink -f "$TOLVA_CHROMIUM_SOURCE")
  top=$( (tar -tJf "$source_tarball" 2>/dev/null | head -n 1 | cut -d/ -f1) || true)
  [ -n "$top" ] || fail "'$source_tarball' is not a readable xz tarball."
  case "$top" in
    chromium-[0-9]*) source_version=${top#chromium-} ;;
    *) fail "'$source_tarball' has no top folder chromium-<version>/ (found '$top')." ;;
  esac
else
  # Which version would apt-get source fetch? Read it from the source index.
  if [ -z "$(apt-cache showsrc chromium 2>/dev/null || true)" ]; then
    install_dir=""
    fall_back "no deb-src entry for chromium; run scripts/setup.sh (it adds one) or set TOLVA_CHROMIUM_SOURCE."
  fi
  full=$(apt-cache showsrc chromium | awk '/^Version:/ {print $2}' | sort -V | tail -n 1)
  source_version=${full%%-*}
fi

install_dir="$cache/$source_version-$ext_hash$suffix"
failed_marker="$cache/failed-$source_version-$ext_hash$suffix"
if [ -f "$install_dir/.complete" ]; then
  say "using cached build $install_dir"
  echo "$install_dir"
  exit 0
fi
if [ -f "$failed_marker" ] && [ -n "$(newest_good_build "$install_dir")" ]; then
  # Tried before with this very extension, and there is a good build to use instead; without one,
  # it is tried again.
  fall_back "$(cat "$failed_marker") (remembered from an earlier try; remove $failed_marker to try again)"
fi

# A failure that is the version's fault (patches, entry points): remembered, then the fallback.
version_fails() {
  printf '%s\n' "$1" > "$failed_marker" || true
  fall_back "$1"
}

extract_subset() {
  local tarball=$1 dest=$2
  xz -T0 -dc "$tarball" | tar -x -C "$dest" --wildcards \
    "chromium-$source_version/third_party/pdfium" \
    "chromium-$source_version/build" \
    "chromium-$source_version/third_party/abseil-cpp" \
    "chromium-$source_version/third_party/fast_float/src" \
    "chromium-$source_version/third_party/test_fonts/BUILD.gn" \
    "chromium-$source_version/third_party/simdutf/BUILD.gn" 2>/dev/null ||
    fail_step "could not extract the PDFium subset from '$tarball'."
}

# The laid-out tree is kept between builds of the same version and patch set, so that a change of
# our extension rebuilds incrementally. One build at a time works in a tree.
work="$cache/work-$source_version-$patch_hash"
src="$work/pdfium"
clean_leftovers "$work"
mkdir -p "$work"
exec 9>"$work.lock"
flock 9
touch "$work"

if [ -f "$install_dir/.complete" ]; then   # another build finished it while we waited
  say "using cached build $install_dir"
  echo "$install_dir"
  exit 0
fi

if [ ! -f "$work/.tree" ]; then
  say "laying out the PDFium tree for chromium $source_version"
  rm -rf "$work"/* "$work"/.tree
  mkdir -p "$work/extract"
  if [ -n "$source_tarball" ]; then
    need_space 2048 "lay out the PDFium tree"
    # The subset tarball holds just what we need, Debian's patches included.
    xz -T0 -dc "$source_tarball" | tar -x -C "$work/extract" ||
      fail_step "could not extract '$source_tarball'."
  else
    need_space 4096 "download the chromium source and lay out the PDFium tree"
    download_dir="$work/download"
    mkdir -p "$download_dir"
    say "downloading the chromium source package (large; this takes a while)"
    if ! (cd "$download_dir" && apt-get source --download-only "chromium=$full" >&2); then
      rm -rf "$download_dir"
      fall_back "apt-get source chromium=$full failed; check the network and the deb-src entry, or set TOLVA_CHROMIUM_SOURCE."
    fi
    orig=$(ls "$download_dir"/chromium_*.orig.tar.xz 2>/dev/null | head -n 1)
    deb=$(ls "$download_dir"/chromium_*.debian.tar.xz 2>/dev/null | head -n 1)
    [ -n "$orig" ] && [ -n "$deb" ] || fail "the downloaded chromium source lacks its orig or debian tarball."
    extract_subset "$orig" "$work/extract"
    mkdir -p "$work/extract/chromium-$source_version"
    xz -T0 -dc "$deb" | tar -x -C "$work/extract/chromium-$source_version" debian/patches ||
      fail_step "could not extract debian/patches from '$deb'."
    rm -rf "$download_dir"
  fi
  x="$work/extract/chromium-$source_version"
  [ -d "$x/third_party/pdfium" ] || fail "the source has no third_party/pdfium."
  [ -f "$x/debian/patches/series" ] || fail "the source has no debian/patches/series."

  if [ -z "$source_tarball" ]; then
    # The downloaded source holds PDFium's own test files: keep them for the tests, so that they
    # need not download the same source again (scripts/pdfium-test-files.sh).
    "$here/pdfium-test-files.sh" --from-tree "$x/third_party/pdfium" "$source_version" >/dev/null ||
      say "PDFium's test files could not be kept; the tests will fetch them."
  fi
  mv "$x/third_party/pdfium" "$src"
  mv "$x/build" "$src/build"
  mkdir -p "$src/buildtools" "$src/third_party/fast_float" "$src/third_party/test_fonts" \
           "$src/third_party/simdutf" "$src/third_party/icu" "$src/build/config/freetype"
  rm -rf "$src/third_party/abseil-cpp"
  mv "$x/third_party/abseil-cpp" "$src/third_party/abseil-cpp"
  rm -rf "$src/third_party/fast_float/src"
  mv "$x/third_party/fast_float/src" "$src/third_party/fast_float/src"
  cp "$x/third_party/test_fonts/BUILD.gn" "$src/third_party/test_fonts/BUILD.gn"
  cp "$x/third_party/simdutf/BUILD.gn" "$src/third_party/simdutf/BUILD.gn"

  say "applying Debian's patches"
  python3 "$here/pdfium/filter_patches.py" "$x/debian/patches" "$src" >&2 ||
    version_fails "Debian's own patches for chromium $source_version do not apply to its PDFium tree (see above)."
  if [ -d "$ext_dir/patches" ]; then
    for p in $(cd "$ext_dir/patches" && ls *.patch 2>/dev/null | sort); do
      say "applying our patch $p"
      patch -p1 --forward --batch --no-backup-if-mismatch -d "$src" < "$ext_dir/patches/$p" >&2 ||
        version_fails "our patch $p (third_party/pdfium-ext/patches) does not apply to the PDFium of chromium $source_version."
    done
  fi
  rm -rf "$work/extract"

  cat > "$src/build/config/gclient_args.gni" <<'GNI'
build_with_chromium = false
checkout_android = false
checkout_skia = false
android_ndk_version = ""
GNI
  cp "$src/build/linux/unbundle/freetype.gn" "$src/build/config/freetype/freetype.gni"
  cat > "$src/third_party/icu/BUILD.gn" <<'GN'
config("icuuc_config") {
  defines = [ "USE_SYSTEM_ICUUC" ]
  libs = [ "icuuc" ]
}
group("icuuc") {
  public_configs = [ ":icuuc_config" ]
}
GN
  touch "$work/.tree"
fi

# Our extension target, refreshed on every build. Checkouts with other versions of the extension
# share this tree: when the extension differs from the one last built here, its files get a fresh
# time, or one copied with its own older time would pass for built and link another version's object.
rm -rf "$src/ext"
mkdir -p "$src/ext"
cp -a "$ext_dir/." "$src/ext/"
rm -rf "$src/ext/patches"
if [ "$(cat "$work/.ext-hash" 2>/dev/null)" != "$ext_hash" ]; then
  find "$src/ext" -type f -exec touch {} +
  echo "$ext_hash" > "$work/.ext-hash"
fi

# Each variant builds in a folder of its own, so that switching between them (as CI and a developer
# running both do) rebuilds only what changed, not all of PDFium.
out_name=$([ "$variant" = release ] && echo Release || echo "$variant")
out="$src/out/$out_name"
args="tolva_sanitize=$sanitize is_debug=false is_component_build=false symbol_level=0 pdf_is_standalone=true
pdf_enable_v8=false pdf_enable_xfa=false pdf_use_skia=false pdf_use_partition_alloc=false
pdf_bundle_freetype=false use_system_freetype=true use_system_libjpeg=true use_system_zlib=true
use_system_lcms2=true use_system_libopenjpeg2=true use_system_libpng=true use_system_harfbuzz=true
use_custom_libcxx=false clang_use_chrome_plugins=false use_sysroot=false treat_warnings_as_errors=false
use_siso=false use_remoteexec=false use_gio=false use_glib=false
clang_base_path=\"/usr/lib/llvm-19\" clang_version=19
custom_toolchain=\"//ext/toolchain:clang_x64\" host_toolchain=\"//ext/toolchain:clang_x64\""
# With ccache (the setup installs it) the second variant compiles only our entry points: the rest of
# PDFium is built with the same flags in both. PDFium builds without debug info and names its files
# relative to the output folder, so the folder itself need not be part of the key (-gsimple-template-names
# would otherwise make ccache think there is debug info and key on it).
if [ "${TOLVA_PDFIUM_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null 2>&1; then
  args="$args cc_wrapper=\"ccache\""
  export CCACHE_NOHASHDIR=1 CCACHE_BASEDIR="$src"
fi
args=$(echo $args)

need_space 1024 "build PDFium"
say "configuring the $variant build (gn)"
(cd "$src" && gn gen --root-target=//ext "out/$out_name" --args="$args" >&2) ||
  version_fails "gn could not configure the PDFium of chromium $source_version with our extension (see above)."

say "building the $variant library with $jobs jobs (first build: a few minutes)"
if ! ninja -C "$out" -j "$jobs" ext:pdfium_shared >&2; then
  free=$(free_mb || echo "")
  [ -n "$free" ] && [ "$free" -lt 256 ] && fail_step "building PDFium failed."
  version_fails "PDFium of chromium $source_version does not build with our entry points (third_party/pdfium-ext; see the compiler's messages above)."
fi

lib="$out/libpdfium.so"
[ -f "$lib" ] || fail "the build finished without $lib."

staging="$cache/.staging-$$"
rm -rf "$staging"
mkdir -p "$staging/lib" "$staging/include/cpp" || fail_step "could not make $staging."
{
  cp "$lib" "$staging/lib/libpdfium.so" &&
  cp "$src"/public/*.h "$staging/include/" &&
  cp "$src"/public/cpp/*.h "$staging/include/cpp/" &&
  cp "$ext_dir"/include/*.h "$staging/include/" &&
  echo "$source_version" > "$staging/VERSION" &&
  echo "$variant" > "$staging/VARIANT" &&
  touch "$staging/.complete"
} || fail_step "could not install the build into $staging."
rm -rf "$install_dir"
mv "$staging" "$install_dir"
rm -f "$failed_marker"
say "installed $install_dir"
echo "$install_dir"
