# Shared by the screenshot scripts (sourced, not run):
#   fresh_home        a new player's home for the run, removed at exit
#   check_shots DIR NAME...   each DIR/NAME.png shows more than a flat colour
fresh_home() {
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  mkdir -m 700 "$home/run"
  export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
}

check_shots() {
  dir=$1
  shift
  for shot in "$@"; do
    colours=$(convert "$dir/$shot.png" -format %k info:)
    [ "$colours" -gt 8 ] || { echo "$shot.png shows nothing ($colours colours)" >&2; exit 1; }
  done
  echo "screenshots in $dir"
}
