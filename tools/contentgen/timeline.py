"""Timeline/End.json: the ending's clips.

Each clip shows one story picture (its Index into the clips' shared picture list Img_Arr) and types a
caption, "^" marking a line break. A caption waits str_Delay seconds, takes str_speed seconds per
character, stays str_timer seconds and fades over one second; it must be done before the next
clip starts. The black overlay clears during the first 1.8 s, so the first clip starts under it.

The audio track plays the closing theme from the opening black; it fades out with the last
caption, from the moment that caption begins to the end of its own fade.
"""

import os

import music
from writers import write_json

PICTURE_FOLDER = "Image/Picture/"
FIRST_START = 1.2
CLIP_SECONDS = 7.0
LAST_CLIP_SECONDS = 9.0
SPEED = 0.12
DELAY = 0.8
HOLD = 2.4
FADE = 1.0
THEME_VOLUME = 0.9

WARM = [1.0, 0.97, 0.92, 1.0]
BLOSSOM = [1.0, 0.86, 0.89, 1.0]
GOLD = [1.0, 0.93, 0.72, 1.0]

# (picture, caption, colour)
CLIPS = [
    ("friend_room", "那一天，在小雨家的客廳^我們第一次見面。", WARM),
    ("living_room_evening", "你從我的手心^小心地吃下第一片葉子。", WARM),
    ("balcony_fireworks", "夏天的煙火一朵接一朵，^你站起來看得好專心。", BLOSSOM),
    ("winter_window", "寒流來的那一天，^你圓得像一顆毛球。", WARM),
    ("birthday_party", "一週年的生日蛋糕，^你先吃掉了蠟燭。", BLOSSOM),
    ("new_garden", "搬進新家以後，^院子成了你的王國。", GOLD),
    ("old_afternoon", "後來，你最愛的是^午後陽光裡長長的午睡。", GOLD),
    ("photo_album", "所有的日子，^都收進了這本相簿裡。", WARM),
    ("garden_sunset", "謝謝你，^陪我走過這麼多個季節。", BLOSSOM),
    ("sunset_sky", "想你的時候就抬頭看看，^你一直都在那裡。", GOLD),
    ("sunset_sky", "——　謝謝遊玩　——", WARM),
]


def caption_seconds(caption):
    return DELAY + len(caption) * SPEED + HOLD + FADE


def clips():
    pictures = []
    for picture, _, _ in CLIPS:
        if PICTURE_FOLDER + picture not in pictures:
            pictures.append(PICTURE_FOLDER + picture)
    out = []
    start = FIRST_START
    for index, (picture, caption, colour) in enumerate(CLIPS):
        last = index == len(CLIPS) - 1
        duration = LAST_CLIP_SECONDS if last else CLIP_SECONDS
        assert caption_seconds(caption) <= duration, caption
        out.append({
            "start": round(start, 3),
            "duration": duration,
            "FadeImg_Anim": "FadeImg_Anim",
            "Info_str": caption,
            "str_timer": HOLD,
            "str_speed": SPEED,
            "str_Delay": DELAY,
            "str_color": colour,
            "Img_Arr": pictures,
            "Index": pictures.index(PICTURE_FOLDER + picture),
        })
        start += duration
    return out


def audio(movie_clips):
    last = movie_clips[-1]
    end = last["start"] + caption_seconds(last["Info_str"])
    return [{
        "start": 0.0,
        "duration": round(end, 3),
        "clip": "Audio/BGM/" + music.CLOSING_THEME,
        "volume": THEME_VOLUME,
        "fadeIn": 0.0,
        "fadeOut": round(end - last["start"], 3),
    }]


def generate(content):
    movie_clips = clips()
    write_json(os.path.join(content, "Timeline/End.json"), {"clips": movie_clips, "audio": audio(movie_clips)})
