#!/bin/sh
# Runs a test program on a virtual display with WORDGLEN_SHOTS set, so that
# it writes its screenshots, and checks that each one shows something.
#   tools/test-screenshots.sh TEST_PROGRAM OUTDIR "TEST_FUNCTIONS" SHOT...
# TEST_FUNCTIONS (may be empty) are the test functions to run; each SHOT is
# the name of a picture the run must leave in OUTDIR (without ".png").
set -e
. "$(dirname "$0")/shots.sh"
program=$1
out=$2
functions=$3
shift 3
[ -x "$program" ] || { echo "no test program at $program" >&2; exit 2; }
mkdir -p "$out"
fresh_home
# The test functions are words for the test program.
# shellcheck disable=SC2086
export WORDGLEN_SHOTS="$out"
on_display "$program" $functions
check_shots "$out" "$@"
