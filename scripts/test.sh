#!/usr/bin/env bash
# Sets up and builds everything (scripts/setup.sh), then runs all tests. PDFium's own test files
# (scripts/pdfium-test-files.sh) are fetched for the corpus test unless TOLVA_PDFIUM_TEST_FILES names
# them already; without them that test is skipped, and says so.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
if [ -z "${TOLVA_PDFIUM_TEST_FILES:-}" ]; then
  if files=$("$root/scripts/pdfium-test-files.sh" | tail -n 1) && [ -n "$files" ]; then
    export TOLVA_PDFIUM_TEST_FILES=$files
  else
    echo "test: PDFium's test files could not be fetched; the corpus test over them is skipped." >&2
  fi
fi
build_dir=${TOLVA_BUILD_DIR:-$root/build}
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" "$@"
