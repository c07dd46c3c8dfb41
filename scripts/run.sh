#!/usr/bin/env bash
# Sets up and builds everything (scripts/setup.sh), then starts Tolva with the given files.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
exec "${TOLVA_BUILD_DIR:-$root/build}/tolva" "$@"
