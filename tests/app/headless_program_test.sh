#!/usr/bin/env bash
# The headless program is the same game as `horserace --headless` without the window's libraries: it maps
# neither SDL nor GL nor fonts, plays the same race into the same log, and refuses screenshots in one line.
# Usage: headless_program_test.sh HEADLESS_PROGRAM FULL_PROGRAM
set -euo pipefail
headless="$1"
full="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
libraries="$(ldd "$headless")"
echo "headless program: $(wc -l <<<"$libraries") shared objects, the full program $(ldd "$full" | wc -l)"
if grep -Eiq "libSDL|libGL|libEGL|libepoxy|libfreetype|libpng|libX11" <<<"$libraries"; then
    echo "the headless program links the window's libraries:"
    echo "$libraries"
    status=1
fi
"$headless" --autoplay --races 1 --seed 5 --data-dir "$work/a" >"$work/headless.log"
"$full" --headless --autoplay --races 1 --seed 5 --data-dir "$work/b" >"$work/full.log"
cmp -s "$work/headless.log" "$work/full.log" || { echo "the two programs' logs differ:"; diff "$work/headless.log" "$work/full.log" | head; status=1; }
code=0
"$headless" --max-seconds 1 --screenshot "$work/x.png" --data-dir "$work/c" 2>"$work/err.txt" || code=$?
if [ "$code" -ne 2 ] || ! grep -q "need the full program" "$work/err.txt" || [ -e "$work/c/settings.db" ]; then
    echo "a screenshot asked of the headless program: exit $code, $(cat "$work/err.txt")"
    status=1
fi
exit "$status"
