#!/usr/bin/env bash
# Installs what is missing, builds vamcalc with its tests and runs them all.
# With --sanitize, builds into build-sanitize/ with AddressSanitizer and
# UndefinedBehaviorSanitizer instead; any report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
options=()
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  options=(-DVAMCALC_SANITIZE=ON)
  export UBSAN_OPTIONS=print_stacktrace=1
fi

bash scripts/setup.sh test
# The tests are named, since scripts/run.sh builds into build/ without them.
cmake -S . -B "$build" -G Ninja -DVAMCALC_BUILD_TESTS=ON "${options[@]}"
cmake --build "$build"
# The window tests need no screen: Qt draws them off-screen.
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure
