#!/usr/bin/python3
"""Synthesises the main window's background music and writes it as a WAV
file: 16-bit stereo PCM at 16,000 samples per second, 8,849,664 bytes of
samples (72 bars at about 125 beats a minute, 138 seconds). The build runs
it (needs python3-numpy); the output is the same on every run.

  make_music.py OUTPUT.wav

A calm piece in C major pentatonic: soft pad chords, a bass, a plucked
arpeggio and a plucked melody over the progression C Am F G | C Am Dm G,
nine sections of eight bars. Note tails that run past the end wrap round
to the start, so the piece loops without a seam.
"""
import struct
import sys

import numpy as np

RATE = 16000
EIGHTH = 3841                    # samples of an eighth note: 576 of them fill the piece
BAR = 8 * EIGHTH
BARS = 72
LENGTH = BARS * BAR              # 2,212,416 frames = 8,849,664 bytes
C_MAJOR = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Chords of each bar of an eight-bar section: root note (MIDI) and triad.
PROGRESSION = [
    (48, (60, 64, 67)),  # C
    (45, (57, 60, 64)),  # Am
    (41, (57, 60, 65)),  # F
    (43, (55, 59, 62)),  # G
    (48, (60, 64, 67)),  # C
    (45, (57, 60, 64)),  # Am
    (50, (57, 62, 65)),  # Dm
    (43, (55, 59, 62)),  # G
]

# Melodies: one bar a line, notes as "pitch:eighths" ("-" is a rest).
MELODY_A = """
E5:2 G5:2 A5:1 G5:1 E5:2
D5:3 C5:1 A4:4
C5:2 D5:2 E5:2 G5:2
D5:6 -:2
E5:2 G5:2 C6:2 A5:1 G5:1
A5:3 G5:1 E5:4
D5:2 E5:1 D5:1 C5:2 A4:2
G4:4 D5:4
"""
MELODY_B = """
G5:1 A5:1 G5:1 E5:1 D5:2 E5:2
C5:4 E5:2 A5:2
A5:2 G5:2 E5:2 C5:2
D5:2 E5:2 G5:4
C6:3 A5:1 G5:2 E5:2
E5:2 G5:2 A5:4
A5:2 G5:1 E5:1 D5:2 C5:2
D5:4 G4:4
"""


def midi(name):
    if name == "-":
        return None
    return 12 * (int(name[-1]) + 1) + C_MAJOR[name[0]]


def parse(melody):
    notes = []  # (start in eighths from the section's start, length in eighths, midi)
    for bar, line in enumerate(melody.strip().splitlines()):
        at = bar * 8
        for token in line.split():
            name, length = token.split(":")
            if midi(name) is not None:
                notes.append((at, int(length), midi(name)))
            at += int(length)
        assert at == bar * 8 + 8, line
    return notes


def frequency(note):
    return 440.0 * 2 ** ((note - 69) / 12)


class Mix:
    def __init__(self):
        self.left = np.zeros(LENGTH)
        self.right = np.zeros(LENGTH)

    def add(self, start, sound, pan=0.0, gain=1.0):
        """Adds a mono sound at sample start, wrapping past the end."""
        index = (start + np.arange(len(sound))) % LENGTH
        left = gain * (1 - pan) / 2 * 2 ** 0.5
        right = gain * (1 + pan) / 2 * 2 ** 0.5
        np.add.at(self.left, index, sound * left)
        np.add.at(self.right, index, sound * right)


