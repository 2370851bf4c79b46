#!/usr/bin/env bash
# Installs what is missing, builds vamcalc with its tests and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build
# The window tests need no screen: Qt draws them off-screen.
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure
