#!/bin/sh
# Opens the verse editor from the main window on a virtual display and keeps
# a screenshot of each tab (and of a verse being added).
#   tools/verses-screenshots.sh TEST_PROGRAM OUTDIR
set -e
. "$(dirname "$0")/shots.sh"
program=$1
out=$2
[ -x "$program" ] || { echo "no test program at $program" >&2; exit 2; }
mkdir -p "$out"
fresh_home
QT_QPA_PLATFORM=xcb WORDGLEN_SHOTS=$out xvfb-run -a -s "-screen 0 1024x768x24" "$program" screenshots
check_shots "$out" verses-categories verses-edit verses-add
