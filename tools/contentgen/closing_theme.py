"""The ending's closing theme: a through-composed piece in the spring theme's key (G major),
heard once from the opening black to the last caption. A music-box bar opens it, the piano
sings the theme (A), rises to the bridge (B) with the music box above it, and comes home to a
quieter A that ends on a long chord, left to ring while the timeline fades it out."""

import numpy as np

import synth
from synth import note_hz

TEMPO = 80
BEATS = 4
ROOT = 55  # G3
MAJOR = (0, 2, 4, 5, 7, 9, 11)
LENGTH = 77.0  # seconds; the final chord rings from about 69 s
RMS_DB = -20.0

# One chord (scale degree) per bar, and the melody of each section: per bar a list of
# (onset, length, scale step) in beats, step 7 being G4.
INTRO = [0]
A_CHORDS = [0, 4, 5, 3, 0, 4, 3, 4]
A_TUNE = [
    [(0, 1.5, 9), (1.5, 0.5, 8), (2, 1, 7), (3, 1, 9)],
    [(0, 2, 8), (2, 1, 6), (3, 1, 8)],
    [(0, 1.5, 9), (1.5, 0.5, 11), (2, 2, 12)],
    [(0, 1, 12), (1, 1, 11), (2, 2, 10)],
    [(0, 1.5, 9), (1.5, 0.5, 8), (2, 1, 7), (3, 1, 11)],
    [(0, 1.5, 11), (1.5, 0.5, 10), (2, 2, 8)],
    [(0, 1, 9), (1, 1, 10), (2, 1, 12), (3, 1, 10)],
    [(0, 3, 8), (3, 1, 6)],
]
B_CHORDS = [5, 3, 0, 4, 5, 3, 1, 4]
B_TUNE = [
    [(0, 2, 12), (2, 1, 14), (3, 1, 13)],
    [(0, 2, 12), (2, 2, 10)],
    [(0, 1.5, 11), (1.5, 0.5, 12), (2, 1, 14), (3, 1, 11)],
    [(0, 3, 11), (3, 1, 13)],
    [(0, 2, 14), (2, 1, 12), (3, 1, 14)],
    [(0, 1.5, 14), (1.5, 0.5, 12), (2, 2, 10)],
    [(0, 1, 12), (1, 1, 11), (2, 2, 10)],
    [(0, 3, 11), (3, 1, 8)],
]
CODA_CHORDS = [0, 4, 5, 3, 4, 0]
CODA_TUNE = A_TUNE[:4] + [[(0, 2, 8), (2, 1, 11), (3, 1, 8)], [(0, 8, 7)]]


def _note(step):
    octave, index = divmod(step, len(MAJOR))
    return ROOT + 12 * octave + MAJOR[index]


def _place(out, sound, start, gain):
    i = synth.seconds(start)
    n = min(len(sound), len(out) - i)
    if n > 0:
        out[i:i + n] += gain * sound[:n]


def render():
    beat = 60.0 / TEMPO
    bar = beat * BEATS
    out = np.zeros(synth.seconds(LENGTH + 2))
    sections = [(INTRO, [[]], "intro"), (A_CHORDS, A_TUNE, "a"), (B_CHORDS, B_TUNE, "b"),
                (CODA_CHORDS, CODA_TUNE, "coda")]
    bars = sum(len(chords) for chords, _, _ in sections)
    index = 0
    for chords, tune, part in sections:
        for chord_degree, notes in zip(chords, tune):
            start = index * bar
            last = index == bars - 1
            chord = [chord_degree, chord_degree + 2, chord_degree + 4]
            hold = bar * (2.6 if last else 1) + 0.6
            level = 0.7 if part == "coda" else 0.85
            _place(out, synth.pad([note_hz(_note(c)) for c in chord], hold, 0.8, 1.2 if last else 0.7),
                   start, level)
            if part in ("a", "b"):
                root = note_hz(_note(chord[0]) - 12)
                for b in (0, 2):
                    _place(out, synth.bass(root, beat * 1.8), start + b * beat, 0.32)
            if part in ("intro", "b"):
                tones = [_note(c + 7) for c in chord] + [_note(chord[0] + 14)]
                for k in range(BEATS * 2):
                    _place(out, synth.music_box(note_hz(tones[(k if k < 4 else 7 - k) % 4]), 1.4),
                           start + k * beat / 2, 0.13 if part == "b" else 0.2)
            for onset, length, step in notes:
                when = start + onset * beat
                _place(out, synth.piano(note_hz(_note(step)), max(0.6, length * beat + 0.8)), when,
                       0.42 if part == "coda" else 0.5)
                if part == "b":
                    _place(out, synth.music_box(note_hz(_note(step + 7)), 1.2), when, 0.1)
            if last:
                _place(out, synth.bell(note_hz(_note(14)), 5.0), start, 0.18)
            index += 1
    wet = synth.reverb(out, 0.28)[:synth.seconds(LENGTH)]
    ramp = synth.seconds(1.5)
    wet[-ramp:] *= np.linspace(1, 0, ramp)
    return synth.normalise(wet, RMS_DB)
