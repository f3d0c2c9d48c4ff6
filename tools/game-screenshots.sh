#!/bin/sh
# Plays an end-to-end game test on a virtual display and keeps its
# screenshots, by default those of the word-search game (a game in play and
# the high-score window).
#   tools/game-screenshots.sh TEST_PROGRAM OUTDIR [SHOT...]
set -e
. "$(dirname "$0")/shots.sh"
program=$1
out=$2
shift 2
[ $# -gt 0 ] || set -- game-in-play high-scores
[ -x "$program" ] || { echo "no test program at $program" >&2; exit 2; }
mkdir -p "$out"
fresh_home
QT_QPA_PLATFORM=xcb WORDGLEN_SHOTS=$out xvfb-run -a -s "-screen 0 1024x768x24" "$program"
check_shots "$out" "$@"
