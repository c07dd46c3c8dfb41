#!/usr/bin/env bash
# Makes sure apt can fetch the chromium source package: adds a deb-src entry for Debian bookworm
# when there is none (with sudo when not root). Quick when there is one.
set -euo pipefail
[ -n "$(apt-cache showsrc chromium 2>/dev/null || true)" ] && exit 0
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "deb-src: error: adding a deb-src entry needs root or sudo." >&2; exit 1; }
  sudo_cmd=(sudo)
fi
echo "deb-src: adding a deb-src entry for Debian bookworm (to fetch the chromium source)" >&2
printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
  "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/tolva-deb-src.sources >/dev/null
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq >&2 ||
  { echo "deb-src: error: apt-get update failed." >&2; exit 1; }
