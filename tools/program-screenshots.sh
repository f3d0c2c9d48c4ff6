#!/bin/sh
# Starts the program as a new player would (fresh settings) on a virtual
# display and keeps two screenshots: the first-start speed question and the
# main window at rest after the measurement. The program runs on a copy of
# its folder, which it writes (the word list, its log); each shot waits for
# exactly the windows it should show, so an error box fails the run.
#   tools/program-screenshots.sh PROGRAM OUTDIR
set -e
tools=$(cd "$(dirname "$0")" && pwd)
. "$tools/shots.sh"
program=$1
out=$2
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
mkdir -p "$out"
fresh_home
cp -a "$(dirname "$program")" "$home/program"
on_display sh -c '
  . "$0/shots.sh"
  program=$1 out=$2
  "$program" &
  pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  expect_windows "Computer Speed Measurement Request"
  import -window root "$out/first-start.png"
  xdotool key Return          # OK: measure the speed (about ten seconds)
  expect_windows "Success"
  xdotool key Return          # the box that reports the measurement
  expect_windows "Quorvane Lumenfold"
  sleep 1                     # the greeting painted
  import -window root "$out/main.png"
' "$tools" "$home/program/$(basename "$program")" "$out"
check_shots "$out" first-start main
