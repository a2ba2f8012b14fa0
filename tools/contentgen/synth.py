"""Sound synthesis: instruments, effects, loudness matching and Ogg Vorbis output."""

import os
import subprocess
import tempfile
import wave

import numpy as np

RATE = 32000


def seconds(n):
    return int(round(n * RATE))


def silence(duration):
    return np.zeros(seconds(duration))


def time_axis(duration):
    return np.arange(seconds(duration)) / RATE


def note_hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def envelope(n, attack, decay_rate, release=0.02):
    """Fast attack, exponential decay, short release at the end."""
    t = np.arange(n) / RATE
    env = np.exp(-t * decay_rate)
    a = max(1, seconds(attack))
    env[:a] *= np.linspace(0, 1, a)
    r = min(n, max(1, seconds(release)))
    env[-r:] *= np.linspace(1, 0, r)
    return env


def partials(freq, duration, amps, ratios=None, decay=3.0, attack=0.005, decay_spread=1.0):
    """Additive tone: partial k at ratios[k] x freq, amplitude amps[k], higher ones decay faster."""
    ratios = ratios or [k + 1 for k in range(len(amps))]
    n = seconds(duration)
    t = np.arange(n) / RATE
    out = np.zeros(n)
    for k, (amp, ratio) in enumerate(zip(amps, ratios)):
        if freq * ratio > RATE / 2.2:
            continue
        out += amp * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-t * decay * (1 + k * decay_spread))
    return out * envelope(n, attack, 0.0)


def music_box(freq, duration=1.6):
    return partials(freq, duration, [1.0, 0.35, 0.18, 0.1], [1, 2, 3.01, 4.2], decay=2.4, decay_spread=0.8)


def bell(freq, duration=2.0):
    return partials(freq, duration, [1.0, 0.5, 0.3, 0.25, 0.12], [1, 2.01, 2.76, 4.07, 5.43], decay=1.4,
                    decay_spread=0.6)


def piano(freq, duration=1.8):
    return partials(freq, duration, [1.0, 0.45, 0.25, 0.12, 0.06, 0.03], decay=1.6, attack=0.004,
                    decay_spread=0.5)


def pluck(freq, duration=0.9):
    return partials(freq, duration, [1.0, 0.6, 0.3, 0.2, 0.1], decay=4.5, attack=0.002, decay_spread=0.7)


def bass(freq, duration=0.8):
    return partials(freq, duration, [1.0, 0.35, 0.1], decay=2.5, attack=0.01, decay_spread=0.5)


def pad(freqs, duration, attack=0.6, release=0.8, level=0.25):
    n = seconds(duration)
    t = np.arange(n) / RATE
    out = np.zeros(n)
    for f in freqs:
        for detune in (-0.0025, 0.0, 0.0025):
            out += np.sin(2 * np.pi * f * (1 + detune) * t) + 0.25 * np.sin(4 * np.pi * f * (1 + detune) * t)
    env = np.ones(n)
    a, r = min(n, seconds(attack)), min(n, seconds(release))
    env[:a] = np.linspace(0, 1, a)
    env[-r:] = np.minimum(env[-r:], np.linspace(1, 0, r))
    return out * env * level / (len(freqs) * 3)


def noise(duration, rng):
    return rng.uniform(-1, 1, seconds(duration))


def lowpass(x, cutoff):
    """One-pole low-pass filter."""
    a = np.exp(-2 * np.pi * cutoff / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i, v in enumerate(x):
        acc = (1 - a) * v + a * acc
        y[i] = acc
    return y


def highpass(x, cutoff):
    return x - lowpass(x, cutoff)


def sweep(f0, f1, duration, shape=1.0):
    """A sine gliding from f0 to f1."""
    n = seconds(duration)
    k = np.linspace(0, 1, n) ** shape
    freq = f0 + (f1 - f0) * k
    return np.sin(2 * np.pi * np.cumsum(freq) / RATE)


def mix_at(out, sound, start, gain=1.0):
    """Adds `sound` into `out` from `start` seconds; what runs past the end wraps to the start,
    so a track loops without a seam."""
    i = seconds(start) % len(out)
    n = len(sound)
    first = min(n, len(out) - i)
    out[i:i + first] += gain * sound[:first]
    rest = sound[first:]
    while len(rest):
        k = min(len(rest), len(out))
        out[:k] += gain * rest[:k]
        rest = rest[k:]


def comb(x, delay, feedback):
    d = seconds(delay)
    y = x.copy()
    for start in range(d, len(y), d):
        end = min(start + d, len(y))
        y[start:end] += feedback * y[start - d:end - d]
    return y


def reverb(x, wet=0.22, size=1.0, loop=False):
    """A small Schroeder-style room; with `loop` the tail wraps to the start."""
    tail = seconds(1.5 * size)
    padded = np.concatenate([x, np.zeros(tail)])
    acc = np.zeros_like(padded)
    for delay, fb in ((0.0297, 0.77), (0.0371, 0.74), (0.0411, 0.72), (0.0437, 0.70)):
        acc += comb(padded, delay * size, fb)
    acc = lowpass(acc, 5000) / 4
    out = padded * (1 - wet) + acc * wet
    if loop:
        head = out[:len(x)].copy()
        head[:tail] += out[len(x):]
        return head
    return out


def normalise(x, rms_db, peak=0.89):
    """Scales to a target loudness (RMS in dBFS), then soft-limits the peaks."""
    rms = np.sqrt(np.mean(x ** 2)) + 1e-12
    y = x * (10 ** (rms_db / 20) / rms)
    return np.tanh(y / peak) * peak


def write_ogg(samples, path, quality=2):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pcm = (np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, "sound.wav")
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm)
        # A fixed stream serial keeps the output byte-identical from run to run.
        subprocess.run(["oggenc", "--quiet", "-q", str(quality), "-s", "20160402", "-o", path, wav_path],
                       check=True)
