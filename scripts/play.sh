#!/usr/bin/env bash
# Installs what is missing, builds and runs the game. Arguments go to the game. Where there is no
# display (neither DISPLAY nor WAYLAND_DISPLAY), or the one named cannot be reached, and --headless is
# not asked for, the built-in player races three times headless, with those arguments: the race results
# are printed and the whole log goes to headless.log in the data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target horserace >/dev/null
game=build/release/app/horserace

# The data folder the game uses: --data-dir DIR when given, else $XDG_DATA_HOME/horserace.
data="${XDG_DATA_HOME:-$HOME/.local/share}/horserace"
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
    [ "${args[i]}" = "--data-dir" ] && [ $((i + 1)) -lt ${#args[@]} ] && data="${args[i + 1]}"
done

play_headless() {
    local why=$1
    shift
    mkdir -p "$data"
    echo "play: $why, so the built-in player races headless; the log goes to $data/headless.log"
    exec "$game" --headless --autoplay --races 3 --quiet --log "$data/headless.log" "$@"
}

if [[ " $* " == *" --headless "* ]]; then
    exec "$game" "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    play_headless "no display found" "$@"
fi
# The game says in one line, with exit code 2, when the display it was given cannot be reached.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
{ "$game" "$@" 2>&1 1>&3 3>&- | tee "$errors" >&2; } 3>&1 || status=${PIPESTATUS[0]}
if [ "$status" -eq 2 ] && grep -q "cannot reach the display" "$errors"; then
    rm -f "$errors"
    play_headless "the display cannot be reached" "$@"
fi
exit "$status"
