#!/bin/sh
# The program's exit status, started as a player would (fresh settings) on
# copies of its folder, on a virtual display:
#   - 1 after a start that failed: the database is damaged and has no backup;
#     the player says Yes to the restore and OK to every box that follows;
#   - 0 for a second instance, which ends at once and silently while the
#     first one waits at its first-start question.
#   tests/Search/exit-status.sh PROGRAM
set -e
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
. "$tools/shots.sh"
program=$1
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
fresh_home
for copy in failing intact; do cp -a "$(dirname "$program")" "$home/$copy"; done
: > "$home/failing/Bibles.mdb"
rm -f "$home/failing/Compacted.bak"
name=$(basename "$program")
on_display sh -c '
  set -e
  . "$0/shots.sh"
  failing=$1 intact=$2
  # Waits for the one window titled $1, presses its default button, and
  # waits until it has gone.
  answer() {
    expect_windows "$1"
    id=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
    xdotool windowfocus --sync "$id" key Return
    while xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$id"; do sleep 0.2; done
  }

  "$failing" &
  pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  answer "Database Error"   # restore from a backup: Yes, but there is none
  answer "Database Error"   # "Unable to restore database."
  answer "Database Error"   # the second attempt failed
  answer "Sorry.  An Unanticipated Error Has Occurred"  # the third attempt, reported
  status=0
  wait $pid || status=$?
  [ "$status" -eq 1 ] || { echo "a failed start ended with status $status, not 1" >&2; exit 1; }

  "$intact" &
  first=$!
  trap "kill $first 2>/dev/null || true" EXIT
  expect_windows "Computer Speed Measurement Request"
  status=0
  "$intact" || status=$?
  [ "$status" -eq 0 ] || { echo "a second instance ended with status $status, not 0" >&2; exit 1; }
  echo "exit status 1 after a failed start, 0 for a second instance"
' "$tools" "$home/failing/$name" "$home/intact/$name"
