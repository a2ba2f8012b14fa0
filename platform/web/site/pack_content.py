#!/usr/bin/env python3
"""Packs the content pack for the browser, in two parts: the files the first scenes need (the
resource paths matching the patterns of FIRST_PART, one a line) and the rest. Pictures become
WebP (lossy for opaque pictures; lossless where there is transparency, but for the pet's soft
frames, whose colour is lossy above an exact alpha; the smaller file wins over the PNG), music is encoded again at a phone's download rate (Vorbis at 22.05 kHz and the
encoder's lowest quality, about half the size; short sounds stay as they are), and authoring
files (*.md) stay out. Each part is one file: "BTPK", the length of the
index (4 bytes, little endian), the index as JSON ([[path, size], ...]) and the files' bytes.

usage: pack_content.py CONTENT FIRST_PART OUT_DIR
"""
import concurrent.futures
import fnmatch
import json
import os
import pathlib
import struct
import subprocess
import sys

LEFT_OUT = {".md"}
LOSSY_QUALITY = "70"
SOFT_SPRITE_FOLDERS = ("Image/Pet/", "Image/Anim/")
MUSIC_FOLDER = "Audio/BGM/"


def png_has_alpha(data):
    colour_type = data[25] if len(data) > 25 else 6
    return colour_type in (4, 6) or b"tRNS" in data[:4096]


def to_webp(source, target, soft):
    """The picture as WebP in target, made again only when the source changed."""
    if target.exists() and target.stat().st_mtime >= source.stat().st_mtime:
        return target.read_bytes()
    data = source.read_bytes()
    if not png_has_alpha(data):
        mode = ["-q", LOSSY_QUALITY, "-m", "6"]
    elif soft:
        mode = ["-q", "90", "-alpha_q", "100", "-exact", "-m", "6"]
    else:
        mode = ["-lossless", "-exact", "-z", "9"]
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["cwebp", "-quiet", *mode, str(source), "-o", str(target)], check=True)
    return target.read_bytes()


def smaller_music(source, target):
    """The music as the browser gets it, made again only when the source changed."""
    if not (target.exists() and target.stat().st_mtime >= source.stat().st_mtime):
        target.parent.mkdir(parents=True, exist_ok=True)
        wav = target.with_suffix(".wav")
        subprocess.run(["oggdec", "--quiet", str(source), "-o", str(wav)], check=True)
        subprocess.run(["oggenc", "--quiet", "-q", "-1", "--resample", "22050", str(wav), "-o", str(target)], check=True)
        wav.unlink()
    return target.read_bytes()


def browser_file(content, work, file):
    """(path in the pack, bytes) of one content file as the browser gets it."""
    relative = file.relative_to(content).as_posix()
    if relative.startswith(MUSIC_FOLDER) and file.suffix == ".ogg":
        music = smaller_music(file, work / "music" / relative)
        original = file.read_bytes()
        return relative, music if len(music) < len(original) else original
    if file.suffix != ".png":
        return relative, file.read_bytes()
    webp = to_webp(file, work / "webp" / (relative[:-4] + ".webp"), relative.startswith(SOFT_SPRITE_FOLDERS))
    original = file.read_bytes()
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
