#!/usr/bin/env bash
# Installs the Debian packages that the named purposes need, skipping those
# already installed; runs apt-get as root or through sudo.
#   bash scripts/setup.sh build test    (any of: build test fuzz bench package windows icons)
set -euo pipefail

# One list per purpose: each command installs only what it uses.
build=(g++ cmake ninja-build pkgconf qt6-base-dev qt6-base-dev-tools
  qt6-qpa-plugins fonts-noto-ui-core fonts-dejavu-core qt6-translations-l10n
  libboost-dev)
test=("${build[@]}" libgtest-dev xvfb xauth desktop-file-utils appstream
  dpkg-dev file lintian libicu-dev poppler-utils strace)
fuzz=(cmake ninja-build pkgconf clang libclang-rt-14-dev llvm libmpfr-dev
  libicu-dev libboost-dev qt6-base-dev)
bench=("${build[@]}" libbenchmark-dev libicu-dev xvfb xauth xdotool)
package=("${build[@]}" dpkg-dev file lintian)
windows=("${build[@]}" libgtest-dev g++-mingw-w64-x86-64-posix
  gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 nsis xvfb
  xauth dpkg-dev icoutils)
icons=(librsvg2-bin netpbm)

if [ $# -eq 0 ]; then
  echo "usage: bash scripts/setup.sh build|test|fuzz|bench|package|windows|icons..." >&2
  exit 2
fi
packages=()
for purpose in "$@"; do
  case "$purpose" in
    build | test | fuzz | bench | package | windows | icons) ;;
    *) echo "setup.sh: unknown purpose '$purpose'" >&2; exit 2 ;;
  esac
  declare -n list="$purpose"
  packages+=("${list[@]}")
  unset -n list
done

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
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
