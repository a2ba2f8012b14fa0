// The whole story flow on fixture content: the persistent root with its managers, the prologue
// handed over by the naming screen, tapped through to the main scene, then a requested episode.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Utf8.h"
#include "engine/render/DrawList.h"
#include "game/LogItems.h"
#include "game/ads/LocalAdNetwork.h"
#include "game/flow/CreatName.h"
#include "game/progress/SingletonObject.h"
#include "game/scenes/PersistentRoot.h"
#include "tests/game/story_fixture.h"

namespace game {
namespace {

// Runs the real root and story scene on files written by SetUp. Content is read only once
// StartGame runs, so a test can overwrite a story file or the saved player record first, as the
// later tests do.
struct StorySceneTest : ::testing::Test {
    audio_fixture::FixtureContent content;
    // Must stay below content: members are built in declaration order, and the app needs the
    // content folder's root.
    testing_support::TestApp t{content.root()};

    void SetUp() override {
        content.Write("settings.json",
                      R"({"LocalDataManager": {"Level_Arr": [1, 2, 3, 4, 5, 6], "XP_Arr": [600, 600, 500, 600, 100]},)"
                      R"( "StoryManager": {"StoryFolder": "Main", "PictureList": "TextAsset/PictureTitle_Story"},)"
                      R"( "AdManager": {"AppKey": "key", "BannerId": "banner"}})");
        // The order gives the picture numbers: garden is 0 and room is 1. The prologue shows room
        // and so sets Picture_1_Status, while episode 1 shows garden and sets Picture_0_Status.
        content.Write("TextAsset/PictureTitle_Story.json", story_fixture::PictureList({"garden", "room"}));
        content.WritePng("Image/Picture/room.png", 720, 1280);
        content.WritePng("Image/Picture/garden.png", 720, 1280);
        content.WritePng("Image/UI/dialog_box.png", 700, 330);
        // The first line carries the date members that bring up the date card. In the second, "@"
        // as the name becomes the player's name and "#" in the text becomes the pet's, giving
        // "【Ann】" and "Bun，歡迎回家。".
        content.Write("TextAsset/Story/Main/Story_00.json",
                      story_fixture::StoryFile({{{"background", "room"}, {"day", "2日"}, {"year", "2016年"},
                                                 {"month", "4月"}, {"time", "春天"}, {"text", "那天"}},
                                                {{"name", "@"}, {"text", "#，歡迎回家。"}}}));
        // Has no date members, so this episode goes straight to its text without a date card.
        content.Write("TextAsset/Story/Main/Story_01.json",
                      story_fixture::StoryFile({{{"background", "garden"}, {"name", "#"}, {"text", "去花園！"}}}));
        // The naming screen has saved both names and first status 1.
        t.prefs.SetString("PlayerData", R"({"PlayerName":"Ann","PetName":"Bun","FirstStatus":1})");
    }

    // The assertion inside leaves only this method, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void StartGame() {
        auto& rt = t.runtime();
        // Shared because the Story builder keeps its own copy of the pointer and uses the settings
        // each time the scene is built, after this method has returned.
        auto settings = std::make_shared<GameSettings>(GameSettings::Load(rt.resources(), rt.log()));
        BuildPersistentRoot(rt, *settings);
        rt.RegisterScene("Story", [settings](engine::Runtime& r) { BuildStoryScene(r, *settings); });
        // Main and End build nothing; they exist so that the story's scene changes have a
        // registered target and show up in the list of loads.
        rt.RegisterScene("Main", [](engine::Runtime&) {});
        rt.RegisterScene("End", [](engine::Runtime&) {});
        // The gate reads open before the root has started, so wait for it to have managers too.
        auto gateOpen = [&] {
            auto* root = rt.FindObjectOfType<SingletonObject>();
            return root->All_Index > 0 && root->IsLoadOver();
        };
        // Gives up after ten frames, so a gate that stays shut fails the assertion below instead
        // of hanging the test.
        for (int frame = 0; frame < 10 && !gateOpen(); ++frame) t.app.Frame();
        ASSERT_TRUE(gateOpen());
    }

    // Returns the first live object of that name, or null. Destroyed objects can still be listed,
    // so they are passed over.
    engine::GameObject* Find(const std::string& name) {
        for (const auto& object : t.runtime().objects())
            if (object->name == name && !object->isDestroyed()) return object.get();
        return nullptr;
    }

    // Taps the date card or the story until the main scene is requested.
    void TapThrough() {
        // Needs at least one earlier scene load, since it looks at the last one. The limit of 50
        // taps turns a story that never ends into a failed assertion.
        for (int tap = 0; tap < 50 && t.app.sceneLoads().back() != "Main"; ++tap) {
            if (Find("DateCard")->activeSelf()) {
                t.app.PressButton(*Find("DateCard"));
                // Time for the card to fade out, so that the next round finds it inactive and taps
                // the story instead.
                t.app.RunSeconds(1.2f);
            } else {
                t.app.PressButton(*Find("StoryPlayer"));
            }
        }
        ASSERT_EQ(t.app.sceneLoads().back(), "Main");
    }