def time_axis(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def pluck(note, seconds, brightness=1.0):
    t = time_axis(seconds)
    f = frequency(note)
    sound = np.zeros_like(t)
    for k in range(1, 7):
        if k * f > RATE / 2 * 0.9:
            break
        decay = 2.2 + k * 1.6 / brightness
        sound += np.sin(2 * np.pi * k * f * t + k) * np.exp(-decay * t) / k ** 1.4
    attack = np.minimum(1.0, t / 0.004)
    release = np.minimum(1.0, (t[-1] - t) / 0.05 + 1e-9)
    return sound * attack * release


def pad(notes, seconds):
    t = time_axis(seconds)
    sound = np.zeros_like(t)
    for note in notes:
        for detune in (-0.12, 0.12):
            f = frequency(note) * 2 ** (detune / 12)
            for k in range(1, 4):
                sound += np.sin(2 * np.pi * k * f * t + note + k) / k ** 2
    envelope = np.minimum(1.0, t / 0.45) * np.minimum(1.0, (t[-1] - t) / 0.6 + 1e-9)
    return sound * envelope / (2 * len(notes))


def bass(note, seconds):
    t = time_axis(seconds)
    f = frequency(note)
    sound = np.sin(2 * np.pi * f * t) + 0.25 * np.sin(4 * np.pi * f * t)
    envelope = np.minimum(1.0, t / 0.01) * np.exp(-1.2 * t) * np.minimum(1.0, (t[-1] - t) / 0.08 + 1e-9)
    return sound * envelope


def shaker(seconds, rng):
    t = time_axis(seconds)
    noise = rng.standard_normal(len(t))
    # A crude high pass: the difference of neighbouring samples.
    noise = np.diff(noise, prepend=0.0)
    return noise * np.exp(-60 * t)


def section(mix, first_bar, melody=None, melody_octave=0, arpeggio=True, drums=True, rng=None):
    for bar, (root, chord) in enumerate(PROGRESSION):
        start = (first_bar + bar) * BAR
        mix.add(start, pad(chord, BAR / RATE + 0.6), gain=0.22)
        mix.add(start, bass(root, 4 * EIGHTH / RATE), gain=0.34)
        mix.add(start + 4 * EIGHTH, bass(root + 12 if bar % 2 else root, 4 * EIGHTH / RATE), gain=0.26)
        if arpeggio:
            pattern = [chord[0], chord[1], chord[2], chord[1] + 12, chord[2], chord[1], chord[0] + 12, chord[2]]
            for i, note in enumerate(pattern):
                pan = -0.35 if i % 2 else 0.35
                mix.add(start + i * EIGHTH, pluck(note, 0.9, 0.7), pan=pan, gain=0.10)
        if drums:
            for i in range(1, 8, 2):
                mix.add(start + i * EIGHTH, shaker(0.12, rng), pan=0.2, gain=0.035)
    if melody:
        for at, length, note in parse(melody):
            seconds = max(0.5, length * EIGHTH / RATE + 0.4)
            mix.add(first_bar * BAR + at * EIGHTH, pluck(note + 12 * melody_octave, seconds), pan=-0.1, gain=0.24)


def main():
    rng = np.random.default_rng(7731)
    mix = Mix()
    plan = [  # melody, octave, arpeggio, drums
        (None, 0, True, False),
        (MELODY_A, 0, True, True),
        (MELODY_A, 0, True, True),
        (MELODY_B, 0, True, True),
        (MELODY_B, 1, True, True),
        (MELODY_A, -1, False, False),
        (MELODY_A, 0, True, True),
        (MELODY_B, 0, True, True),
        (None, 0, True, False),
    ]
    for i, (melody, octave, arpeggio, drums) in enumerate(plan):
        section(mix, i * 8, melody, octave, arpeggio, drums, rng)

    stereo = np.stack([mix.left, mix.right], axis=1)
    stereo *= 0.5 / np.max(np.abs(stereo))  # peaks at half of full scale
    samples = np.round(stereo * 32767).astype("<i2").tobytes()
    assert len(samples) == 8849664

    header = b"RIFF" + struct.pack("<I", 36 + len(samples)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 2, RATE, RATE * 4, 4, 16)
    header += b"data" + struct.pack("<I", len(samples))
    with open(sys.argv[1], "wb") as out:
        out.write(header + samples)


if __name__ == "__main__":
    main()
