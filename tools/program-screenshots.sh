#!/bin/sh
# Starts the program as a new player would (fresh settings) on a virtual
# display and keeps two screenshots: the first-start speed question and the
# main window at rest after the measurement.
#   tools/program-screenshots.sh PROGRAM OUTDIR
set -e
. "$(dirname "$0")/shots.sh"
program=$1
out=$2
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
mkdir -p "$out"
fresh_home
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  program=$0 out=$1
  "$program" &
  pid=$!
  sleep 4
  import -window root "$out/first-start.png"
  xdotool key Return          # OK: measure the speed
  sleep 16                    # the measurement takes about ten seconds
  xdotool key Return          # the box that reports the measurement
  sleep 3
  import -window root "$out/main.png"
  kill "$pid" 2>/dev/null || true
' "$program" "$out"
check_shots "$out" first-start main
