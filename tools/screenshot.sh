#!/bin/sh
# Takes a screenshot of a program's windows on a virtual display, to judge the look.
#   tools/screenshot.sh OUT.png PROGRAM [ARGUMENTS...]
# SCREENSHOT_DELAY (seconds, default 3) is how long the program runs first.
set -e
. "$(dirname "$0")/shots.sh"
if [ $# -lt 2 ]; then
  echo "usage: $0 OUT.png PROGRAM [ARGUMENTS...]" >&2
  exit 2
fi
out=$1
shift
on_display sh -c '
  out=$0
  "$@" &
  program=$!
  sleep "${SCREENSHOT_DELAY:-3}"
  import -window root "$out"
  kill "$program" 2>/dev/null || true
' "$out" "$@"
echo "$out"
