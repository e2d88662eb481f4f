#!/usr/bin/env bash
# Installs what is missing, builds and runs the game. Arguments go to the game. Where there is no
# display (neither DISPLAY nor WAYLAND_DISPLAY) and --headless is not asked for, the built-in player
# plays three races headless, with those arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target horserace >/dev/null
game=build/release/app/horserace
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
    echo "play: no display found, so the built-in player races headless: $game --headless --autoplay --races 3 $*"
    exec "$game" --headless --autoplay --races 3 "$@"
fi
exec "$game" "$@"