    // Gives the object's first draw command, or null when it drew nothing. The pointer leads into
    // the current draw list, so look it up again after running more frames.
    const engine::DrawCommand* Drawn(const std::string& object) {
        const auto& commands = t.app.drawList().commands;
        auto it = std::find_if(commands.begin(), commands.end(),
                               [&](const engine::DrawCommand& c) { return c.objectName == object; });
        return it == commands.end() ? nullptr : &*it;
    }

    bool BannerShown() { return t.runtime().FindObjectOfType<LocalAdNetwork>()->views().banner->activeSelf(); }
    int Pref(const std::string& key) { return t.prefs.GetInt(key); }
};

// Follows the saved state along with the screen: the banner hides during the story and returns
// with the main scene, and the statuses are checked after each of the two episodes.
TEST_F(StorySceneTest, PrologueThenARequestedEpisode) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    EXPECT_TRUE(BannerShown());
    auto* story = t.runtime().FindObjectOfType<StoryManager>();
    ASSERT_TRUE(story);
    ASSERT_EQ(story->ChapterStory_List.size(), 2u);
    // Compares addresses, so the current story must be the list's own element and not an equal
    // copy.
    EXPECT_EQ(story->Current_Story, &story->ChapterStory_List[0]) << "episode 0 is current before the story loads";

    t.runtime().LoadScene("Story");  // the naming screen's hand-over
    t.app.RunSeconds(0.5f);
    EXPECT_FALSE(BannerShown());
    ASSERT_TRUE(Find("DateCard"));
    EXPECT_TRUE(Find("DateCard")->activeSelf());
    t.app.PressButton(*Find("DateCard"));
    // Long enough for the card to fade, the background to become opaque and the short text to be
    // complete.
    t.app.RunSeconds(2);
    EXPECT_EQ(Find("DialogText")->GetComponent<engine::Text>()->text, "那天");

    // What the screen shows: the picture at full tint, the caption, and the text inside the box.
    const auto* background = Drawn("Background");
    ASSERT_TRUE(background);
    EXPECT_EQ(background->kind, engine::DrawCommand::Kind::Sprite);
    // A background fades in from transparent, so plain white here means that the fade has ended.
    EXPECT_EQ(background->color, engine::Color::White());
    EXPECT_EQ(background->rect, (engine::Rect{0, 0, 720, 1280}));
    const auto* box = Drawn("DialogBox");
    const auto* text = Drawn("DialogText");
    ASSERT_TRUE(box && text);
    EXPECT_EQ(text->kind, engine::DrawCommand::Kind::Text);
    EXPECT_EQ(text->text, "那天");
    EXPECT_EQ(text->fontSize, 34);
    // Two thirds of 1280 is about 853, so with the allowance of 100 the box's top must lie below
    // about 753.
    EXPECT_GT(box->rect.y, 1280.0f * 2 / 3 - 100) << "the box sits in the bottom third";
    EXPECT_GE(text->rect.y, box->rect.y);
    EXPECT_LE(text->rect.x + text->rect.w, box->rect.x + box->rect.w);
    ASSERT_TRUE(Drawn("DateCaption"));
    EXPECT_EQ(Drawn("DateCaption")->text, "春天");

    t.app.PressButton(*Find("StoryPlayer"));
    t.app.RunSeconds(1);
    EXPECT_EQ(Find("Name")->GetComponent<engine::Text>()->text, "【Ann】");
    EXPECT_EQ(Find("DialogText")->GetComponent<engine::Text>()->text, "Bun，歡迎回家。");
    TapThrough();

    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kStoryEnded));
    EXPECT_TRUE(BannerShown());
    // The prologue alone sets diary statuses 0 to 4; number 5 stays at 0 until episode 1 has been
    // played.
    for (int diary = 0; diary <= 4; ++diary) EXPECT_EQ(Pref("Diary_Status_" + std::to_string(diary)), 1);
    EXPECT_EQ(Pref("Diary_Status_5"), 0);
    EXPECT_EQ(Pref("Picture_1_Status"), 1);
    EXPECT_EQ(Pref("Picture_0_Status"), 0);
    const std::string record = t.prefs.GetString("PlayerData");
    // Searches for three neighbouring members at once, so this also depends on the order in which
    // the record is written.
    EXPECT_NE(record.find(R"("FirstStatus":2,"Chapter":0,"StoryIndex":0)"), std::string::npos) << record;

    t.app.Frame();
    // With true the story scene is loaded by this call; the date card test passes false and loads
    // the scene itself.
    story->SetCurrentStory(1, true);  // as the tap loop requests the next episode
    t.app.RunSeconds(0.5f);
    EXPECT_EQ(t.app.sceneLoads().back(), "Story");
    // No card had to be tapped first, and "#" as the name shows the pet's name.
    EXPECT_EQ(Find("Name")->GetComponent<engine::Text>()->text, "【Bun】");
    TapThrough();
    EXPECT_EQ(Pref("Diary_Status_5"), 1);
    EXPECT_EQ(Pref("Picture_0_Status"), 1);
    EXPECT_NE(t.prefs.GetString("PlayerData").find(R"("StoryIndex":1)"), std::string::npos);
    EXPECT_EQ(t.app.sceneLoads(), (std::vector<std::string>{"Story", "Main", "Story", "Main"}));
}

