#!/usr/bin/env bash
# Installs what is missing, builds vamcalc for release and makes its Debian
# package, build-pkg/vamcalc_<version>_<architecture>.deb, which Debian's
# checker lintian then looks over (an error or a warning fails).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh package
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVAMCALC_BUILD_TESTS=OFF
cmake --build build-pkg
(cd build-pkg && cpack -G DEB)
lintian --fail-on error,warning build-pkg/vamcalc_*.deb
