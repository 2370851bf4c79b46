#!/usr/bin/env bash
# Installs what is missing, builds vamcalc and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh build
# Without the tests, whose tools only the test command installs.
cmake --preset default -DVAMCALC_BUILD_TESTS=OFF
cmake --build --preset default --target vamcalc
exec build/src/app/vamcalc
