#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets with clang and libFuzzer
# and runs each of them for the given number of seconds (default 60). An
# input that crashes, hangs or breaks an invariant is kept in
# build-fuzz/crashes/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bash scripts/fuzz.sh [seconds per target]" >&2
  exit 2
fi

bash scripts/setup.sh fuzz
cmake --preset fuzz
cmake --build --preset fuzz

crashes=build-fuzz/crashes
mkdir -p "$crashes"
summary=()
failed=0
# Every target has its seed corpus under fuzz/corpus/<target>/; what the
# fuzzer learns goes to build-fuzz/corpus/<target>/, so the seeds stay as
# they are and later runs start where earlier ones stopped.
for seeds in fuzz/corpus/*/; do
  target=$(basename "$seeds")
  corpus=build-fuzz/corpus/$target
  log=build-fuzz/$target.log
  mkdir -p "$corpus"
  echo "Fuzzing $target for ${seconds}s"
  status=passed
  start=$SECONDS
  if ! "build-fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" \
      -timeout=10 -print_final_stats=1 -artifact_prefix="$crashes/$target-" \
      "$corpus" "$seeds" >"$log" 2>&1; then
    status=FAILED
    failed=1
    tail -n 60 "$log"
  fi
  elapsed=$((SECONDS - start))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  summary+=("$(printf '%-16s %12s executions in %5ss  %s' \
    "$target" "${runs:-?}" "$elapsed" "$status")")
done

printf '%s\n' "${summary[@]}"
passed=$(printf '%s\n' "${summary[@]}" | grep -c ' passed$' || true)
echo "fuzz: $passed passed, $((${#summary[@]} - passed)) failed"
if [ "$failed" -ne 0 ]; then
  echo "Crash inputs kept in $crashes/:"
  ls -l "$crashes"
fi
exit "$failed"
