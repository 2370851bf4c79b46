#!/usr/bin/env bash
# Builds a static Qt 6 for 64-bit Windows from Debian's own qtbase source,
# with MinGW-w64 and Debian's native Qt as the host tools, into a cache
# outside the clone; a finished build is reused. Prints the install prefix.
# Needs the packages of `scripts/setup.sh windows`. With --cached it builds
# nothing: it prints the prefix of a finished build, or fails if there is none.
# With --tag it prints the tag that ends the prefix's name and does nothing
# else.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

options=(
  -DBUILD_SHARED_LIBS=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF
)
# The cache is named by the version and the options, so a change to either
# builds a new Qt beside the old one.
tag=$(printf '%s\n' "${options[@]}" | cat - "$root/cmake/mingw-w64.cmake" | sha256sum | cut -c1-12)
if [ "${1:-}" = --tag ]; then
  echo "$tag"
  exit 0
fi

version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null | sed 's/+.*//') ||
  true
[ -n "$version" ] || { echo "windows-qt.sh: Debian's qt6-base-dev is not installed" >&2; exit 1; }
cache="${XDG_CACHE_HOME:-$HOME/.cache}/vamcalc"
prefix="$cache/qt-$version-mingw64-static-$tag"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
[ "${1:-}" != --cached ] || exit 1

work="$cache/qt-$version-build-$tag"
mkdir -p "$work"
if [ ! -d "$work/source" ]; then
  # Debian's source of the very qtbase that the machine has, from the
  # archive its apt already uses.
  if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    lists=/etc/apt/sources.list.d
    if [ -f "$lists/debian.sources" ]; then
      sed 's/^Types: deb$/Types: deb-src/' "$lists/debian.sources" |
        "${as_root[@]}" tee "$lists/vamcalc-deb-src.sources" >/dev/null
    fi
    if [ -f /etc/apt/sources.list ]; then
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
        "${as_root[@]}" tee "$lists/vamcalc-deb-src.list" >/dev/null
    fi
    "${as_root[@]}" apt-get update -qq
  fi
  rm -rf "$work/download"
  mkdir -p "$work/download"
  (cd "$work/download" && apt-get source -qq "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" >/dev/null)
  mv "$work/download"/qt6-base-*/ "$work/source"
  rm -rf "$work/download"
fi

cmake -S "$work/source" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  "${options[@]}" >"$work/configure.log" 2>&1 ||
  { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
