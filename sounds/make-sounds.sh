#!/usr/bin/env bash
# Makes the game's sound clips again, from nothing but Debian tools, into this folder as Ogg Vorbis
# (22050 Hz, mono). The build needs none of this: the clips are committed. As root it installs the tools
# when any is missing; otherwise it names them and stops.
#   effects: sox        music: fluidsynth with the FluidR3Mono soundfont, from tunes.py's notes
#   speech:  espeak-ng  encoding: oggenc (vorbis-tools)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tools=(sox libsox-fmt-all fluidsynth fluidr3mono-gm-soundfont espeak-ng vorbis-tools python3)
missing=()
for p in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "make-sounds: missing: ${missing[*]} (sudo apt-get install -y ${missing[*]})" >&2
        exit 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
font=/usr/share/sounds/sf3/FluidR3Mono_GM.sf3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=22050
s() { sox -V1 -R "$@"; }  # -R: the same bytes every run

# name quality wav: the committed clip. The quality is oggenc's (-1 the smallest).
# oggenc takes 16-bit PCM; sox's own files may be floating point. A fixed serial number keeps the bytes.
encode() {
    s "$3" -b 16 -r $rate -c 1 "$work/encode.wav"
    oggenc -Q -q "$2" -s 24 -o "$here/$1.ogg" "$work/encode.wav"
}

# --- effects ---------------------------------------------------------------------------------------
# A hoof on turf: a low thump that falls in pitch, with a short burst of dull noise for the soil.
hoof() {  # name pitch-from pitch-to
    s -n -r $rate -c 1 "$work/thump.wav" synth 0.11 sine "$2-$3" fade q 0.002 0.11 0.09
    s -n -r $rate -c 1 "$work/soil.wav" synth 0.07 brownnoise lowpass 700 fade q 0.001 0.07 0.06 pad 0 0.04
    s -m "$work/thump.wav" "$work/soil.wav" "$work/$1.wav" norm -3
    encode "$1" 0 "$work/$1.wav"
}
hoof hoof-1 120 55
hoof hoof-2 105 48

# The crowd: a bed of many voices (noise shaped like a murmur, slowly breathing), and a cheer that swells.
s -n -r $rate -c 1 "$work/murmur.wav" synth 9 pinknoise band 900 700 tremolo 0.35 30 tremolo 2.7 15
# Loops cleanly: its last second fades into its first.
s "$work/murmur.wav" "$work/head.wav" trim 0 1
s "$work/murmur.wav" "$work/body.wav" trim 1 7
s "$work/murmur.wav" "$work/tail.wav" trim 8 1
s "$work/tail.wav" "$work/tailfade.wav" fade t 0 1 1
s "$work/head.wav" "$work/headfade.wav" fade t 1
s -m "$work/tailfade.wav" "$work/headfade.wav" "$work/seam.wav"
s "$work/seam.wav" "$work/body.wav" "$work/crowd.wav" norm -8
encode crowd -1 "$work/crowd.wav"
s -n -r $rate -c 1 "$work/cheer.wav" synth 5 pinknoise band 1200 900 tremolo 5.5 25 \
    fade t 2.5 5 1.5 norm -4
encode crowd-cheer -1 "$work/cheer.wav"

# The start: three counts, each its own pitch and length, and the go, higher and longer.
beep() {  # name frequency seconds
    s -n -r $rate -c 1 "$work/$1.wav" synth "$3" sine "$2" sine "$(($2 * 2))" remix 1,2v0.25 \
        fade q 0.005 "$3" 0.05 norm -3
    encode "$1" 1 "$work/$1.wav"
}
beep count-3 587 0.30
beep count-2 659 0.32
beep count-1 740 0.34
s -n -r $rate -c 1 "$work/go.wav" synth 0.7 square 1175 lowpass 4000 fade q 0.005 0.7 0.3 norm -5
encode go 1 "$work/go.wav"

# The menus: a button's click, coins, a star.
s -n -r $rate -c 1 "$work/click.wav" synth 0.04 square 1800 highpass 600 fade q 0.001 0.04 0.035 norm -6
encode click 1 "$work/click.wav"
s -n -r $rate -c 1 "$work/c1.wav" synth 0.12 sine 1568 fade q 0.002 0.12 0.1
s -n -r $rate -c 1 "$work/c2.wav" synth 0.3 sine 2093 fade q 0.002 0.3 0.28 pad 0.09 0
s -m "$work/c1.wav" "$work/c2.wav" "$work/coins.wav" norm -4
encode coins 1 "$work/coins.wav"
s -n -r $rate -c 1 "$work/star.wav" synth 0.6 sine 1760-3520 sine 2637 remix 1,2 \
    tremolo 18 60 fade q 0.005 0.6 0.5 norm -5
encode star 1 "$work/star.wav"

# --- music -----------------------------------------------------------------------------------------
# Three rounds of each theme are rendered; the clip is the second, so that the loop's seam carries the
# first round's ringing notes and sounds like the middle of the tune.
python3 "$here/tunes.py" "$work" > "$work/loops.txt"
while read -r name seconds; do
    level=-3
    [ "$name" = race-music ] && level=-7  # the caller speaks over it
    fluidsynth -q -n -i -r 44100 -g 0.6 -F "$work/$name-full.wav" "$font" "$work/$name.mid" >/dev/null
    s "$work/$name-full.wav" -r $rate -c 1 "$work/$name.wav" trim "$seconds" "$seconds" norm $level
    encode "$name" -1 "$work/$name.wav"
done < "$work/loops.txt"

# --- speech ----------------------------------------------------------------------------------------
# The caller's phrases, each rendered once and joined by the game at run time; the names once each.
# Trimmed to the voice, with a short fade at either end so that no click is heard where two are joined.
say() {  # name text
    espeak-ng -v en-gb -s 165 -p 55 -a 180 -w "$work/$1-raw.wav" "$2"
    s "$work/$1-raw.wav" -r $rate -c 1 "$work/$1.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% \
        reverse fade h 0.01 reverse fade h 0.02 reverse norm -2
    encode "$1" -1 "$work/$1.wav"
}
say call-off "And they're off!"
say call-takes-lead "takes the lead"
say call-take-lead "take the lead"
say call-moves-second "moves up to second"
say call-move-second "move up to second"
say call-final-stretch "Into the final stretch!"
say call-crosses-line "crosses the line"
say name-you "You"
for n in Antonio Hugo Brayden Diego; do say "name-$(echo "$n" | tr 'A-Z' 'a-z')" "$n"; done

# The commentary's bed: a distant announcer over the public address, too far off to make out, looped.
espeak-ng -v en-gb -s 150 -p 40 -a 120 -w "$work/patter-raw.wav" \
    "And here they come along the back, a tight field, nothing in it, the pace is strong, they are all \
     still in touch, what a race this is turning into."
s "$work/patter-raw.wav" -r $rate -c 1 "$work/patter.wav" lowpass 1400 reverb 60 trim 0 8 \
    fade t 0.5 8 0.5 norm -10
encode commentary-bed -1 "$work/patter.wav"

du -cb "$here"/*.ogg | tail -1 | awk '{printf "make-sounds: %d clips, %.1f KB in all\n", '"$(ls "$here"/*.ogg | wc -l)"', $1 / 1024}'
