#!/usr/bin/env bash
# Checks the Debian package on a clean Debian 12: makes a minimal bookworm system with debootstrap,
# installs the package there with apt (which brings only what the package declares, no
# recommendations), and runs both programs without a display: the command-line tool's help and a
# page extraction, a text recognition (the OCR data it depends on), the application's version, and
# the application opening a PDF offscreen for a few seconds. Needs root (chroot) and the network.
#
#   scripts/check-deb.sh [tolva_VERSION_ARCH.deb]     (default: the one `cpack -G DEB` made in build/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
say() { printf 'check-deb: %s\n' "$*" >&2; }
fail() { printf 'check-deb: FAIL: %s\n' "$*" >&2; exit 1; }

deb=${1:-$(ls "$root"/build/tolva_*.deb 2>/dev/null | tail -n 1)}
[ -n "$deb" ] && [ -r "$deb" ] || fail "no package; run 'cpack -G DEB' in build/ first."
[ "$(id -u)" -eq 0 ] || fail "this needs root (debootstrap and chroot)."
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >&2

system=$(mktemp -d /var/tmp/tolva-check-deb.XXXXXX)
cleanup() {
  umount "$system/proc" 2>/dev/null || true
  rm -rf "$system"
}
trap cleanup EXIT
say "making a minimal Debian 12 in $system"
debootstrap --variant=minbase bookworm "$system" http://deb.debian.org/debian >/dev/null ||
  fail "debootstrap failed"
mount -t proc proc "$system/proc"
# The check's files go to a temporary folder of the new system; `inside` names it as that system sees it.
check=$(mktemp -d "$system/tmp/tolva-check.XXXXXX")
inside=${check#"$system"}
cp "$deb" "$check/tolva.deb"
say "installing $(basename "$deb") with its declared dependencies"
chroot "$system" apt-get update -qq >&2
chroot "$system" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$inside/tolva.deb" >&2 ||
  fail "the package does not install"

printf '%s' '%PDF-1.4
1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj
2 0 obj<</Type/Pages/Kids[3 0 R 4 0 R]/Count 2>>endobj
3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj
4 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 300 300]>>endobj
trailer<</Root 1 0 R>>
%%EOF
' >"$check/two.pdf"
run() { chroot "$system" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
run tolva-cli --help >/dev/null || fail "tolva-cli --help"
run tolva-cli extract --pages 2 -o "$inside/second.pdf" "$inside/two.pdf" >/dev/null || fail "tolva-cli extract"
run tolva-cli searchable -o "$inside/searchable.pdf" "$inside/two.pdf" >/dev/null || fail "tolva-cli searchable"
run tolva --version || fail "tolva --version"
status=0
run QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$inside" timeout 8 tolva "$inside/two.pdf" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "tolva ended with status $status instead of showing the document"
say "the package installs and runs on a clean Debian 12"
