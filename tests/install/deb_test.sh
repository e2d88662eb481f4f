#!/usr/bin/env bash
# The .deb that cpack makes of a build: it holds the two programs, the desktop entry, the icon and the
# licences under /usr, depends on runtime packages alone (no -dev package, nothing of the build), and the
# game unpacked from it runs. Usage: deb_test.sh CPACK BUILD_DIR
set -euo pipefail
cpack="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/out/horserace_*.deb)"
status=0
depends="$(dpkg-deb --field "$deb" Depends)"
echo "deb: $(basename "$deb"), Depends: $depends"
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libfmt9 libepoxy0 libegl1 libgles2 libegl-mesa0 \
              fonts-dejavu-core; do
    grep -Eq "(^|, )$needed(,|$)" <<<"$depends" || { echo "deb: Depends lacks $needed"; status=1; }
done
if grep -Eq -- "-dev(,|$| )|cmake|g\+\+|clang" <<<"$depends"; then
    echo "deb: Depends names a build package"
    status=1
fi
dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/horserace usr/bin/horserace-headless usr/share/applications/horserace.desktop \
            usr/share/icons/hicolor/256x256/apps/horserace.png usr/share/doc/horserace/LICENSE; do
    [ -s "$work/root/$file" ] || { echo "deb: $file is missing"; status=1; }
done
(cd "$work" && ./root/usr/bin/horserace-headless --autoplay --races 1 --quiet --data-dir "$work/data" >race.txt) ||
    { echo "deb: the unpacked game's race failed"; status=1; }
grep -Eq "^autoplay: race 1 (won|lost)" "$work/race.txt" || { echo "deb: no race result"; status=1; }
exit "$status"
