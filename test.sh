#!/bin/sh
# Builds everything (Debug) and runs every test through CTest without a display.
set -e
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/debug -j"$(nproc)"
cd build/debug
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
