#!/usr/bin/env bash
# scripts/setup.sh plus what the benchmarks compare Tolva with (the tests do not need them):
# Ghostscript for file-size reduction and OCRmyPDF for text recognition.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TOLVA_EXTRA_PACKAGES="ghostscript ocrmypdf ${TOLVA_EXTRA_PACKAGES:-}" exec "$root/scripts/setup.sh"
