#!/usr/bin/env bash
# Installs the Debian packages that vamcalc needs to build, test and run,
# skipping those already installed. Runs apt-get as root or through sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkgconf
  libgtest-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
  fonts-noto-ui-core fonts-dejavu-core
  xvfb xauth
  desktop-file-utils appstream dpkg-dev file libbenchmark-dev
  clang libclang-rt-14-dev llvm
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
