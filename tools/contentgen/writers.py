"""Deterministic JSON output: UTF-8, readable, stable key order."""

import json
import os


def write_json(path, value, compact_records=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if compact_records and isinstance(value, list):
        # One record per line keeps long lists (story lines, titles) easy to read and diff.
        body = ",\n".join("  " + json.dumps(v, ensure_ascii=False) for v in value)
        text = "[\n" + body + "\n]\n" if value else "[]\n"
    else:
        text = json.dumps(value, ensure_ascii=False, indent=2) + "\n"
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
