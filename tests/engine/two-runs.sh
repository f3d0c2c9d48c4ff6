#!/bin/sh
# Two runs of one test program at the same time under one runtime folder, as
# two checkouts or a CI run beside a developer's start them: both pass.
#   tests/engine/two-runs.sh TEST_PROGRAM
set -e
program=$1
[ -x "$program" ] || { echo "no test program at $program" >&2; exit 2; }
shared=$(mktemp -d)
trap 'rm -rf "$shared"' EXIT
mkdir -m 700 "$shared/run"
export XDG_RUNTIME_DIR="$shared/run"
"$program" -silent >"$shared/first.txt" 2>&1 &
first=$!
second_status=0
"$program" -silent >"$shared/second.txt" 2>&1 || second_status=$?
first_status=0
wait "$first" || first_status=$?
if [ "$first_status" -ne 0 ] || [ "$second_status" -ne 0 ]; then
  echo "first run: status $first_status" >&2
  cat "$shared/first.txt" >&2
  echo "second run: status $second_status" >&2
  cat "$shared/second.txt" >&2
  exit 1
fi
echo "two runs at once passed"
