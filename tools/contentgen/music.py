"""The music tracks: short loops composed from a chord progression and a seeded melody, two
ambience layers for the second music channel, and the ending's closing theme."""

import os

import numpy as np

import closing_theme
import synth
from synth import note_hz, mix_at

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)

# Melody rhythms for one bar of four beats: (onset, length) in beats.
RHYTHMS_4 = [
    [(0, 1), (1, 1), (2, 1.5), (3.5, 0.5)],
    [(0, 1.5), (1.5, 0.5), (2, 2)],
    [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1), (3, 1)],
    [(0, 2), (2, 1), (3, 1)],
    [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)],
]
RHYTHMS_3 = [
    [(0, 1.5), (1.5, 0.5), (2, 1)],
    [(0, 2), (2, 1)],
    [(0, 1), (1, 1), (2, 1)],
]

TRACKS = {
    # name: tempo, beats per bar, key root, scale, progression (scale degrees, one per bar),
    #       melody instrument, layers, seed
    "BGM00": dict(tempo=88, beats=4, root=60, scale=MAJOR, chords=[0, 5, 3, 4, 0, 3, 4, 0, 5, 3, 4, 0],
                  melody="music_box", layers=("pad", "arp"), seed=1),
    "bgm_01": dict(tempo=96, beats=4, root=55, scale=MAJOR, chords=[0, 4, 5, 3, 0, 4, 3, 4, 0, 5, 3, 0],
                   melody="piano", layers=("pad", "bass", "arp"), seed=2),
    "bgm_02": dict(tempo=108, beats=4, root=65, scale=MAJOR, chords=[0, 3, 4, 0, 5, 3, 1, 4, 0, 3, 4, 0],
                   melody="pluck", layers=("pad", "bass", "shaker"), seed=3),
    "bgm_03": dict(tempo=120, beats=4, root=62, scale=MAJOR,
                   chords=[0, 3, 4, 0, 0, 3, 4, 4, 5, 3, 0, 4, 0, 3, 4, 0],
                   melody="pluck", layers=("bass", "arp", "shaker", "kick"), seed=4),
    "bgm_04": dict(tempo=92, beats=4, root=60, scale=MAJOR, chords=[0, 5, 3, 4, 0, 5, 1, 4, 3, 4, 0, 0],
                   melody="music_box", layers=("pad", "bass", "arp"), seed=5),
    "bgm_05": dict(tempo=76, beats=4, root=57, scale=MINOR, chords=[0, 5, 2, 6, 0, 3, 6, 0, 5, 0],
                   melody="piano", layers=("pad", "bass"), seed=6),
    "bgm_06": dict(tempo=84, beats=3, root=60, scale=MAJOR,
                   chords=[0, 3, 0, 4, 0, 3, 4, 0, 5, 3, 0, 4, 0, 3, 4, 0],
                   melody="bell", layers=("pad", "bass"), seed=7),
    "bgm_07": dict(tempo=70, beats=4, root=62, scale=MINOR, chords=[0, 5, 3, 4, 0, 5, 6, 0],
                   melody="piano", layers=("pad",), seed=8),
    "bgm_08": dict(tempo=72, beats=4, root=65, scale=MAJOR, chords=[0, 4, 5, 3, 0, 4, 3, 4, 3, 0],
                   melody="piano", layers=("pad", "bass", "arp"), seed=9),
}

# Played by the ending's timeline, never through the music channels.
CLOSING_THEME = "end_theme"

INSTRUMENTS = {"music_box": synth.music_box, "piano": synth.piano, "pluck": synth.pluck, "bell": synth.bell}
MUSIC_RMS_DB = -20.0


def _scale_note(track, step):
    """MIDI note of scale step `step` (0 = root, 7 = root an octave up)."""
    scale = track["scale"]
    octave, index = divmod(step, len(scale))
    return track["root"] + 12 * octave + scale[index]


def _chord(track, degree):
    return [degree, degree + 2, degree + 4]


def _melody(track, rng):
    """(bar, onset, length, scale step) for every note: chord tones on strong beats, steps
    between them, and a phrase that comes home to the root at the end."""
    rhythms = RHYTHMS_3 if track["beats"] == 3 else RHYTHMS_4
    notes, step = [], 7 + 2
    bars = len(track["chords"])
    for bar, degree in enumerate(track["chords"]):
        chord = [c + 7 for c in _chord(track, degree)] + [c + 14 for c in _chord(track, degree)]
        rhythm = rhythms[rng.integers(len(rhythms))] if bar % 4 != 3 else rhythms[1]
        for onset, length in rhythm:
            if bar == bars - 1 and onset == 0:
                step, length = 7, track["beats"]
                notes.append((bar, onset, length, step))
                break
            if onset == int(onset) and onset % 2 == 0:
                step = min(chord, key=lambda c: abs(c - step) + rng.uniform(0, 1.5))
            else:
                step = int(np.clip(step + rng.choice([-1, 1, -1, 1, 2, -2]), 5, 16))
            if rng.uniform() < 0.08 and onset > 0:
                continue
            notes.append((bar, onset, length, step))
    return notes


