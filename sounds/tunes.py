#!/usr/bin/env python3
"""The game's two themes as note sequences, written out as standard MIDI files for fluidsynth.

Each theme is a few tracks of notes on a beat grid; every track holds the same number of bars, so the
theme loops cleanly. Usage: tunes.py OUT_DIR   (writes menu-music.mid and race-music.mid, and prints
each theme's loop length in seconds)."""
import struct
import sys

TICKS = 480  # a beat

NOTE = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def pitch(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb2' -> 46."""
    n = NOTE[name[0]]
    rest = name[1:]
    if rest[0] == '#':
        n, rest = n + 1, rest[1:]
    elif rest[0] == 'b':
        n, rest = n - 1, rest[1:]
    return 12 * (int(rest) + 1) + n


def notes(text):
    """'C4:1 E4:0.5 -:0.5' -> [(pitch or None, beats)]; '-' is a rest, 'C4+E4' a chord."""
    out = []
    for word in text.split():
        what, beats = word.split(':')
        out.append((None if what == '-' else [pitch(p) for p in what.split('+')], float(beats)))
    return out


def var_len(n):
    b = [n & 0x7F]
    n >>= 7
    while n:
        b.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(b)


def track(channel, program, volume, seq, repeats):
    events = []  # (tick, order, bytes)
    events.append((0, 0, bytes([0xC0 | channel, program])))
    events.append((0, 0, bytes([0xB0 | channel, 7, volume])))
    t = 0
    for _ in range(repeats):
        for chord, beats in seq:
            length = int(beats * TICKS)
            if chord:
                for p in chord:
                    events.append((t, 1, bytes([0x90 | channel, p, 96])))
                    events.append((t + int(length * 0.92), 0, bytes([0x80 | channel, p, 0])))
            t += length
    events.sort(key=lambda e: (e[0], e[1]))
    data, last = b'', 0
    for tick, _, ev in events:
        data += var_len(tick - last) + ev
        last = tick
    data += var_len(0) + b'\xff\x2f\x00'
    return b'MTrk' + struct.pack('>I', len(data)) + data, t


def write(path, bpm, tracks, repeats):
    tempo = bytes([0x00, 0xFF, 0x51, 0x03]) + struct.pack('>I', 60000000 // bpm)[1:]
    head = tempo + b'\x00\xff\x2f\x00'
    chunks = [b'MTrk' + struct.pack('>I', len(head)) + head]
    lengths = set()
    for channel, program, volume, text in tracks:
        chunk, ticks = track(channel, program, volume, notes(text), repeats)
        chunks.append(chunk)
        lengths.add(ticks)
    assert len(lengths) == 1, f'{path}: the tracks differ in length: {lengths}'
    with open(path, 'wb') as f:
        f.write(b'MThd' + struct.pack('>IHHH', 6, 1, len(chunks), TICKS) + b''.join(chunks))
    return lengths.pop() / repeats / TICKS * 60 / bpm


# The menu theme: a relaxed tune in C over a I-vi-IV-V walk, 8 bars at 112 beats a minute.
MENU = (112, [
    (0, 0, 92, 'E5:1 G5:1 A5:1 G5:1  E5:1.5 D5:0.5 C5:2  A4:1 C5:1 D5:1 E5:1  D5:3 -:1 '
               'E5:1 G5:1 A5:1 C6:1  B5:1.5 A5:0.5 G5:2  F5:1 E5:1 D5:1 B4:1  C5:3 -:1'),
    (1, 46, 80, 'C4+E4:2 C4+E4:2  A3+C4:2 A3+C4:2  F3+A3:2 F3+A3:2  G3+B3:2 G3+B3:2 '
                'C4+E4:2 C4+E4:2  A3+C4:2 A3+C4:2  F3+A3:2 G3+B3:2  C4+E4:2 C4+E4:2'),
    (2, 32, 100, 'C3:2 G2:2 A2:2 E2:2 F2:2 C3:2 G2:2 D3:2 C3:2 G2:2 A2:2 E2:2 F2:2 G2:2 C3:2 G2:2'),
])

# The race theme: a driving tune in D minor, 8 bars at 150 beats a minute, with a galloping bass.
RACE = (150, [
    (0, 56, 88, 'D5:1 F5:0.5 A5:0.5 D6:1 A5:1  C6:1 A5:0.5 F5:0.5 G5:2  Bb5:1 A5:0.5 G5:0.5 F5:1 E5:1 '
                'F5:1 E5:0.5 D5:0.5 E5:2  D5:1 F5:0.5 A5:0.5 D6:1 C6:1  Bb5:1 A5:0.5 G5:0.5 A5:2 '
                'G5:1 F5:0.5 E5:0.5 F5:1 G5:1  A5:2 D5:2'),
    (1, 48, 70, 'D4+F4+A4:4 C4+E4+G4:4 Bb3+D4+F4:4 A3+C#4+E4:4 D4+F4+A4:4 Bb3+D4+F4:4 '
                'G3+Bb3+D4:4 A3+C#4+E4:4'),
    (2, 33, 100, ' '.join(['D3:0.5 D3:0.25 D3:0.25'] * 8 + ['C3:0.5 C3:0.25 C3:0.25'] * 8
                          + ['Bb2:0.5 Bb2:0.25 Bb2:0.25'] * 8 + ['A2:0.5 A2:0.25 A2:0.25'] * 8)),
    (9, 0, 90, ' '.join(['C2+F#2:1 D2+F#2:1 C2+F#2:1 D2+F#2:0.5 D2:0.5'] * 8)),
])

if __name__ == '__main__':
    out = sys.argv[1]
    for name, (bpm, tracks) in (('menu-music', MENU), ('race-music', RACE)):
        # Two rounds: the clip is cut from the second, so that the first round's ringing tails lead into
        # it and the loop's seam sounds like the middle of the tune.
        seconds = write(f'{out}/{name}.mid', bpm, tracks, 3)
        print(name, f'{seconds:.6f}')
