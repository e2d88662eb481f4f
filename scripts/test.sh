#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test. Exits non-zero on any failure.
# Usage: scripts/test.sh [preset]   (debug by default; asan, tsan, release and web also work)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
[ "$preset" = web ] && exec scripts/web-test.sh  # the browser build, tested under Node and Chromium
# The sanitizer presets are built with clang and its runtimes (libFuzzer's too, for the fuzz programs).
case "$preset" in
    asan | tsan) scripts/setup.sh clang libclang-rt-14-dev ;;
    *) scripts/setup.sh ;;
esac
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
