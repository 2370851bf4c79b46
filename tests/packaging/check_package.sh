#!/usr/bin/env bash
# Builds the Debian package, has Debian's checker lintian look it over,
# unpacks it into a scratch root and checks that a desktop finds the
# program, its menu entry, icons and AppStream data there, that the program
# looks for its libraries only where the system does, and that the package
# depends on the Qt 6 libraries the program links.
# Usage: check_package.sh CPACK_CONFIG SCRATCH_DIR
set -euo pipefail

config=$1
scratch=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$config" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack did not build the package"; }

shopt -s nullglob
debs=("$scratch"/out/vamcalc_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one vamcalc_*.deb, found ${#debs[@]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = vamcalc ] || fail "package name"

# Errors and warnings fail; lintian's notes for information do not.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" ||
  fail "lintian finds fault with the package"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ ", $(dpkg-deb -f "$deb" Recommends)," =~ ,\ qt6-translations-l10n[\ ,] ]] ||
  fail "Recommends lacks qt6-translations-l10n, Qt's Persian texts"

root=$scratch/root
dpkg -x "$deb" "$root"

outside=$(cd "$root" && find . -type f ! -path './usr/*')
[ -z "$outside" ] || fail "files outside /usr: $outside"

entry=$root/usr/share/applications/vamcalc.desktop
[ -f "$entry" ] || fail "no menu entry in /usr/share/applications"
desktop-file-validate "$entry" || fail "installed menu entry is not valid"

command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
program=$root/usr/bin/$command
[ -x "$program" ] || fail "Exec=$command is not a program in /usr/bin"
[ "$(head -c 4 "$program" | od -An -c | tr -d ' ')" = '177ELF' ] ||
  fail "/usr/bin/$command is not an ELF executable"
# The package holds no library, so the program has no reason to look for
# one beside itself, in /usr/bin.
! readelf -d "$program" | grep -E '\((RUN)?PATH\)' ||
  fail "/usr/bin/$command looks for libraries in folders of its own"

# Debian names the package of each Qt 6 library after its soname, lower-cased.
qt_packages=$(readelf -d "$program" |
  sed -n 's/.*Shared library: \[\(libQt6[A-Za-z]*\)\.so\.\([0-9]*\)\]/\1\2/p' |
  tr '[:upper:]' '[:lower:]')
for package in libqt6core6 libqt6widgets6; do
  grep -qx "$package" <<<"$qt_packages" ||
    fail "the program does not link $package"
done
for package in $qt_packages; do
  [[ ", $depends," =~ ,\ $package[\ ,] ]] || fail "Depends lacks $package"
done

[ -f "$root/usr/share/doc/vamcalc/Vazirmatn-OFL.txt" ] ||
  fail "no licence of the built-in font in /usr/share/doc/vamcalc"

icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
  fail "Icon=$icon has no scalable icon in the hicolor theme"
for size in 16 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
  [[ "$(file -b "$png")" == "PNG image data, $size x $size,"* ]] ||
    fail "Icon=$icon has no $size-pixel PNG in the hicolor theme"
done

metainfo=$root/usr/share/metainfo/io.github.vamcalc.vamcalc.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metainfo in /usr/share/metainfo"
grep -q '<launchable type="desktop-id">vamcalc.desktop</launchable>' \
  "$metainfo" || fail "metainfo does not launch vamcalc.desktop"
appstreamcli validate-tree --no-net "$root" ||
  fail "AppStream finds the installed tree incomplete"

echo "package $(basename "$deb") installs where the desktop looks"
