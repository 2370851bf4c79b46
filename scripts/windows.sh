#!/usr/bin/env bash
# Installs what is missing and builds vamcalc for 64-bit Windows with
# MinGW-w64 and a static Qt made once from Debian's own qtbase source
# (scripts/windows-qt.sh, kept in a cache outside the clone). Makes, in
# build-windows/:
#   vamcalc.exe                  the program, one file that runs alone;
#   vamcalc-<version>-win64.exe  its installer, for one user, no administrator.
# With --test it then runs every test under Wine: the logic, the window and
# the installer. With --logic-tests it builds no Qt and no window, and runs
# only the logic tests under Wine, in build-windows-logic/.
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-}"
case "$mode" in
  "" | --test | --logic-tests) ;;
  *) echo "usage: bash scripts/windows.sh [--test | --logic-tests]" >&2; exit 2 ;;
esac

bash scripts/setup.sh windows

# Wine keeps its own Windows in the cache too; Mono and Gecko, which it would
# offer to download on its first start, are not needed.
export WINEPREFIX="${XDG_CACHE_HOME:-$HOME/.cache}/vamcalc/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$(dirname "$WINEPREFIX")"

if [ "$mode" = --logic-tests ]; then
  cmake --preset windows-logic
  cmake --build --preset windows-logic
  ctest --preset windows-logic
  exit
fi

VAMCALC_QT_WINDOWS=$(bash scripts/windows-qt.sh)
export VAMCALC_QT_WINDOWS
cmake --preset windows
cmake --build --preset windows
x86_64-w64-mingw32-strip build-windows/vamcalc.exe
(cd build-windows && cpack -G NSIS >/dev/null)
ls -l build-windows/vamcalc.exe build-windows/vamcalc-*-win64.exe

if [ "$mode" = --test ]; then
  # The window tests and the installed program draw on Wine's Windows
  # desktop, which needs an X display: a virtual one here.
  xvfb-run -a -s '-screen 0 1280x1024x24' \
    ctest --preset windows
fi
