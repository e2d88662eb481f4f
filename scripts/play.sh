#!/usr/bin/env bash
# Installs what is missing, builds and runs the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target horserace >/dev/null
exec build/release/app/horserace "$@"
