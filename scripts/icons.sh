#!/usr/bin/env bash
# Draws the page's home-screen icons with the game's own icon drawer, the picture the install takes
# (app/web/icons/icon-192.png and icon-512.png, committed): run again only when the horse's looks change.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "${HORSERACE_JOBS:-$(nproc)}" --target horserace_icon >/dev/null
mkdir -p app/web/icons
for size in 192 512; do build/release/app/horserace_icon "$size" "app/web/icons/icon-$size.png"; done
echo "icons: app/web/icons/icon-192.png app/web/icons/icon-512.png"
