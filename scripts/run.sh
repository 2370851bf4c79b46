#!/usr/bin/env bash
# Installs what is missing, builds vamcalc and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh build
cmake --preset default
cmake --build --preset default --target vamcalc
exec build/src/app/vamcalc
