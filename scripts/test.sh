#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test. Exits non-zero on any failure.
# Usage: scripts/test.sh [preset]   (debug by default; asan, tsan, release and web also work)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
[ "$preset" = web ] && exec scripts/web-test.sh  # the browser build, tested under Node and Chromium
# The sanitizer preset is built with clang, whose libFuzzer runtime the fuzz programs link.
if [ "$preset" = asan ]; then scripts/setup.sh clang libclang-rt-14-dev; else scripts/setup.sh; fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
