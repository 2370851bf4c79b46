#!/usr/bin/env bash
# Installs what is missing, builds vamcalc with its tests and runs them all.
# With --sanitize, builds into build-sanitize/ with AddressSanitizer and
# UndefinedBehaviorSanitizer instead; any report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."

# The builds are the presets of CMakePresets.json; the test presets run the
# window tests off-screen, so they need no screen.
preset=default
if [ "${1:-}" = "--sanitize" ]; then
  preset=sanitize
fi

bash scripts/setup.sh test
# The tests are named, for a build folder configured without them by hand.
cmake --preset "$preset" -DVAMCALC_BUILD_TESTS=ON
cmake --build --preset "$preset"
ctest --preset "$preset"
