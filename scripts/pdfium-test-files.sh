#!/usr/bin/env bash
# Makes PDFium's own test files (testing/resources of the PDFium tree: hand-made, damaged and
# hostile PDFs from years of bug reports) available for the corpus test and the fuzzing seeds, and
# prints their folder as the last line on stdout; everything else goes to stderr.
#
#   ${TOLVA_PDFIUM_CACHE:-${XDG_CACHE_HOME:-~/.cache}/tolva/pdfium}/test-files-<version>/
#       resources/    the files as PDFium keeps them
#       generated/    the PDFs that PDFium writes from its .in templates
#
# The shared chromium subset tarball leaves them out, so they come from Debian's chromium source
# package (`apt-get source --download-only chromium`, about 1 GB, removed again after use). Fetched
# once per version; reused after.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cache=${TOLVA_PDFIUM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tolva/pdfium}

say() { printf 'pdfium-test-files: %s\n' "$*" >&2; }
fail() { printf 'pdfium-test-files: error: %s\n' "$*" >&2; exit 1; }
free_mb() { df -Pm "$cache" 2>/dev/null | awk 'NR == 2 {print $4}'; }

mkdir -p "$cache"

# Lays the test files out from PDFium's source tree ($work/<top>/testing) into $work/out and moves
# them into place as $dest.
lay_out() {
  local testing=$1
  mkdir -p "$work/out/generated"
  mv "$testing/resources" "$work/out/resources"
  # PDFium writes many of its test PDFs from templates with offsets filled in at test time.
  find "$work/out/resources" -name '*.in' -print0 |
    xargs -0 -r -n 200 python3 "$testing/tools/fixup_pdf_template.py" --output-dir="$work/out/generated" >/dev/null 2>&1 ||
    say "some of PDFium's templates did not convert; the others are used"
  touch "$work/out/.complete"
  rm -rf "$dest"
  mv "$work/out" "$dest"
  say "PDFium's test files are in $dest ($(find "$dest" -name '*.pdf' | wc -l) PDFs)"
}

# scripts/build-pdfium.sh hands over the test files of a source it downloaded, so that the source
# is downloaded once:  pdfium-test-files.sh --from-tree PDFIUM-SOURCE-DIR VERSION
if [ "${1:-}" = "--from-tree" ]; then
  tree=$2
  version=$3
  dest="$cache/test-files-$version"
  [ -d "$tree/testing/resources" ] || fail "'$tree' has no testing/resources."
  exec 9>"$dest.lock"
  flock 9
  if [ ! -f "$dest/.complete" ]; then
    work="$dest.work"
    rm -rf "$work"
    mkdir -p "$work/testing"
    trap 'rm -rf "$work"' EXIT
    cp -r "$tree/testing/resources" "$tree/testing/tools" "$work/testing/"
    lay_out "$work/testing"
  fi
  echo "$dest"
  exit 0
fi

# Any complete copy will do when the source index can't be read (no network, no deb-src).
newest_cached() {
  ls -d "$cache"/test-files-*/ 2>/dev/null | while read -r d; do
    [ -f "$d/.complete" ] && echo "${d%/}"
  done | sort -V | tail -n 1
}

"$here/deb-src.sh" >&2 || true
full=$(apt-cache showsrc chromium 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -n 1 || true)
if [ -z "$full" ]; then
  cached=$(newest_cached)
  [ -n "$cached" ] || fail "no deb-src entry for chromium, and no test files in $cache."
  say "using $cached (the chromium source index can't be read)"
  echo "$cached"
  exit 0
fi
version=${full%%-*}
dest="$cache/test-files-$version"
if [ -f "$dest/.complete" ]; then
  echo "$dest"
  exit 0
fi

exec 9>"$dest.lock"
flock 9
if [ -f "$dest/.complete" ]; then
  echo "$dest"
  exit 0
fi
free=$(free_mb || echo "")
if [ -n "$free" ] && [ "$free" -lt 2048 ]; then
  fail "not enough disk space to fetch PDFium's test files: $free MB free in $cache, about 2048 MB needed."
fi

rm -rf "$dest"
work="$dest.work"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
say "downloading the chromium $full source package for PDFium's test files (about 1 GB)"
(cd "$work" && apt-get source --download-only "chromium=$full" >&2) ||
  fail "apt-get source chromium=$full failed; check the network and the deb-src entry."
orig=$(ls "$work"/chromium_*.orig.tar.xz 2>/dev/null | head -n 1)
[ -n "$orig" ] || fail "the downloaded chromium source has no orig tarball."
top="chromium-$version/third_party/pdfium"
say "extracting $top/testing/resources"
xz -T0 -dc "$orig" | tar -x -C "$work" --wildcards "$top/testing/resources" "$top/testing/tools" ||
  fail "could not extract PDFium's test files from $orig."
rm -f "$orig"

lay_out "$work/$top/testing"
echo "$dest"
