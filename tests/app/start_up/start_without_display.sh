#!/usr/bin/env bash
# Starts the program where no window can open and checks that each time it
# says so in one line of its own, naming what it tried, and exits with
# status 1 (not Qt's abort and core dump); also when started in a folder
# holding files named like its libraries, which it must not load.
# Usage: start_without_display.sh PROGRAM
set -uo pipefail

program=$1
failed=0

# An X display number that nothing listens on, neither as a socket file nor
# as an abstract socket.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] ||
  grep -q "/tmp/.X11-unix/X$display\$" /proc/net/unix 2>/dev/null; do
  display=$((display + 1))
done

# Each case: its name, the text the line must hold, then the environment.
# It runs in the folder in $here.
here=.
check() {
  local name=$1 expected=$2
  shift 2
  local err status lines
  err=$(cd "$here" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    -u XDG_SESSION_TYPE "$@" timeout 30 "$program" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s\n' "$err" | grep -c .)
  if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && [[ "$err" == *"$expected"* ]]; then
    echo "PASS $name: $err"
  else
    echo "FAIL $name: status $status, $lines lines, wanted one naming '$expected':"
    printf '%s\n' "$err"
    failed=1
  fi
}

check "no display named" "xvfb-run"
check "X display that does not answer" "\":$display\" (DISPLAY)" \
  DISPLAY=":$display"
check "Wayland display that does not answer" "\"vamcalc-none\" (WAYLAND_DISPLAY)" \
  WAYLAND_DISPLAY=vamcalc-none
check "platform that does not exist" "\"nosuchplatform\" (QT_QPA_PLATFORM)" \
  QT_QPA_PLATFORM=nosuchplatform
check "platform that cannot start" "(QT_QPA_PLATFORM)" \
  QT_QPA_PLATFORM="offscreen:configfile=/nonexistent/vamcalc.json"

# A downloads folder, say, holding a file named like each library the
# program needs, none of them a library.
here=$(mktemp -d)
trap 'rm -rf "$here"' EXIT
program=$(realpath "$program")
for library in $(readelf -d "$program" |
  sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
  echo "not a library" >"$here/$library"
done
check "folder holding files named like its libraries" "xvfb-run"
exit "$failed"
