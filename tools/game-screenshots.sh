#!/bin/sh
# Plays the end-to-end word-search game test on a virtual display and keeps
# its screenshots: a game in play and the high-score window.
#   tools/game-screenshots.sh TEST_PROGRAM OUTDIR
exec "$(dirname "$0")/test-screenshots.sh" "$1" "$2" "" game-in-play high-scores
