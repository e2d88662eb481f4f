#!/usr/bin/env bash
# Takes the README's pictures with the game itself, drawn headless: docs/menu.png (the main menu, after
# the privacy question and the greeting) and docs/race.png (the built-in player's first race, just
# after the start); and the icon the install takes, app/icon/horserace.png, drawn by the game's renderer.
# The same seed gives the same pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target horserace horserace_icon >/dev/null
game=build/release/app/horserace
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/menu.txt" <<'SCRIPT'
wait 5.5
press Agree
wait 8
press PopUp OK
wait 1
SCRIPT
mkdir -p docs
"$game" --headless --script "$work/menu.txt" --data-dir "$work/menu" --screenshot docs/menu.png >/dev/null
"$game" --headless --autoplay --data-dir "$work/race" --max-seconds 23 --screenshot docs/race.png >/dev/null
build/release/app/horserace_icon 256 app/icon/horserace.png
echo "screenshots: docs/menu.png docs/race.png app/icon/horserace.png"
