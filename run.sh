#!/bin/sh
# Builds the program (Release) and starts it. Installs what is missing first.
set -e
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)"
if [ ! -x build/release/program/Search ]; then
  echo "The program Search is not built yet; nothing to start."
  exit 0
fi
exec build/release/program/Search "$@"
