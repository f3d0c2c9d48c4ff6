#!/bin/sh
# Screenshots of the library's windows on a virtual display, to judge their look.
#   tests/utilities/screenshots.sh BUILD_DIR
# Writes BUILD_DIR/screenshots/*.png. Build the target utilities_windows_shot
# first, and the program data for the pictures of the program folder.
set -e
. "$(dirname "$0")/../../tools/shots.sh"
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
shot=$build/tests/bin/utilities_windows_shot
out=$build/screenshots
mkdir -p "$out"
take() {
  name=$1
  shift
  on_display sh -c '
    "$@" &
    program=$!
    sleep "${SCREENSHOT_DELAY:-3}"
    import -window root "$0"
    kill "$program" 2>/dev/null || true
  ' "$out/$name.png" "$shot" "$@"
  echo "$out/$name.png"
}
take about-0 about 0
take about-1 about 1
take about-4 about 4
take believers message 1
take unbelievers message 2
take unbelievers-who-is-jesus message 2 9
