"""The story scripts: a small writer's format in story/epNN.txt, compiled to the story files.

A script is one command or one spoken line per line of text:

    // a comment
    [bgm bgm_01]             music: one track, two as "a,b", or -1 to stop
    [se se_door]             a sound effect
    [bg living_room]         the background picture
    [date 2016年 4月 2日]     the date card: year, month, day (n leaves a part empty)
    [time 2016年4月2日　晴]   the dialogue box's date caption
    [pause]                  a line with no new text (shows what the commands above set)
    @：text                  the player speaks      #：text   the rabbit
    -：text                  narration, no speaker  ~：text   the same speaker as before
    小雨：text               a named character

Commands apply to the next spoken line (or [pause]). "@" and "#" inside a text become the
player's and the rabbit's names when the game plays it.
"""

import os

from writers import write_json

FIELDS = ("Chapter", "BGM", "SE", "picture", "background", "action", "name", "text", "time",
          "year", "month", "day")
SPEAKER_CODES = {"@": "@", "#": "#", "-": "-1", "~": "n"}
MIN_LINES, MAX_LINES = 15, 40

SCRIPT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "story")


class ScriptError(Exception):
    pass


def _blank_line(chapter):
    line = {key: "n" for key in FIELDS}
    line["Chapter"] = chapter
    line["action"] = 0
    return line


def compile_script(text, chapter, source="script"):
    lines = []
    pending = _blank_line(chapter)
    for number, raw in enumerate(text.splitlines(), 1):
        row = raw.strip()
        if not row or row.startswith("//"):
            continue
        where = "%s:%d" % (source, number)
        if row.startswith("["):
            if not row.endswith("]"):
                raise ScriptError(where + ": unclosed command")
            word, _, arg = row[1:-1].partition(" ")
            arg = arg.strip()
            if word == "pause":
                lines.append(pending)
                pending = _blank_line(chapter)
            elif word in ("bgm", "se", "bg", "time") and arg:
                pending[{"bgm": "BGM", "se": "SE", "bg": "background", "time": "time"}[word]] = arg
            elif word == "date":
                parts = arg.split()
                if len(parts) != 3:
                    raise ScriptError(where + ": date needs year, month and day")
                pending["year"], pending["month"], pending["day"] = parts
            else:
                raise ScriptError(where + ": unknown command " + row)
            continue
        speaker, colon, said = row.partition("：")
        if not colon or not said:
            raise ScriptError(where + ": expected 'speaker：text'")
        pending["name"] = SPEAKER_CODES.get(speaker, speaker)
        pending["text"] = said
        lines.append(pending)
        pending = _blank_line(chapter)
    if any(pending[key] != "n" for key in FIELDS if key not in ("Chapter", "action")):
        raise ScriptError(source + ": commands after the last line")
    if not MIN_LINES <= len(lines) <= MAX_LINES:
        raise ScriptError("%s: %d lines, an episode needs %d to %d" % (source, len(lines), MIN_LINES,
                                                                     MAX_LINES))
    return lines


# Episodes per chapter after the prologue.
CHAPTERS = [(1, 6), (2, 6), (3, 5), (4, 6)]


def chapter_of(episode):
    first = 1
    for chapter, count in CHAPTERS:
        if episode < first + count:
            return chapter
        first += count
    return 0


def load_episodes():
    episodes = []
    for index in range(24):
        name = "ep%02d.txt" % index
        with open(os.path.join(SCRIPT_DIR, name), encoding="utf-8") as f:
            chapter = "序章" if index == 0 else "第%d章" % chapter_of(index)
            episodes.append(compile_script(f.read(), chapter, name))
    return episodes


def check_coverage(episodes):
    """The whole story uses every way the game reads a line."""
    lines = [line for episode in episodes for line in episode]
    wanted = {
        "one track": any(l["BGM"] not in ("n", "-1") and "," not in l["BGM"] for l in lines),
        "two tracks": any("," in l["BGM"] for l in lines),
        "music stop": any(l["BGM"] == "-1" for l in lines),
        "sound": any(l["SE"] != "n" for l in lines),
        "date card": any(l["day"] != "n" for l in lines),
        "date card without year": any(l["day"] != "n" and l["year"] == "n" for l in lines),
        "date caption": any(l["time"] != "n" for l in lines),
        "speaker @": any(l["name"] == "@" for l in lines),
        "speaker #": any(l["name"] == "#" for l in lines),
        "speaker blank": any(l["name"] == "-1" for l in lines),
        "speaker kept": any(l["name"] == "n" for l in lines),
        "named speaker": any(l["name"] not in ("@", "#", "-1", "n") for l in lines),
        "@ in text": any("@" in l["text"] for l in lines),
        "# in text": any("#" in l["text"] for l in lines),
        "no new text": any(l["text"] == "n" for l in lines),
    }
    missing = [k for k, ok in wanted.items() if not ok]
    if missing:
        raise ScriptError("the story never uses: " + ", ".join(missing))


def used_names(episodes):
    """Backgrounds, sounds and tracks the story names."""
    backgrounds, sounds, tracks = set(), set(), set()
    for episode in episodes:
        for l in episode:
            if l["background"] != "n":
                backgrounds.add(l["background"])
            if l["SE"] != "n":
                sounds.add(l["SE"])
            if l["BGM"] not in ("n", "-1"):
                tracks.update(l["BGM"].split(",")[:2])
    return backgrounds, sounds, tracks


def generate(content, episodes):
    folder = os.path.join(content, "TextAsset/Story/Main")
    for index, episode in enumerate(episodes):
        write_json(os.path.join(folder, "Story_%02d.json" % index), episode, compact_records=True)
