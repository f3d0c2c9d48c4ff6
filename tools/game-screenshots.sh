#!/bin/sh
# Plays the end-to-end word-search game test on a virtual display and keeps
# its screenshots: a game in play and the high-score window.
#   tools/game-screenshots.sh TEST_PROGRAM OUTDIR
set -e
. "$(dirname "$0")/shots.sh"
program=$1
out=$2
[ -x "$program" ] || { echo "no test program at $program" >&2; exit 2; }
mkdir -p "$out"
fresh_home
QT_QPA_PLATFORM=xcb WORDGLEN_SHOTS=$out xvfb-run -a -s "-screen 0 1024x768x24" "$program"
check_shots "$out" game-in-play high-scores
