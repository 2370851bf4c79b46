#!/usr/bin/env bash
# Installs what is missing and renders the program icon into the PNG sizes
# that desktops look up in the hicolor theme, into packaging/icons/hicolor/,
# and the window's own sizes once more as raw pixels into
# packaging/icons/window/. Run it after changing packaging/vamcalc.svg or the
# small design packaging/icons/vamcalc-small.svg, and commit what it writes.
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
  # The sizes the window itself shows, as 8-bit RGBA with straight alpha, row
  # by row: the program makes its icon of them at every start without
  # decoding a PNG (src/app/shared/program_icon.cpp).
  if [ "$size" -le 64 ]; then
    mkdir -p packaging/icons/window
    pam=$(mktemp)
    pngtopam -alphapam "$out/vamcalc.png" >"$pam"
    if ! head -c 100 "$pam" | grep -aq 'MAXVAL 255' ||
      ! head -c 100 "$pam" | grep -aq 'DEPTH 4'; then
      echo "icons.sh: $out/vamcalc.png is not 8-bit RGBA" >&2
      exit 1
    fi
    tail -c $((size * size * 4)) "$pam" >"packaging/icons/window/${size}x${size}.rgba"
    rm -f "$pam"
    echo "packaging/icons/window/${size}x${size}.rgba"
  fi
done
