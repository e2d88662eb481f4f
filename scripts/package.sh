#!/usr/bin/env bash
# Builds the game as a packager would (release, warnings kept as warnings) and makes its .deb with cpack,
# into build/package/. Usage: scripts/package.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="${1:-${HORSERACE_JOBS:-$(nproc)}}"
build=build/package
cmake -S . -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DHORSERACE_BENCHMARKS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" -j "$jobs" --target horserace horserace-headless
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/horserace_*.deb)"
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
