#!/usr/bin/env bash
# Makes the larger corpus of real documents for the paragraph-edit corpus test, into FOLDER
# (default: build/edit-corpus), then tells how to run the test on it:
#   office/   LibreOffice exports of our own texts (office_documents.py): letters, reports with lists,
#             tables and footnotes, a table whose cells wrap, two and three columns, justified hyphenated text in English and
#             German, centred titles, text beside a picture, Greek, Cyrillic and accented Latin,
#             mixed styles with underlines and highlights, and the report with its page turned
#   debian/   PDF manuals shipped in Debian packages (pdfTeX, DocBook and office-made), with the
#             paragraphs of a few of their pages written by hand (truth/)
#   pdfium/   PDFium's own test files, when a PDFium tree with them is at hand (TOLVA_PDFIUM_TEST_FILES,
#             or the build cache); files made to crash a parser are left out
# Installs LibreOffice (Writer without a window), hyphenation dictionaries and the documentation
# packages when they are missing; the test run itself needs none of them.
#
#   scripts/corpus/make-corpus.sh [FOLDER]
#   TOLVA_CORPUS_DIR=FOLDER TOLVA_CORPUS_PAGES=6 build/tests/engine_tests --gtest_filter=EditCorpus.FolderOfRealDocuments
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-$root/build/edit-corpus}

say() { printf 'corpus: %s\n' "$*" >&2; }
fail() { printf 'corpus: error: %s\n' "$*" >&2; exit 1; }

packages=(libreoffice-writer-nogui hyphen-en-us hyphen-de bzip2-doc nettle-dev libtasn1-doc fontconfig
          liblcms2-dev shared-mime-info)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  say "installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq >&2 || fail "apt-get update failed."
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}" >&2 || fail "installing ${missing[*]} failed."
fi

mkdir -p "$out/office" "$out/debian" "$out/pdfium"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

say "writing and converting the office documents"
python3 "$here/office_documents.py" "$work/office"
# A profile of its own, so that a running LibreOffice of the user's is left alone.
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf --outdir "$out/office" \
  "$work"/office/*.fodt >/dev/null 2>&1 || fail "LibreOffice could not convert the office documents."
# The paragraphs each export holds, for the analysis benchmark.
cp "$work"/office/*.paragraphs "$out/office/"
# A page turned a quarter (its /Rotate), as a scanner or a reader's "rotate" leaves it.
qpdf --rotate=+90:1 "$out/office/report.pdf" "$out/office/report-turned.pdf" ||
  fail "qpdf could not turn the report's page."

say "copying the PDF manuals of Debian's packages"
for p in "${packages[@]}"; do
  dpkg -L "$p" 2>/dev/null | grep -E '\.pdf(\.gz)?$' || true
done | sort -u | while IFS= read -r f; do
  [ -f "$f" ] || continue
  name=$(basename "$f" .gz | tr ' ' '-')
  case "$f" in
    *.gz) gzip -dc "$f" > "$out/debian/$name" ;;
    *) cp "$f" "$out/debian/$name" ;;
  esac
done

# The paragraphs of a few of their pages, for the analysis benchmark: by hand, see truth/README.
for f in "$here"/truth/*.paragraphs; do
  [ -f "$out/debian/$(basename "$f" .paragraphs).pdf" ] && cp "$f" "$out/debian/"
done

tests=${TOLVA_PDFIUM_TEST_FILES:-}
if [ -z "$tests" ]; then
  cache=${TOLVA_PDFIUM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tolva/pdfium}
  for d in "$cache"/work-*/pdfium/testing/resources "$cache"/test-files-*/resources; do
    if compgen -G "$d/*.pdf" >/dev/null; then tests=$d; break; fi
  done
fi
if [ -n "$tests" ] && [ -d "$tests" ]; then
  say "copying PDFium's test files from $tests"
  # bug_ and fuzz files are made to break parsers: the fuzzing of hostile files is elsewhere.
  find "$tests" -maxdepth 1 -name '*.pdf' -size -2M ! -name 'bug_*' ! -name '*fuzz*' \
    -exec cp {} "$out/pdfium/" \;
else
  say "no PDFium test files found (set TOLVA_PDFIUM_TEST_FILES to a testing/resources folder)"
fi

say "made $(find "$out" -name '*.pdf' | wc -l) documents in $out"
echo "$out"
