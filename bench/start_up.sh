#!/usr/bin/env bash
# Starts the program and the bare windows of start_up_bench.cpp side by
# side, each until its window is first on the screen, and prints the median
# wall time, processor time and peak resident memory of each and their
# ratios to the bare window.
# Wall time is taken by the shell, processor time (to 10 ms) and peak memory
# by GNU time. Usage: bench/start_up.sh START_BENCH [RUNS], on an X display
# (under xvfb-run where there is none).
set -euo pipefail

bench=$1
runs=${2:-21}
out=$(mktemp)
trap 'rm -f "$out" "$out.one"' EXIT

# Taken in turns, so that load from other programs falls on all alike.
for ((run = 0; run < runs; run++)); do
  for mode in program bare dressed iconed; do
    start=$(date +%s%N)
    /usr/bin/time -f "%U %S %M" -o "$out.one" \
      env QT_QPA_PLATFORM=xcb "$bench" "$mode" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$mode $(((end - start) / 1000)) $(cat "$out.one")" >>"$out"
  done
done

awk '
function median(list, n,    sorted, i, j, t) {
  for (i = 1; i <= n; i++) sorted[i] = list[i];
  for (i = 2; i <= n; i++)
    for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
      t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t;
    }
  return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2;
}
$1 ~ /^(program|bare|dressed|iconed)$/ {
  n[$1]++
  wall[$1, n[$1]] = $2 / 1000
  cpu[$1, n[$1]] = ($3 + $4) * 1000
  rss[$1, n[$1]] = $5 / 1024
}
END {
  printf "%-8s %5s %9s %9s %10s %7s %7s %7s\n", "", "runs", "wall ms",
         "cpu ms", "peak MiB", "wall x", "cpu x", "peak x"
  split("bare dressed iconed program", modes, " ")
  for (m = 1; m <= 4; m++) {
    mode = modes[m]
    for (i = 1; i <= n[mode]; i++) {
      w[i] = wall[mode, i]; c[i] = cpu[mode, i]; r[i] = rss[mode, i]
    }
    mw[mode] = median(w, n[mode]); mc[mode] = median(c, n[mode])
    mr[mode] = median(r, n[mode])
    printf "%-8s %5d %9.0f %9.0f %10.1f %7.2f %7.2f %7.2f\n", mode, n[mode],
           mw[mode], mc[mode], mr[mode], mw[mode] / mw["bare"],
           mc[mode] / mc["bare"], mr[mode] / mr["bare"]
  }
}' "$out"
