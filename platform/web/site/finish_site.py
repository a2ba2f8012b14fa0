#!/usr/bin/env python3
"""Gathers the browser build in SITE: the program, its font and the content packs named by their
content (name.HASH.ext; the program and the packs also gzip-compressed, as name.HASH.ext.gz, for
browsers that can decompress them, whatever the web server does), the page's loader (page/loader/*.js in order, as one file, also named by
its content), index.html naming them all with their sizes, the service worker with this build's
files and id, the web app manifest and the icon.

usage: finish_site.py PAGE PROGRAM_DIR PACK_DIR FONT ICON SITE
"""
import gzip
import hashlib
import json
import pathlib
import shutil
import struct
import sys

LOADER_PARTS = ["cover.js", "downloads.js", "tablock.js", "savedgame.js", "updates.js", "pack.js", "fullscreen.js",
                "frametimes.js", "main.js"]


def hashed(site, name, data, compressed=False):
    stem, _, ext = name.partition(".")
    file = f"{stem}.{hashlib.sha256(data).hexdigest()[:12]}.{ext}"
    (site / file).write_bytes(data)
    entry = {"file": file, "size": len(data)}
    if compressed:
        packed = gzip.compress(data, 9, mtime=0)
        (site / (file + ".gz")).write_bytes(packed)
        entry["gz"] = {"file": file + ".gz", "size": len(packed)}
    return entry


def main(argv):
    if len(argv) != 7:
        sys.exit(__doc__)
    page, program, packs, font, icon, site = (pathlib.Path(a) for a in argv[1:])
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)

    build = {
        "program": hashed(site, "bunnytap.js", (program / "bunnytap.js").read_bytes(), True),
        "wasm": hashed(site, "bunnytap.wasm", (program / "bunnytap.wasm").read_bytes(), True),
        "font": hashed(site, "font.woff2", font.read_bytes()),
        "content": [hashed(site, p.name, p.read_bytes(), True) for p in sorted(packs.glob("content-*.pack"))],
    }
    loader_text = "// The page's loader, made by the build from its parts.\n(function () {\n'use strict';\n"
    loader_text += "".join((page / "loader" / part).read_text(encoding="utf-8") for part in LOADER_PARTS) + "})();\n"
    loader = hashed(site, "loader.js", loader_text.encode())
    entries = [build["program"], build["wasm"], build["font"], *build["content"]]
    names = [e["file"] for e in entries]
    compressed = [e.get("gz", e)["file"] for e in entries]
    index = (page / "index.html").read_text(encoding="utf-8")
    build["id"] = hashlib.sha256(" ".join(names + [loader["file"], index]).encode()).hexdigest()[:16]
    index = index.replace("@BUILD@", json.dumps(build, separators=(",", ":"))).replace("@LOADER@", loader["file"])
    (site / "index.html").write_text(index, encoding="utf-8")

    shutil.copyfile(icon, site / "icon.png")
    width, height = struct.unpack(">II", icon.read_bytes()[16:24])
    manifest = (page / "manifest.webmanifest").read_text(encoding="utf-8").replace("@ICON_SIZE@", f"{width}x{height}")
    (site / "manifest.webmanifest").write_text(manifest, encoding="utf-8")

    page_files = ["index.html", loader["file"], "manifest.webmanifest", "icon.png"]
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@BUILD_ID@", build["id"]).replace("@FILES@", json.dumps(page_files + names))
    worker = worker.replace("@COMPRESSED_FILES@", json.dumps(page_files + compressed))
    (site / "sw.js").write_text(worker, encoding="utf-8")
    for files, kind in ((page_files + names, "as they are"), (page_files + compressed, "compressed")):
        print(f"{site}: build {build['id']}, {sum((site / f).stat().st_size for f in files)} bytes {kind}")


if __name__ == "__main__":
    main(sys.argv)
