#!/usr/bin/env bash
# Brings the catalogues in translations/ up to date with the texts of the sources: new texts come
# in unfinished (for the translator), texts gone from the sources go. English is the sources' own
# language, so its catalogue holds only the plural forms of the texts with %n.
#
#   scripts/update-translations.sh          all catalogues
#   LUPDATE=/path/to/lupdate scripts/...    another lupdate than Qt 6's of the system
#
# The build makes the catalogues' binary form (.qm) and builds it into the program; the tests check
# that every catalogue is complete (scripts/check-translations.py).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      lupdate=$candidate
      break
    fi
  done
fi
[ -n "$lupdate" ] || { echo "update-translations: no lupdate (Debian: qt6-l10n-tools)" >&2; exit 1; }

cd "$root"
options=(-recursive src -extensions cpp,h -locations none -no-obsolete -silent)
translated=()
for ts in translations/tolva_*.ts; do
  [ "$ts" = translations/tolva_en.ts ] || translated+=("$ts")
done
if [ ${#translated[@]} -gt 0 ]; then
  "$lupdate" "${options[@]}" -ts "${translated[@]}"
fi
"$lupdate" "${options[@]}" -pluralonly -ts translations/tolva_en.ts
