#!/usr/bin/env bash
# Installs what is missing, builds vamcalc for release and makes its Debian
# package, build-pkg/vamcalc_<version>_<architecture>.deb, which Debian's
# checker lintian then looks over (an error or a warning fails).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh package
cmake --preset package
cmake --build --preset package
(cd build-pkg && cpack -G DEB)
lintian --fail-on error,warning build-pkg/vamcalc_*.deb
