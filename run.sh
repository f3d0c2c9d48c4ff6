#!/bin/sh
# Builds the program (Release) and starts it. Installs what is missing first.
set -e
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
# Only the program folder and what it needs: not the tests.
cmake --build build/release -j"$(nproc)" --target program
exec build/release/program/Search "$@"
