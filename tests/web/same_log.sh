#!/usr/bin/env bash
# The browser build's game, run under Node, plays the same headless game as the native one: the same
# log and the same analytics events, byte for byte.
# Usage: same_log.sh NATIVE_GAME WASM_GAME_JS [GAME OPTIONS...]
set -euo pipefail
native="$1"
wasm="$2"
shift 2
options=(--headless --autoplay --races 3 --seed 7 "$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/native" "$work/wasm"
# The same relative data folder for both, so that any path in the log reads the same.
(cd "$work/native" && "$native" "${options[@]}" --data-dir data >log.txt 2>&1)
(cd "$work/wasm" && node --no-experimental-fetch "$wasm" "${options[@]}" --data-dir data >log.txt 2>&1)
status=0
for file in log.txt data/analytics.log; do
    if ! cmp -s "$work/native/$file" "$work/wasm/$file"; then
        echo "same log: $file differs between the native and the browser build:"
        diff "$work/native/$file" "$work/wasm/$file" | head -n 20
        status=1
    fi
done
[ -s "$work/native/log.txt" ] || { echo "same log: the native game printed nothing"; status=1; }
[ "$status" = 0 ] && echo "same log: $(wc -l <"$work/native/log.txt") lines and $(wc -l <"$work/native/data/analytics.log") analytics events alike (${options[*]})"
exit "$status"
