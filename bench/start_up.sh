#!/usr/bin/env bash
# Starts window programs in turns, each until its window, captioned like the
# program's, is mapped on the X display, then ends it; prints for each the
# median wall time, processor time and peak resident memory, and the median
# of its ratios to the first program (the floor) started in the same round;
# then, from the second on, the median of its ratios to the program before
# it, which tells what each step from one to the next costs.
# Wall time runs from the start to the moment the window is found mapped,
# looked for every 5 ms; processor time and peak memory are the program's
# own, counted by RUN_STAT.
# Usage: bench/start_up.sh RUN_STAT RUNS NAME=PROGRAM... (on an X display)
set -euo pipefail

run_stat=$1
runs=$2
shift 2
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent  # no bus autolaunch
one=$(mktemp)
out=$(mktemp)
said=$(mktemp)
trap 'rm -f "$one" "$out" "$said"' EXIT

# Prints the milliseconds until a window named like the program's is mapped,
# then ends the program. A program that ends before its window appears is
# started again, at most twice: a virtual X display now and then refuses a
# connection made while it is closing another's. Gives up after that, or
# after 20 seconds.
time_to_window() {
  local start now pid try
  for ((try = 0; try < 3; try++)); do
    : >"$one"
    start=$(date +%s%N)
    "$run_stat" "$one" "$1" >/dev/null 2>"$said" &
    pid=$!
    for ((i = 0; i < 4000; i++)); do
      if xdotool search --onlyvisible --name 'Tormesh' >/dev/null 2>&1; then
        now=$(date +%s%N)
        kill "$pid"
        wait "$pid" || true
        echo $(((now - start) / 1000))
        return
      fi
      if ! kill -0 "$pid" 2>/dev/null; then
        echo "start_up.sh: $1 ended without a window, started again" >&2
        break
      fi
      sleep 0.005
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
  done
  echo "start_up.sh: no window of $1; it said:" >&2
  cat "$said" >&2
  exit 1
}

for ((run = 0; run < runs; run++)); do
  for entry in "$@"; do
    wall=$(time_to_window "${entry#*=}")
    echo "$run ${entry%%=*} $wall $(cat "$one")" >>"$out"
    # Lets the display settle, as a user would not start two at once.
    sleep 0.2
  done
done

awk -v names="$*" '
function median(list, n,    sorted, i, j, t) {
  for (i = 1; i <= n; i++) sorted[i] = list[i];
  for (i = 2; i <= n; i++)
    for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
      t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t;
    }
  return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2;
}
{ wall[$2, $1] = $3 / 1000; cpu[$2, $1] = $4 / 1000; peak[$2, $1] = $5; last = $1 }
END {
  count = split(names, entries, " ")
  for (e = 1; e <= count; e++) { split(entries[e], parts, "="); order[e] = parts[1] }
  floor = order[1]
  printf "%-8s %5s %8s %8s %10s %7s %7s %7s\n", "", "runs", "wall ms",
         "cpu ms", "peak KiB", "wall x", "cpu x", "peak x"
  for (e = 1; e <= count; e++) {
    name = order[e]; n = last + 1
    for (r = 0; r < n; r++) {
      w[r + 1] = wall[name, r]; c[r + 1] = cpu[name, r]; p[r + 1] = peak[name, r]
      rw[r + 1] = wall[name, r] / wall[floor, r]
      rc[r + 1] = cpu[name, r] / cpu[floor, r]
      rp[r + 1] = peak[name, r] / peak[floor, r]
    }
    printf "%-8s %5d %8.1f %8.1f %10d %7.3f %7.3f %7.3f\n", name, n,
           median(w, n), median(c, n), median(p, n), median(rw, n),
           median(rc, n), median(rp, n)
  }
  if (count > 2) {
    printf "\n%-22s %7s %7s %7s\n", "each against the last", "wall x", "cpu x", "peak x"
    for (e = 2; e <= count; e++) {
      name = order[e]; before = order[e - 1]
      for (r = 0; r < n; r++) {
        rw[r + 1] = wall[name, r] / wall[before, r]
        rc[r + 1] = cpu[name, r] / cpu[before, r]
        rp[r + 1] = peak[name, r] / peak[before, r]
      }
      printf "%-22s %7.3f %7.3f %7.3f\n", name " / " before, median(rw, n),
             median(rc, n), median(rp, n)
    }
  }
}' "$out"
