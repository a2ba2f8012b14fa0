#!/usr/bin/env python3
"""Packs the content pack for the browser, in two parts: the files the first scenes need (the
resource paths matching the patterns of FIRST_PART, one a line) and the rest. Authoring files
(*.md) stay out. Each part is one file: "BTPK", the length of the index (4 bytes, little
endian), the index as JSON ([[path, size], ...]) and the files' bytes.

Pictures become WebP: opaque ones lossy; those with transparency as the smaller of lossless and
lossy colour over an exact alpha, so their outlines stay sharp. The PNG stays where it is
smaller. Music is encoded again for a phone's download (Vorbis at the encoder's lowest quality,
at 16 kHz where the track has nothing audible above 7.5 kHz, else at 22.05 kHz); short sounds
stay as they are. Encoded files are kept in OUT_DIR for the next run, under a folder named after
the encoder settings, so changing a setting encodes everything again.

usage: pack_content.py CONTENT FIRST_PART OUT_DIR
"""
import concurrent.futures
import fnmatch
import hashlib
import json
import os
import pathlib
import struct
import subprocess
import sys
import wave

import numpy

LEFT_OUT = {".md"}
OPAQUE_PICTURE = ["-q", "60", "-m", "6"]
LOSSLESS_PICTURE = ["-lossless", "-exact", "-z", "9"]
SOFT_PICTURE = ["-q", "80", "-alpha_q", "100", "-exact", "-m", "6"]
MUSIC_FOLDER = "Audio/BGM/"
MUSIC_QUALITY = "-1"
# A track is encoded at LOW_RATE when what it holds above LOW_RATE_LIMIT Hz (which that rate
# cannot carry) is this far below the whole, so far that nobody hears it go.
LOW_RATE, LOW_RATE_LIMIT, INAUDIBLE_DB = 16000, 7500, -60.0
HIGH_RATE = 22050


def settings_folder(work, kind, *settings):
    """The folder of the files one kind of encoding made with these settings."""
    digest = hashlib.sha256(repr(settings).encode()).hexdigest()[:8]
    return work / f"{kind}-{digest}"


def png_has_alpha(data):
    colour_type = data[25] if len(data) > 25 else 6
    return colour_type in (4, 6) or b"tRNS" in data[:4096]


def is_fresh(target, source):
    return target.exists() and target.stat().st_mtime >= source.stat().st_mtime


def cwebp(source, target, mode):
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["cwebp", "-quiet", *mode, str(source), "-o", str(target)], check=True)
    return target.read_bytes()


def to_webp(source, target):
    """The picture as WebP in target, made again only when the source changed."""
    if is_fresh(target, source):
        return target.read_bytes()
    if not png_has_alpha(source.read_bytes()):
        return cwebp(source, target, OPAQUE_PICTURE)
    lossless = cwebp(source, target.with_suffix(".lossless.webp"), LOSSLESS_PICTURE)
    soft = cwebp(source, target.with_suffix(".soft.webp"), SOFT_PICTURE)
    best = min(lossless, soft, key=len)
    target.write_bytes(best)
    return best


def high_frequency_db(wav_path):
    """The share of the track's energy above LOW_RATE_LIMIT Hz, in dB."""
    with wave.open(str(wav_path)) as track:
        rate, channels = track.getframerate(), track.getnchannels()
        samples = numpy.frombuffer(track.readframes(track.getnframes()), dtype=numpy.int16)
    samples = samples.astype(numpy.float64).reshape(-1, channels).mean(axis=1)
    energy = numpy.abs(numpy.fft.rfft(samples)) ** 2
    frequencies = numpy.fft.rfftfreq(len(samples), 1 / rate)
    total = energy.sum()
    if total == 0:
        return -numpy.inf
    return 10 * numpy.log10(max(energy[frequencies > LOW_RATE_LIMIT].sum() / total, 1e-30))


def smaller_music(source, target):
    """The music as the browser gets it, made again only when the source changed."""
    if not is_fresh(target, source):
        target.parent.mkdir(parents=True, exist_ok=True)
        wav = target.with_suffix(".wav")
        subprocess.run(["oggdec", "--quiet", str(source), "-o", str(wav)], check=True)
        rate = LOW_RATE if high_frequency_db(wav) < INAUDIBLE_DB else HIGH_RATE
        subprocess.run(["oggenc", "--quiet", "-q", MUSIC_QUALITY, "--resample", str(rate), str(wav), "-o", str(target)],
                       check=True)
        wav.unlink()
    return target.read_bytes()


def browser_file(content, work, file):
    """(path in the pack, bytes) of one content file as the browser gets it."""
    relative = file.relative_to(content).as_posix()
    original = file.read_bytes()
    if relative.startswith(MUSIC_FOLDER) and file.suffix == ".ogg":
        folder = settings_folder(work, "music", MUSIC_QUALITY, LOW_RATE, LOW_RATE_LIMIT, INAUDIBLE_DB, HIGH_RATE)
        music = smaller_music(file, folder / relative)
        return relative, min(music, original, key=len)
    if file.suffix != ".png":
        return relative, original
    folder = settings_folder(work, "webp", OPAQUE_PICTURE, LOSSLESS_PICTURE, SOFT_PICTURE)
    webp = to_webp(file, folder / (relative[:-4] + ".webp"))
    return (relative[:-4] + ".webp", webp) if len(webp) < len(original) else (relative, original)


def write_pack(path, files):
    index = json.dumps([[name, len(data)] for name, data in files], ensure_ascii=False,
                       separators=(",", ":")).encode()
    with open(path, "wb") as out:
        out.write(b"BTPK" + struct.pack("<I", len(index)) + index)
        for _, data in files:
            out.write(data)


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    content, first_part, out_dir = pathlib.Path(argv[1]), pathlib.Path(argv[2]), pathlib.Path(argv[3])
    patterns = [line.strip() for line in first_part.read_text(encoding="utf-8").splitlines()
                if line.strip() and not line.startswith("#")]
    sources = sorted(f for f in content.rglob("*") if f.is_file() and f.suffix not in LEFT_OUT)
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        files = list(pool.map(lambda f: browser_file(content, out_dir, f), sources))

    def first(name):
        resource = name.rsplit(".", 1)[0]
        return any(fnmatch.fnmatchcase(resource, pattern) for pattern in patterns)

    parts = [[f for f in files if first(f[0])], [f for f in files if not first(f[0])]]
    for number, part in enumerate(parts, 1):
        write_pack(out_dir / f"content-{number}.pack", part)
        size = sum(len(data) for _, data in part)
        print(f"content-{number}.pack: {len(part)} files, {size} bytes")


if __name__ == "__main__":
    main(sys.argv)
