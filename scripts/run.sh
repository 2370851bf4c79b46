#!/usr/bin/env bash
# Installs what is missing, builds vamcalc and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh build
# In build-run/, without the tests, whose tools only the test command
# installs; build/ stays the tests' folder.
cmake --preset run
cmake --build --preset run --target vamcalc
exec build-run/src/app/vamcalc