// The plate keeps any name the naming screen takes on one line inside it; short names keep the full size.
TEST_F(StorySceneTest, ADateCardWithoutAYearShowsTheLastOneAndAsksForATapAfterTwoSeconds) {
    content.Write("TextAsset/Story/Main/Story_01.json",
                  story_fixture::StoryFile({{{"background", "garden"}, {"day", "5日"}, {"month", "5月"}, {"text", "去花園！"}}}));
    StartGame();
    t.runtime().FindObjectOfType<StoryManager>()->SetCurrentStory(1, false);
    t.runtime().LoadScene("Story");
    t.app.RunSeconds(0.5f);
    ASSERT_TRUE(Find("DateCard")->activeSelf());
    EXPECT_EQ(Find("Year")->GetComponent<engine::Text>()->text, "2016年") << "the prologue's year, not an empty box";
    EXPECT_TRUE(Find("DateCard_YearBox")->activeSelf());
    EXPECT_FALSE(Find("DateCard_Hint")->activeSelf());
    // The waits bracket the two seconds: 0.5 + 1.4 = 1.9 s is still too early, and another 0.2 s
    // makes 2.1 s.
    t.app.RunSeconds(1.4f);
    EXPECT_FALSE(Find("DateCard_Hint")->activeSelf());
    t.app.RunSeconds(0.2f);
    EXPECT_TRUE(Find("DateCard_Hint")->activeSelf()) << "after two seconds of waiting";
    // No time is run after the press, so the hint must go at once rather than with the end of the
    // fade.
    t.app.PressButton(*Find("DateCard"));
    EXPECT_FALSE(Find("DateCard_Hint")->activeSelf()) << "gone as the card fades";
}

TEST_F(StorySceneTest, TheNamePlateHoldsTheLongestNameOnOneLine) {
    const std::string longest = "龘龘龘龘龘龘龘龘龘龘";
    // Ties the sample to the naming screen's limit: if the limit changes, this fails instead of
    // quietly testing a name that is no longer the longest.
    ASSERT_EQ(engine::DecodeUtf8(longest).size(), static_cast<size_t>(CreatName::kNameCharacterLimit));
    // The spoken lines come in the same order as the speakers in the loop below, player first and
    // then pet, because each round taps forward by one line.
    content.Write("TextAsset/Story/Main/Story_00.json",
                  story_fixture::StoryFile({{{"background", "room"}, {"day", "2日"}, {"year", "2016年"},
                                             {"month", "4月"}, {"text", "那天"}},
                                            {{"name", "@"}, {"text", "早安。"}},
                                            {{"name", "#"}, {"text", "嗯。"}}}));
    t.prefs.SetString("PlayerData", R"({"PlayerName":")" + longest + R"(","PetName":"小白","FirstStatus":1})");
    ASSERT_NO_FATAL_FAILURE(StartGame());
    t.runtime().LoadScene("Story");
    t.app.RunSeconds(0.5f);
    t.app.PressButton(*Find("DateCard"));
    t.app.RunSeconds(2);

    struct Speaker {
        std::string shown;
        float fontSize;
    };
    // The brackets count towards the width: the longest name makes 12 characters and shrinks to
    // size 21, while the pet's 4 characters stay at 36.
    for (const Speaker& speaker : {Speaker{"【" + longest + "】", 21}, Speaker{"【小白】", 36}}) {
        t.app.PressButton(*Find("StoryPlayer"));
        t.app.RunSeconds(2);
        std::vector<const engine::DrawCommand*> lines;
        // Collects every command of the name object, since a name broken over two lines would draw
        // more than one; Drawn would return just the first.
        for (const auto& command : t.app.drawList().commands)
            if (command.objectName == "Name") lines.push_back(&command);
        const auto* plate = Drawn("NamePlate");
        ASSERT_EQ(lines.size(), 1u) << speaker.shown;
        ASSERT_TRUE(plate);
        EXPECT_EQ(lines[0]->text, speaker.shown);
        EXPECT_EQ(lines[0]->fontSize, speaker.fontSize) << speaker.shown;
        EXPECT_GE(lines[0]->rect.x, plate->rect.x) << speaker.shown;
        EXPECT_LE(lines[0]->rect.x + lines[0]->rect.w, plate->rect.x + plate->rect.w) << speaker.shown;
    }
}

}  // namespace
}  // namespace game
