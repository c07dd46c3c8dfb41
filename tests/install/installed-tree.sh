#!/usr/bin/env bash
# An installed Tolva stands on its own: installed into a temporary prefix and then moved elsewhere
# (as a packager's staging tree is), with the user's PDFium cache out of reach, every library of
# the project is loaded from the installed tree, both programs run without a display, the open
# probe reads a PDF, and the desktop entries, the metainfo and the manual pages are valid.
#
#   installed-tree.sh BUILD-DIR SOURCE-DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { printf 'installed-tree: FAIL: %s\n' "$*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/staged" --strip >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
grep -q 'update-desktop-database' "$work/install.log" ||
  fail "an install outside the system's prefixes does not say how to update the desktop's database"
mv "$work/staged" "$work/moved"
root="$work/moved"

for f in bin/tolva bin/tolva-cli libexec/tolva/tolva-probe lib/tolva/libpdfium.so \
         share/applications/tolva.desktop share/metainfo/org.tolva.Tolva.metainfo.xml \
         share/icons/hicolor/scalable/apps/tolva.svg share/icons/hicolor/48x48/apps/tolva.png \
         share/icons/hicolor/256x256/apps/tolva.png share/man/man1/tolva.1 share/man/man1/tolva-cli.1 \
         share/kio/servicemenus/tolva-pdf-actions.desktop; do
  [ -e "$root/$f" ] || fail "the install lacks $f"
done
[ ! -e "$root/bin/tolva-probe" ] || fail "the internal probe is installed among the user's commands"

# Nobody's cache: another user's home, no build tree on the run path.
export HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LD_LIBRARY_PATH

for bin in bin/tolva bin/tolva-cli libexec/tolva/tolva-probe; do
  runpath=$(readelf -d "$root/$bin" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p; s/.*(RPATH).*\[\(.*\)\]/\1/p')
  case ":$runpath:" in
    *"$build"*|*"/.cache/"*) fail "$bin still looks for libraries in '$runpath'" ;;
  esac
  libs=$(ldd "$root/$bin") || fail "ldd cannot read $bin"
  if grep -q 'not found' <<<"$libs"; then
    fail "$bin misses libraries: $(grep 'not found' <<<"$libs" | tr -s ' \t' ' ')"
  fi
  pdfium=$(awk '/libpdfium/ {print $3}' <<<"$libs")
  [ "$(readlink -f "$pdfium")" = "$(readlink -f "$root/lib/tolva/libpdfium.so")" ] ||
    fail "$bin loads PDFium from '$pdfium', not from the installed tree"
done

help=$("$root/bin/tolva-cli" --help) || fail "tolva-cli --help failed"
grep -q 'Usage: tolva-cli' <<<"$help" || fail "tolva-cli --help printed: $help"
version=$(timeout 20 "$root/bin/tolva" --version 2>&1) || fail "tolva --version failed without a display: $version"
grep -q 'Tolva' <<<"$version" || fail "tolva --version printed: $version"
usage=$(timeout 20 "$root/bin/tolva" --help 2>&1) || fail "tolva --help failed without a display: $usage"

# The probe and the command-line tool do real work with the installed PDFium.
printf '%s' '%PDF-1.4
1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj
2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj
3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj
trailer<</Root 1 0 R>>
%%EOF
' >"$work/one.pdf"
"$root/libexec/tolva/tolva-probe" "$work/one.pdf" || fail "the installed probe cannot read a PDF"
out=$("$root/bin/tolva-cli" extract -o "$work/out.pdf" "$work/one.pdf") || fail "tolva-cli extract failed: $out"
[ -s "$work/out.pdf" ] || fail "tolva-cli extract wrote nothing"

desktop-file-validate "$root/share/applications/tolva.desktop" || fail "the desktop entry is not valid"
desktop-file-validate "$root/share/kio/servicemenus/tolva-pdf-actions.desktop" ||
  fail "the file manager's service menu is not valid"
appstreamcli validate --no-net "$root/share/metainfo/org.tolva.Tolva.metainfo.xml" ||
  fail "the metainfo is not valid"
for page in tolva tolva-cli; do
  warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$root/share/man/man1/$page.1" 2>&1) ||
    fail "the manual page $page.1 cannot be formatted"
  [ -z "$warnings" ] || fail "the manual page $page.1 has warnings: $warnings"
done
echo "installed-tree: the installed Tolva stands on its own"
