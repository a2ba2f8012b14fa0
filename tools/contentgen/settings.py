"""content/settings.json: the designers' values, one section per component that reads them.

Pacing: a tap at turbo level 0 gives Level_Arr[0] XP. At about five taps a second, chapter
totals of 1800 + 3000 + 3500 + 4800 + 1000 = 14,100 XP take about 47 minutes at level 0;
a few turbo boosts (2 to 4 XP a tap until the chapter's end resets them) bring a whole game
to about 30 to 40 minutes. Each total is a multiple of its chapter's episode count.
"""

import json
import os

from writers import write_json

CHAPTER_EPISODES = [6, 6, 5, 6, 1]

SETTINGS = {
    "LocalDataManager": {
        "Level_Arr": [1, 2, 3, 4, 6, 8],
        "XP_Arr": [1800, 3000, 3500, 4800, 1000],
        "IsTest": False,
    },
    "StoryManager": {
        "StoryFolder": "Main",
        "PictureList": "TextAsset/PictureTitle_Story",
        "AnimationList": "TextAsset/PictureTitle_Anim",
        "DiaryFile": "TextAsset/Diary",
    },
    "AdManager": {
        "IsTest": False,
        "AppKey": "demo-app-key",
        "RewardedVideoId": "demo-rewarded",
        "InterstitialId": "demo-interstitial",
        "BannerId": "demo-banner",
    },
    # Addresses the pages open in the browser: placeholders naming this game, no real accounts.
    "PageControl": {
        "StoreHost": "https://store.example",
        "PackageId": "com.example.bunnytap",
    },
    "SettingPage": {
        "SocialPage": "https://social.example/bunnytap",
        "StorePage": "https://taptap.example/app/bunnytap",
    },
    "LocalAdNetwork": {
        "Fill": 1.0,
        "LoadDelaySeconds": 1.5,
        "VideoSeconds": 5.0,
    },
    # True erases the whole store each time the title starts (a test switch).
    "LogoManager": {
        "IsDeleted": False,
    },
}


def generate(content):
    totals = SETTINGS["LocalDataManager"]["XP_Arr"]
    assert all(t % n == 0 for t, n in zip(totals, CHAPTER_EPISODES))
    path = os.path.join(content, "settings.json")
    # Other components add their own sections: keep them, replace only ours.
    merged = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            merged = json.load(f)
    merged.update(SETTINGS)
    write_json(path, merged)
