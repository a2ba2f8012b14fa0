"""The sound effects: the eight the game plays by name and those the story names."""

import os

import numpy as np

import synth
from synth import note_hz, mix_at, envelope, seconds

SE_RMS_DB = -17.0


def _blank(duration):
    return np.zeros(seconds(duration))


def add(*parts):
    """Sum of sounds of different lengths, aligned at their start."""
    out = np.zeros(max(len(p) for p in parts))
    for p in parts:
        out[:len(p)] += p
    return out


def blip(f0, f1, duration=0.09):
    return synth.sweep(f0, f1, duration, 0.6) * envelope(seconds(duration), 0.003, 30)


def chord_chime(midis, gap, duration=1.2, instrument=synth.bell):
    out = _blank(duration + gap * len(midis))
    for i, m in enumerate(midis):
        tone = instrument(note_hz(m), duration)
        out[seconds(i * gap):seconds(i * gap) + len(tone)] += tone * 0.6
    return out


def noise_burst(rng, duration, low, high, decay):
    n = synth.noise(duration, rng)
    band = synth.highpass(synth.lowpass(n, high), low)
    return band * envelope(len(band), 0.002, decay)


def thud(freq=80, duration=0.25):
    return synth.sweep(freq * 1.8, freq, duration, 0.3) * envelope(seconds(duration), 0.002, 16)


def shutter(rng):
    out = _blank(0.3)
    mix_at(out, noise_burst(rng, 0.04, 1500, 9000, 80), 0.0, 1.0)
    mix_at(out, noise_burst(rng, 0.05, 800, 6000, 60), 0.11, 0.8)
    mix_at(out, thud(300, 0.05), 0.11, 0.3)
    return out


def water_drop():
    return synth.sweep(500, 1500, 0.12, 2.0) * envelope(seconds(0.12), 0.002, 25)


def knocks(rng, count=3):
    out = _blank(0.25 * count + 0.2)
    for i in range(count):
        mix_at(out, add(thud(140, 0.12), 0.5 * noise_burst(rng, 0.05, 300, 2500, 70)), i * 0.22)
    return out


def door(rng):
    out = _blank(0.9)
    mix_at(out, noise_burst(rng, 0.05, 1500, 7000, 90), 0.0, 0.6)          # latch
    creak = synth.sweep(380, 520, 0.45, 1.0) * (0.5 + 0.5 * np.sin(2 * np.pi * 30 * synth.time_axis(0.45)))
    mix_at(out, creak * envelope(len(creak), 0.05, 3) * 0.25, 0.08)
    mix_at(out, thud(90, 0.3), 0.55, 0.9)
    return out


def thunder(rng):
    rumble = synth.lowpass(synth.lowpass(synth.noise(2.6, rng), 300), 200)
    rumble *= envelope(len(rumble), 0.05, 1.3) * (1 + 0.6 * np.sin(2 * np.pi * 2.3 * synth.time_axis(2.6)))
    out = rumble * 4
    mix_at(out, noise_burst(rng, 0.3, 200, 5000, 12), 0.02, 0.7)
    return out


def munch(rng):
    out = _blank(0.75)
    for i in range(4):
        mix_at(out, noise_burst(rng, 0.07, 1200, 6000, 45), i * 0.17 + rng.uniform(0, 0.02), 0.9)
    return out


def hop():
    return synth.sweep(220, 520, 0.18, 0.5) * envelope(seconds(0.18), 0.005, 12)


def firework(rng):
    out = _blank(2.2)
    whistle = synth.sweep(700, 1800, 0.6, 1.0) * envelope(seconds(0.6), 0.05, 1.0)
    mix_at(out, whistle * 0.3, 0.0)
    mix_at(out, add(thud(60, 0.7) * 1.2, noise_burst(rng, 0.6, 80, 1200, 6)), 0.62)
    for _ in range(24):
        mix_at(out, noise_burst(rng, 0.02, 2000, 8000, 150), 0.8 + rng.uniform(0, 1.2), rng.uniform(0.2, 0.5))
    return out


def shop_bell():
    out = _blank(1.6)
    mix_at(out, synth.bell(note_hz(88), 1.4), 0.0, 0.6)
    mix_at(out, synth.bell(note_hz(91), 1.2), 0.12, 0.5)
    return out


def train():
    t = synth.time_axis(1.4)
    vib = 1 + 0.004 * np.sin(2 * np.pi * 5 * t)
    horn = sum(np.sin(2 * np.pi * f * vib * t) + 0.3 * np.sin(4 * np.pi * f * vib * t) for f in (311, 392))
    env = np.minimum(1, t / 0.08) * np.minimum(1, (1.4 - t) / 0.3)
    return synth.lowpass(horn * env * 0.4, 2500)


def shooting_star():
    return chord_chime([96, 93, 91, 88, 86, 84], 0.07, 1.0)


def phone(rng):
    out = _blank(1.3)
    t = synth.time_axis(0.45)
    ring = (np.sin(2 * np.pi * 880 * t) + np.sin(2 * np.pi * 1320 * t)) * (np.sin(2 * np.pi * 20 * t) > 0)
    ring *= envelope(len(ring), 0.01, 0.5)
    mix_at(out, ring * 0.35, 0.0)
    mix_at(out, ring * 0.35, 0.6)
    return out


def popper(rng):
    out = _blank(1.0)
    mix_at(out, add(noise_burst(rng, 0.08, 300, 6000, 50), thud(200, 0.08)), 0.0)
    for _ in range(14):
        mix_at(out, noise_burst(rng, 0.015, 3000, 9000, 200), 0.1 + rng.uniform(0, 0.7), rng.uniform(0.2, 0.4))
    return out


def leaves(rng):
    rustle = synth.highpass(synth.lowpass(synth.noise(1.0, rng), 5000), 1200)
    t = synth.time_axis(1.0)
    rustle *= (0.4 + 0.6 * np.abs(np.sin(2 * np.pi * 3.5 * t))) * np.sin(np.pi * t)
    return rustle


def effects():
    rng = np.random.default_rng(31)
    return {
        # played by the game itself
        "se_button": blip(600, 950) + 0.3 * blip(1200, 1900),
        "se_close": blip(760, 420, 0.11),
        "se_next": chord_chime([88, 93], 0.05, 0.35, synth.music_box),
        "se_ok": chord_chime([84, 88, 91], 0.07, 0.6),
        "se_enter": chord_chime([79, 84, 88, 91, 96], 0.06, 0.8),
        "se_start": chord_chime([72, 76, 79, 84], 0.09, 1.2, synth.piano),
        "TalkPhoto": shutter(rng),
        "water-drop1": water_drop(),
        "se_tap": blip(520, 430, 0.05),
        # named by the story
        "se_door": door(rng),
        "se_knock": knocks(rng),
        "se_thunder": thunder(rng),
        "se_munch": munch(rng),
        "se_thump": thud(70, 0.3),
        "se_hop": hop(),
        "se_firework": firework(rng),
        "se_bell": shop_bell(),
        "se_train": train(),
        "se_chime": shooting_star(),
        "se_phone": phone(rng),
        "se_popper": popper(rng),
        "se_leaves": leaves(rng),
    }


def generate(content):
    folder = os.path.join(content, "Audio/SE")
    for name, samples in effects().items():
        fade = np.ones(len(samples))
        fade[-seconds(0.01):] = np.linspace(1, 0, seconds(0.01))
        synth.write_ogg(synth.normalise(samples * fade, SE_RMS_DB), os.path.join(folder, name + ".ogg"))
