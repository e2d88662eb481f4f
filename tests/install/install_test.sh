#!/usr/bin/env bash
# The installed game, as a packager's `cmake --install` leaves it in a fresh prefix, runs from there:
# the program, its desktop entry and icon, the licence; --version and a headless race.
# Usage: install_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log"
status=0
for file in bin/horserace bin/horserace-headless share/applications/horserace.desktop share/icons/hicolor/256x256/apps/horserace.png \
            share/doc/horserace/LICENSE share/doc/horserace/CREDITS; do
    [ -s "$work/prefix/$file" ] || { echo "install: $file is missing"; status=1; }
done
for game in "$work/prefix/bin/horserace" "$work/prefix/bin/horserace-headless"; do
    version="$("$game" --version)"
    echo "install: $version"
    [[ "$version" =~ ^horserace\ [0-9]+\.[0-9]+.*\ \(commit\ ([0-9a-f]{7,}|unknown)\)$ ]] ||
        { echo "install: $game --version printed \"$version\""; status=1; }
done
# The headless program from another folder, with a data folder of its own, so that nothing of the build
# tree is used.
game="$work/prefix/bin/horserace-headless"
(cd "$work" && "$game" --autoplay --races 1 --seed 3 --quiet --data-dir "$work/data" >race.txt) ||
    { echo "install: the installed game's race failed"; status=1; }
grep -Eq "^autoplay: race 1 (won|lost)" "$work/race.txt" || { echo "install: no race result:"; cat "$work/race.txt"; status=1; }
echo "install: $(tail -n 1 "$work/race.txt")"
exit "$status"
