#!/usr/bin/env bash
# Installs what the benchmarks compare Tolva with (not needed to build, run or test Tolva):
# Ghostscript for file-size reduction and OCRmyPDF for text recognition. Then builds the benchmarks
# through scripts/setup.sh.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(ghostscript ocrmypdf)
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "setup-benchmarks: installing packages needs root or sudo." >&2; exit 1; }
  sudo_cmd=(sudo)
fi
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup-benchmarks: installing ${missing[*]}" >&2
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq >&2
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}" >&2
fi
"$root/scripts/setup.sh"
