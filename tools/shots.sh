# Shared by the screenshot scripts (sourced, not run):
#   fresh_home        a new player's home for the run, removed at exit
#   on_display COMMAND...   runs COMMAND on a virtual display of its own
#   expect_windows TITLE...   waits (up to 30 s) until the windows shown are
#                     exactly these, by title; fails naming what is shown
#                     instead (an error box, say)
#   check_shots DIR NAME...   each DIR/NAME.png exists and shows more than a flat colour
fresh_home() {
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  mkdir -m 700 "$home/run"
  export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
}

# The X server picks a free display number itself and holds it from the
# start (-displayfd); xvfb-run -a only guesses a free one, which another run
# can take before its server is up. It never resets (-noreset): by default it
# resets each time its last client leaves, and turns away whoever connects
# meanwhile, such as the program started between two xdotool calls. The
# server ends with the command.
on_display() {
  display_dir=$(mktemp -d)
  mkfifo "$display_dir/number"
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$display_dir/number" 2>"$display_dir/log" &
  xvfb=$!
  number=
  read -r number <"$display_dir/number" || true
  if [ -z "$number" ]; then
    echo "the virtual display did not start:" >&2
    cat "$display_dir/log" >&2
    rm -rf "$display_dir"
    return 1
  fi
  on_display_status=0
  DISPLAY=:$number QT_QPA_PLATFORM=xcb "$@" || on_display_status=$?
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$display_dir"
  return "$on_display_status"
}

# The titles of the windows on the screen, one a line, sorted.
shown_windows() {
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    xdotool getwindowname "$id"
  done | grep -v '^$' | sort
}

expect_windows() {
  expected=$(printf '%s\n' "$@" | sort)
  tries=0
  while [ "$(shown_windows)" != "$expected" ]; do
    tries=$((tries + 1))
    if [ "$tries" -ge 150 ]; then
      echo "expected the windows:" >&2
      printf '  %s\n' "$@" >&2
      echo "shown instead:" >&2
      shown_windows | sed 's/^/  /' >&2
      return 1
    fi
    sleep 0.2
  done
}

check_shots() {
  dir=$1
  shift
  for shot in "$@"; do
    [ -f "$dir/$shot.png" ] || { echo "$shot.png was not taken" >&2; exit 1; }
    colours=$(convert "$dir/$shot.png" -format %k info:)
    [ "$colours" -gt 8 ] || { echo "$shot.png shows nothing ($colours colours)" >&2; exit 1; }
  done
  echo "screenshots in $dir"
}
