#!/usr/bin/env bash
# Installs what is missing and renders the program icon into the PNG sizes
# that desktops look up in the hicolor theme, into packaging/icons/hicolor/.
# Run it after changing packaging/vamcalc.svg or the small design
# packaging/icons/vamcalc-small.svg, and commit the PNGs it writes.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh icons
for size in 16 24 32 48 64 128 256; do
  # Below 32 pixels the coins of the full design blur into a smudge; the
  # small design keeps only the per cent sign.
  source=packaging/vamcalc.svg
  [ "$size" -lt 32 ] && source=packaging/icons/vamcalc-small.svg
  out=packaging/icons/hicolor/${size}x${size}/apps
  mkdir -p "$out"
  rsvg-convert --width "$size" --height "$size" --output "$out/vamcalc.png" "$source"
  echo "$out/vamcalc.png"
done