def render(track):
    rng = np.random.default_rng(track["seed"])
    beat = 60.0 / track["tempo"]
    bar_len = beat * track["beats"]
    out = np.zeros(synth.seconds(bar_len * len(track["chords"])))
    instrument = INSTRUMENTS[track["melody"]]
    layers = track["layers"]
    for bar, degree in enumerate(track["chords"]):
        start = bar * bar_len
        chord = _chord(track, degree)
        if "pad" in layers:
            freqs = [note_hz(_scale_note(track, c)) for c in chord]
            mix_at(out, synth.pad(freqs, bar_len + 0.6, 0.5, 0.7), start, 0.8)
        if "bass" in layers:
            root = note_hz(_scale_note(track, chord[0]) - 24)
            for b in range(0, track["beats"], 2):
                mix_at(out, synth.bass(root, beat * 1.6), start + b * beat, 0.45)
        if "arp" in layers:
            tones = [_scale_note(track, c) for c in chord] + [_scale_note(track, chord[0] + 7)]
            for k in range(track["beats"] * 2):
                f = note_hz(tones[(k if k < 4 else 7 - k) % 4])
                mix_at(out, synth.pluck(f, 0.6), start + k * beat / 2, 0.16)
        if "shaker" in layers:
            for k in range(track["beats"] * 2):
                hit = synth.highpass(synth.noise(0.06, rng), 4000) * synth.envelope(synth.seconds(0.06), 0.002, 60)
                mix_at(out, hit, start + k * beat / 2, 0.09 if k % 2 else 0.05)
        if "kick" in layers:
            for b in range(0, track["beats"], 2):
                kick = synth.sweep(110, 45, 0.16, 0.4) * synth.envelope(synth.seconds(0.16), 0.002, 18)
                mix_at(out, kick, start + b * beat, 0.35)
    for bar, onset, length, step in _melody(track, rng):
        f = note_hz(_scale_note(track, step))
        mix_at(out, instrument(f, max(0.5, length * beat + 0.6)), bar * bar_len + onset * beat, 0.5)
    return synth.normalise(synth.reverb(out, 0.25, loop=True), MUSIC_RMS_DB)


def rain(duration=24.0):
    rng = np.random.default_rng(21)
    bed = synth.lowpass(synth.noise(duration, rng), 1800) * 0.8
    out = synth.highpass(bed, 200)
    for _ in range(int(duration * 9)):
        drop = synth.sweep(rng.uniform(1800, 3200), rng.uniform(900, 1500), 0.03) * \
            synth.envelope(synth.seconds(0.03), 0.001, 120)
        mix_at(out, drop, rng.uniform(0, duration), rng.uniform(0.05, 0.15))
    return synth.normalise(_seamless(out), MUSIC_RMS_DB - 4)


def night(duration=24.0):
    rng = np.random.default_rng(22)
    out = synth.lowpass(synth.noise(duration, rng), 400) * 0.6
    t = 0.0
    while t < duration:
        chirp = np.sin(2 * np.pi * 4200 * synth.time_axis(0.18)) * \
            (0.5 + 0.5 * np.sign(np.sin(2 * np.pi * 38 * synth.time_axis(0.18))))
        chirp *= synth.envelope(len(chirp), 0.01, 6)
        for k in range(3):
            mix_at(out, chirp, t + k * 0.22, 0.12)
        t += rng.uniform(0.9, 1.8)
    return synth.normalise(_seamless(out), MUSIC_RMS_DB - 4)


def _seamless(x, fade=1.0):
    """Crossfades the end into the start so the loop has no click."""
    n = synth.seconds(fade)
    ramp = np.linspace(0, 1, n)
    head = x[:n] * ramp + x[-n:] * (1 - ramp)
    return np.concatenate([head, x[n:-n]])


def generate(content):
    folder = os.path.join(content, "Audio/BGM")
    for name, track in TRACKS.items():
        synth.write_ogg(render(track), os.path.join(folder, name + ".ogg"))
    synth.write_ogg(rain(), os.path.join(folder, "amb_rain.ogg"))
    synth.write_ogg(night(), os.path.join(folder, "amb_night.ogg"))
    synth.write_ogg(closing_theme.render(), os.path.join(folder, CLOSING_THEME + ".ogg"))
