#!/usr/bin/env bash
# Takes the README's pictures with the game itself, drawn headless: docs/menu.png (the main menu, after
# the privacy question and the greeting) and docs/race.png (the built-in player's first race, just
# after the start); docs/screens.png, a contact sheet of every screen in the order a new player meets
# them, each a thumbnail with its caption; and the icon the install takes, app/icon/horserace.png, drawn
# by the game's renderer. The same seed gives the same pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh imagemagick
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target horserace horserace_icon >/dev/null
game=build/release/app/horserace
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The way to each screen, from the privacy question on a first run. The ads are left as a player meets
# them: the waits after the race outlast the full-screen ads of the result and pause screens.
to_menu='wait 5.5
press Agree
wait 8
press PopUp OK
wait 1'
to_levels="$to_menu
press Play
press Mode 1
press SelectMode_Button"
to_race="$to_levels
press Level 1
wait 0.5
press Select_Button
wait 1.1"
# 8.4 s after the race scene loads, the start slider stands in its perfect window.
started="$to_race
wait 8.4
tap"

# name|caption|script: one line a screen, in the order of the sheet.
screens=(
    "consent|Privacy question|wait 5.5"
    "menu|Main menu|$to_menu"
    "modes|Modes|$to_menu
press Play
wait 1"
    "levels|Levels|$to_levels
wait 1"
    "details|Level details|$to_levels
press Level 1
wait 1"
    "store|Store|$to_menu
press Horses
press Open Store
wait 1.5"
    "horse|Your horse|$to_menu
press Horses
wait 1"
    "settings|Settings, How to play|$to_menu
press Settings
wait 1"
    "start|Race start|$to_race
wait 8.2"
    "sprint|Final sprint|$started
wait 27.5
sprint 1.5"
    "finish|Finish: the win orbit|$started
wait 30
sprint 8
wait 4"
    "win|Win|$started
wait 30
sprint 8
wait 20"
    "loss|Loss|$to_race
wait 70"
    "pause|Pause|$started
wait 10
press Pause
wait 7"
)

mkdir -p docs
shoot() {  # name script-file: the window when the script ends, into $work/name.png
    "$game" --headless --script "$2" --data-dir "$work/data-$1" --screenshot "$work/$1.png" >/dev/null
}
# Four games at a time.
failed=0
running=0
started_one() {
    running=$((running + 1))
    if [ "$running" -ge 4 ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
}
sheet=()
for entry in "${screens[@]}"; do
    name="${entry%%|*}"
    rest="${entry#*|}"
    printf '%s\n' "${rest#*|}" >"$work/$name.txt"
    shoot "$name" "$work/$name.txt" &
    started_one
    sheet+=(-label "${rest%%|*}" "$work/$name.png")
done
"$game" --headless --autoplay --data-dir "$work/race" --max-seconds 23 --screenshot docs/race.png >/dev/null &
for job in $(jobs -p); do wait "$job" || failed=1; done
[ "$failed" = 0 ] || { echo "screenshots: a run of the game failed" >&2; exit 1; }

cp "$work/menu.png" docs/menu.png
montage -font "$font" -pointsize 15 -background "#1b2033" -fill "#e8e8e8" "${sheet[@]}" \
    -tile 5x -geometry 320x180+6+6 -define png:compression-level=9 -define png:exclude-chunks=date,time \
    docs/screens.png
build/release/app/horserace_icon 256 app/icon/horserace.png
echo "screenshots: docs/menu.png docs/race.png docs/screens.png app/icon/horserace.png"
