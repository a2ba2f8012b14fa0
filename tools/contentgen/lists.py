"""The two picture title lists and the animation descriptions."""

import os

import pictures
from writers import write_json

# The animation book, in the album's fixed order of animation names.
ANIMATIONS = [
    ("Idle", "發呆中", "什麼也不做，只是靜靜地坐著。鼻子一動一動的，偶爾眨眨眼睛。"),
    ("Run", "蹦蹦跳跳", "後腳一蹬，咻地跳到下一個地方。兔子跑起來的時候，耳朵會往後貼。"),
    ("stand", "站起來看看", "用後腳站得直直的，看看遠方有什麼好玩的事。是好奇心的表現。"),
    ("ch1", "愛心滿滿", "心情好的時候，會輕輕地原地一蹦。空氣裡好像飄著愛心。"),
    ("ch2", "洗臉時間", "用前腳仔細地洗臉、整理耳朵。愛乾淨是兔子的天性。"),
    ("ch3", "快樂跳", "在空中扭身踢腿的跳躍，只有在非常非常快樂的時候才看得到。"),
    ("ch4", "紅蘿蔔點心", "捧著甜甜的紅蘿蔔，喀滋喀滋地吃。一次只能吃一小段喔。"),
    ("sick", "好好休息", "身體不舒服的時候，需要安靜地休息。陪在牠身邊，就是最好的照顧。"),
]


def generate(content):
    write_json(os.path.join(content, "TextAsset/PictureTitle_Story.json"),
               [{"title": title, "info": info} for title, _, info in pictures.PICTURES],
               compact_records=True)
    write_json(os.path.join(content, "TextAsset/PictureTitle_Anim.json"),
               [{"title": title, "info": info} for _, title, info in ANIMATIONS],
               compact_records=True)
