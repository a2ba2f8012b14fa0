#!/usr/bin/env python3
"""Makes the browser build's font: Noto Sans CJK TC cut down to every character the game can
show from its own text (the content pack, the game's sources and the page), plus printable ASCII and the
common CJK punctuation, as WOFF2. What a player types beyond that falls back to the system's fonts.
Only the subsetter's default layout features are kept, the ones a browser applies by itself: the
alternates that canvas text never asks for (half-width, proportional, ruby forms...) are left
out. The outlines are written without subroutines, which WOFF2 compresses better.

usage: make_webfont.py FONT[:INDEX] OUTPUT.woff2 FOLDER...
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

TEXT_SUFFIXES = {".json", ".txt", ".md", ".cpp", ".h", ".html", ".js"}
ALWAYS = {chr(c) for c in range(0x20, 0x7F)} | set("，。、！？：；「」『』（）…—～·《》〈〉％＋－０１２３４５６７８９")


def characters(folders):
    found = set(ALWAYS)
    for folder in folders:
        for file in sorted(pathlib.Path(folder).rglob("*")):
            if file.suffix in TEXT_SUFFIXES and file.is_file():
                found.update(file.read_text(encoding="utf-8", errors="ignore"))
    return {c for c in found if c.isprintable() or c == "\u3000"}


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    font_arg, output, folders = argv[1], argv[2], argv[3:]
    path, _, index = font_arg.partition(":")
    font = TTFont(path, fontNumber=int(index or 0), lazy=False)
    options = subset.Options()
    options.flavor = "woff2"
    options.desubroutinize = True
    options.notdef_outline = True
    options.hinting = False
    subsetter = subset.Subsetter(options)
    chars = characters(folders)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    font.flavor = "woff2"
    font.save(output)
    print(f"{output}: {len(chars)} characters")


if __name__ == "__main__":
    main(sys.argv)
