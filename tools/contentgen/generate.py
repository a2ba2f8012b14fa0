#!/usr/bin/env python3
"""Regenerates the whole demo content pack: story files, lists, diary, settings, pictures,
the rabbit's frames, UI sprites and every sound and music track.

    python3 tools/contentgen/generate.py [CONTENT_DIR]      (default: the repository's content/)

Needs Debian's python3-cairo, python3-numpy, vorbis-tools and fonts-noto-cjk. Every random
choice has a fixed seed, so a run reproduces the committed files. The folders it owns
(Image, Audio, TextAsset, Animation, Timeline) are emptied first; settings.json keeps the sections of
other components.
"""

import os
import random
import shutil
import sys

import diary
import draw
import lists
import music
import pet
import pictures
import settings
import sounds
import story
import timeline
import titleart
import titlebuttons
import ui

GENERATED_FOLDERS = ("Image", "Audio", "TextAsset", "Animation", "Timeline")


def check_story_names(episodes):
    """Every background, sound and track the story names is one that this generator makes,
    and every story picture is shown somewhere."""
    backgrounds, used_sounds, tracks = story.used_names(episodes)
    titles = {title for title, _, _ in pictures.PICTURES}
    problems = []
    problems += ["background %s has no picture" % b for b in sorted(backgrounds - titles)]
    problems += ["picture %s is never shown" % p for p in sorted(titles - backgrounds)]
    problems += ["sound %s is not made" % s for s in sorted(used_sounds - set(sounds.effects()))]
    problems += ["track %s is not made" % t for t in sorted(tracks - set(music.TRACKS) - {"amb_rain", "amb_night"})]
    if problems:
        raise SystemExit("story names: " + "; ".join(problems))


def generate_pictures(content):
    for index, (title, paint_scene, _) in enumerate(pictures.PICTURES):
        surface, ctx = draw.canvas(720, 1280, opaque=True)
        paint_scene(ctx, random.Random(1000 + index))
        draw.save(surface, os.path.join(content, "Image/Picture", title + ".png"))


def main(argv):
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    content = os.path.abspath(argv[1]) if len(argv) > 1 else os.path.join(repo, "content")
    episodes = story.load_episodes()
    story.check_coverage(episodes)
    check_story_names(episodes)

    for folder in GENERATED_FOLDERS:
        shutil.rmtree(os.path.join(content, folder), ignore_errors=True)
    os.makedirs(content, exist_ok=True)

    story.generate(content, episodes)
    lists.generate(content)
    diary.generate(content)
    settings.generate(content)
    generate_pictures(content)
    pet.generate(content)
    ui.generate(content)
    titleart.generate(content)
    titlebuttons.generate(content)
    timeline.generate(content)
    sounds.generate(content)
    music.generate(content)
    print("content pack written to", content)


if __name__ == "__main__":
    main(sys.argv)
