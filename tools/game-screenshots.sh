#!/bin/sh
# Plays an end-to-end game test on a virtual display and keeps its
# screenshots, by default those of the word-search game (a game in play and
# the high-score window's name entry and list).
#   tools/game-screenshots.sh TEST_PROGRAM OUTDIR [SHOT...]
program=$1
out=$2
shift 2
[ $# -gt 0 ] || set -- game-in-play high-score-entry high-scores
exec "$(dirname "$0")/test-screenshots.sh" "$program" "$out" "" "$@"
