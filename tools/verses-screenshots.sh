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
export WORDGLEN_SHOTS="$out"
on_display "$program" screenshots
check_shots "$out" verses-categories verses-edit verses-add
