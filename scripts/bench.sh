#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and prints in one run: the
# cost per call of reading, spelling, calculating and of the loan methods
# with a 1200-row schedule, four loan offers of the longest kind with
# their rates and the standing of a 1200-month loan on a day, and the
# spelling beside ICU's on one mixed list of numbers; the window's time to
# show and to answer a key press beside a bare Qt window of the same
# widgets, and the standing window's to answer one; the details window for
# the longest schedule beside an empty window, off screen and on an X
# display (Xvfb where there is none) from construction to its first painted
# frame, and that schedule with its due dates alone; the program's peak
# memory beside that bare window's; and the program's start, until its
# window is mapped, beside the floor's in ../shared/perf, the bare window's
# with the program's font and translations, and that window's with the
# program's code loaded as well.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench --target vamcalc vamcalc_logic_bench \
  vamcalc_window_bench vamcalc_bare_window vamcalc_details_bench \
  vamcalc_start_bench vamcalc_start_loaded vamcalc_run_stat \
  vamcalc_details_open >/dev/null

export QT_QPA_PLATFORM=offscreen

echo "== Reading, spelling, calculating, the loan methods and the standing, per call"
build-bench/bench/vamcalc_logic_bench

echo
echo "== The window beside bare Qt windows (processor time of the GUI thread)"
# Repeated in shuffled order, and compared by their medians, so that load
# from other programs falls on both windows alike.
build-bench/bench/vamcalc_window_bench --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_display_aggregates_only=true

echo
echo "== The details window for 1200 instalments beside an empty window of its size"
build-bench/bench/vamcalc_details_bench --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_display_aggregates_only=true

echo
echo "== The same two windows on an X display, shown until first painted, in turns"
# Off screen nothing is mapped or flushed to a display; here both windows
# pay for that alike, as they do for the user.
if [ -n "${DISPLAY:-}" ]; then
  QT_QPA_PLATFORM=xcb build-bench/bench/vamcalc_details_open 21
else
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    env QT_QPA_PLATFORM=xcb build-bench/bench/vamcalc_details_open 21
fi

# Starts a window program, waits until its peak resident memory has stopped
# growing for a second (it is then shown and idle), stops it and prints that
# peak in KiB.
peak_kib() {
  "$@" 2>/dev/null &
  local pid=$! peak=0 last=-1 still=0
  while [ "$still" -lt 10 ]; do
    sleep 0.1
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    if [ "$peak" = "$last" ]; then still=$((still + 1)); else still=0; fi
    last=$peak
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$peak"
}

program=$(peak_kib build-bench/src/app/vamcalc)
bare=$(peak_kib build-bench/bench/vamcalc_bare_window)
echo
echo "== Peak memory, shown and idle"
awk -v program="$program" -v bare="$bare" 'BEGIN {
  printf "%-24s %10s %10s %7s\n", "", "program", "bare", "ratio"
  printf "%-24s %7d KiB %6d KiB %7.2f\n", "peak resident memory",
    program, bare, program / bare
}'

echo
echo "== Start until the window is mapped, 21 rounds in turns (medians; x: against the floor, then each step against the one before)"
# The floor is the team's bare window in ../shared/perf (VAMCALC_FLOOR names
# another folder of it): the same seventeen widgets and caption in a Qt
# window, no font, translation or icon of its own. "dressed" is this
# benchmark's bare window given the program's font, captions and Qt's
# Persian texts, which the program cannot start without.
floor_source=${VAMCALC_FLOOR:-../shared/perf}
if [ ! -f "$floor_source/bare.cpp" ]; then
  echo "no floor in $floor_source (set VAMCALC_FLOOR); start-up not measured"
  exit 0
fi
cmake -S "$floor_source" -B build-bench/floor -G Ninja \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench/floor >/dev/null
start_up=(bash bench/start_up.sh build-bench/bench/vamcalc_run_stat 21
  floor=build-bench/floor/bare dressed=build-bench/bench/vamcalc_start_bench
  loaded=build-bench/bench/vamcalc_start_loaded
  program=build-bench/src/app/vamcalc)
# On the X11 display the program meets on a desktop; a virtual one where
# there is none.
if [ -n "${DISPLAY:-}" ]; then
  QT_QPA_PLATFORM=xcb "${start_up[@]}"
else
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "${start_up[@]}"
fi
