// The story's reading conveniences: the backlog, auto-forward, skipping read lines with their
// marks, the reader's text speed, and replaying a finished episode.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/ui/ScrollView.h"
#include "game/LogItems.h"
#include "game/story/Backlog.h"
#include "game/story/DateMovie.h"
#include "game/story/ReadingControls.h"
#include "game/story/ReadingSettings.h"
#include "tests/game/story_fixture.h"

namespace game {
namespace {

using platform::headless::SoundEvent;
using story_fixture::StoryWorld;

struct Reading : ::testing::Test {
    StoryWorld w;

    // Runs one frame beyond the load, so the controls, the backlog and the player can be used as
    // soon as this returns.
    void Play(const std::vector<nlohmann::json>& lines) {
        w.WriteEpisode(0, lines);
        w.Start(1);
        w.LoadStory();
        w.app().Frame();  // the scene starts
    }
    StoryPlayer& Player() { return *w.Object("StoryPlayer").GetComponent<StoryPlayer>(); }
    ReadingControls& Controls() { return *w.Object("ReadingControls").GetComponent<ReadingControls>(); }
    Backlog& Log() { return *w.Object("Backlog").GetComponent<Backlog>(); }
    // A failed ASSERT leaves only this helper, so the test goes on after a press that did not
    // land; the name in the message tells which button it was.
    void Press(const std::string& name) { ASSERT_TRUE(w.app().PressButton(w.Object(name))) << name; }
    std::string Text() { return w.Shown("DialogText"); }
    // Runs frames until the player is on that line, at most `seconds`; the time it took.
    float SecondsUntilLine(int line, float seconds) {
        // Returns 0 when the player is already on the line, and at least `seconds` when time runs
        // out. Callers therefore check that the result is less than the limit they passed.
        float waited = 0;
        while (Player().LineIndex() != line && waited < seconds) {
            w.app().Frame();
            waited += platform::headless::HeadlessApp::kFrameTime;
        }
        return waited;
    }
};

std::vector<nlohmann::json> Lines(int count, const std::string& text = "好") {
    std::vector<nlohmann::json> lines;
    // The index at the end makes the texts differ: "好0", "好1" and so on.
    for (int i = 0; i < count; ++i) lines.push_back({{"text", text + std::to_string(i)}});
    return lines;
}

TEST_F(Reading, TheBacklogHoldsEveryLineShownWithItsSpeakerAndPausesTheStoryWhileOpen) {
    Play({{{"name", "@"}, {"text", "我是@"}}, {{"name", "-1"}, {"text", "旁白"}}, {{"name", "#"}, {"text", "n"}},
          {{"text", "#在跳"}}});
    for (int i = 0; i < 5; ++i) w.Tap();  // two lines typed and passed, one without new text passed
    ASSERT_EQ(Player().LineIndex(), 3);
    ASSERT_FALSE(Player().IsLineComplete()) << "the last line is being typed";
    const std::string typed = Text();

    Press("Backlog_Btn");
    ASSERT_TRUE(Log().IsOpen());
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& entry : Log().Entries()) entries.emplace_back(entry.speaker, entry.text);
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::string>>{
                           {"【Ann】", "我是Ann"}, {"", "旁白"}, {"【Bun】", "Bun在跳"}}))
        << "a line without new text adds nothing; the current line is there while it is typed";
    std::vector<std::string> shown;
    // Reads the texts from the scene's objects as well, to show that the entries were really laid
    // out. Destroyed objects can still be in the list and are passed over.
    for (const auto& object : w.runtime().objects())
        if (object->name == "Backlog_Text" && !object->isDestroyed()) shown.push_back(object->GetComponent<engine::Text>()->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"我是Ann", "旁白", "Bun在跳"}));

    // Two seconds would be ample to type the rest of this short line, so an unchanged text shows
    // that the story is paused.
    w.app().RunSeconds(2);
    w.Tap();  // lands on the backlog's panel
    w.app().PressKey(engine::Key::Space);
    EXPECT_EQ(Text(), typed) << "no typing and no press reach the story while the backlog is open";
    EXPECT_EQ(Player().LineIndex(), 3);

    w.app().Tap({20, 20});  // outside the panel
    EXPECT_FALSE(Log().IsOpen());
    // Typing goes on from where it stopped, and a second is enough to finish the line.
    w.app().RunSeconds(1);
    EXPECT_EQ(Text(), "Bun在跳");
    Press("Backlog_Btn");
    Press("Backlog_Close");
    EXPECT_FALSE(Log().IsOpen());
}

TEST_F(Reading, TheBacklogOpensOnTheNewestLineAndScrollsByDragAndWheel) {
    Play(Lines(30, "一句很長很長的台詞，長到要換好幾行才放得下，"));
    for (int i = 0; i < 29; ++i) w.Tap(), w.Tap();
    Press("Backlog_Btn");
    auto& list = *w.Object("Backlog_View").GetComponent<engine::ScrollView>();
    // If the lines fitted in the view, both offsets would be 0 and the next check would pass
    // without showing anything.
    ASSERT_GT(list.MaxOffset(), 0);
    EXPECT_EQ(list.offset(), list.MaxOffset());
    EXPECT_TRUE(w.Active("Backlog_Line")) << "some line shows";
    w.app().Wheel({360, 640}, 2);
    w.app().Frame();
    EXPECT_LT(list.offset(), list.MaxOffset()) << "the wheel turned away scrolls back to older lines";
    // The drag is measured from here, since the wheel has already moved the list away from its
    // end.
    const float wheeled = list.offset();
    w.app().PointerDown({360, 500});
    w.app().Frame();
    // Ten moves of 20 units, each with its own frame, so the view sees a drag in progress rather
    // than one jump.
    for (float y = 520; y <= 700; y += 20) {
        w.app().PointerMove({360, y});
        w.app().Frame();
    }
    w.app().PointerUp({360, 700});
    w.app().Frame();
    EXPECT_LT(list.offset(), wheeled) << "dragging down shows older lines";
    EXPECT_TRUE(Log().IsOpen()) << "a drag is not a press outside";
}

TEST_F(Reading, AutoForwardWaitsLongerForLongerLinesAndLessAtFasterSpeeds) {
    struct Case {
        int speed;
        size_t characters;
    };
    // Neighbouring cases differ in one value only: speed between the first two, length between the
    // next two, and speed again at the end.
    for (const Case c : {Case{0, 4}, Case{1, 4}, Case{1, 20}, Case{2, 20}}) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + ", " + std::to_string(c.characters) + " characters");
        StoryWorld world;
        world.prefs().SetInt("AutoSpeed", c.speed);
        world.prefs().SetInt("TextSpeed", 4);  // instant: the wait starts with the line
        // The second line gives the player somewhere to go; the loop below ends when the index
        // leaves 0.
        world.WriteEpisode(0, {{{"text", std::string(c.characters, 'x')}}, {{"text", "next"}}});
        world.Start(1);
        world.LoadStory();
        world.app().PressButton(world.Object("AutoRead_Btn"));
        auto& player = *world.Object("StoryPlayer").GetComponent<StoryPlayer>();
        float waited = 0;
        while (player.LineIndex() == 0 && waited < 20) {
            world.app().Frame();
            waited += platform::headless::HeadlessApp::kFrameTime;
        }
        // The tolerance covers a few frames, as the wait is measured in whole frames.
        EXPECT_NEAR(waited, AutoForwardDelay(c.speed, c.characters), 0.1f);
    }
    // The runs above compare the player with this same function, so they would pass even if it
    // gave equal delays. These checks settle the order: longer lines wait longer, higher speeds
    // wait less.
    EXPECT_LT(AutoForwardDelay(1, 4), AutoForwardDelay(1, 20));
    EXPECT_LT(AutoForwardDelay(2, 20), AutoForwardDelay(1, 20));
    EXPECT_LT(AutoForwardDelay(1, 20), AutoForwardDelay(0, 20));
}

TEST_F(Reading, AutoForwardLetsADateCardGoAfterTwoSecondsAndATapStillWorks) {
    Play({{{"text", "a"}}, {{"day", "5"}, {"text", "b"}}, {{"text", "c"}}, {{"text", "d"}}});
    Press("AutoRead_Btn");
    EXPECT_EQ(w.Shown("AutoRead_Btn_Label"), "自動中");
    EXPECT_TRUE(w.Active("AutoRead_Lamp"));
    ASSERT_LT(SecondsUntilLine(1, 10), 10);
    EXPECT_TRUE(w.Active("DateCard"));
    // The two checks stand on either side of the two-second wait: at 1.9 s the card is untouched,
    // at 2.1 s it is fading. DateMovie is enabled only during the fade, which is why its state
    // tells the two apart.
    w.app().RunSeconds(1.9f);
    EXPECT_TRUE(w.Active("DateCard"));
    EXPECT_FALSE(w.Object("DateCard").GetComponent<DateMovie>()->enabled()) << "still waiting for its tap";
    w.app().RunSeconds(0.2f);
    EXPECT_TRUE(w.Object("DateCard").GetComponent<DateMovie>()->enabled()) << "fading by itself";
    ASSERT_LT(SecondsUntilLine(2, 10), 10);
    w.Tap();
    w.Tap();
    EXPECT_EQ(Player().LineIndex(), 3) << "taps complete and advance as usual";
    Press("AutoRead_Btn");
    EXPECT_EQ(w.Shown("AutoRead_Btn_Label"), "自動");
    w.app().RunSeconds(10);
    EXPECT_EQ(Player().LineIndex(), 3) << "off again: the story waits for a tap";
}

TEST_F(Reading, AutoForwardPassesTheEpisodeEndWithEveryUnlockAndStaysOnForTheNextEpisode) {
    Play(Lines(2));
    Press("AutoRead_Btn");
    w.app().RunSeconds(20);
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kStoryEnded));
    EXPECT_EQ(w.prefs().GetInt("Diary_Status_4"), 1);
    EXPECT_EQ(w.runtime().activeSceneName(), "Main");

    // Loads the story again in the same world. The scene's objects are new, so the setting has to
    // outlive them, both when it is on and, further down, when it has been turned off.
    w.LoadStory();
    w.app().Frame();
    EXPECT_EQ(w.Shown("AutoRead_Btn_Label"), "自動中") << "the next episode opens with it on";
    EXPECT_TRUE(w.Active("AutoRead_Lamp"));
    EXPECT_LT(SecondsUntilLine(1, 10), 10) << "and reads on by itself";
    Press("AutoRead_Btn");
    w.LoadStory();
    w.app().Frame();
    EXPECT_EQ(w.Shown("AutoRead_Btn_Label"), "自動") << "turned off, it stays off";
}

// 29 characters take about 1.5 s at the usual 20 a second, so the line cannot be finished within
// the single second the test runs after pressing skip.
constexpr const char* kUnread = "四是新的一句，比前面的都長得多，打字要花上好幾秒才打得完。";

TEST_F(Reading, SkippingRunsThroughReadLinesAppliesTheirSoundsAndMusicAndStopsAtTheFirstUnread) {
    for (const char* clip : {"Audio/SE/se_a.ogg", "Audio/SE/se_b.ogg", "Audio/BGM/m1.ogg", "Audio/BGM/m2.ogg"})
        w.content.Write(clip);
    w.prefs().SetInt("Story_0_ReadLines", 4);
    Play({{{"text", "零"}}, {{"SE", "se_a"}, {"BGM", "m1"}, {"text", "一"}}, {{"SE", "se_b"}, {"text", "二"}},
          {{"BGM", "m2"}, {"text", "三"}}, {{"text", kUnread}}, {{"text", "五"}}});
    EXPECT_TRUE(Controls().CanSkip());
    // From here on the list is only added to, so both scans below cover everything since the skip
    // began.
    w.app().platform().sounds.clear();
    Press("SkipRead_Btn");
    w.app().RunSeconds(1);
    EXPECT_EQ(Player().LineIndex(), 4) << "at the first unread line";
    EXPECT_FALSE(Controls().IsSkipping());
    EXPECT_NE(Text(), kUnread) << "the unread line is typed as usual";
    std::vector<std::string> effects;
    for (const auto& e : w.app().platform().sounds)
        if (e.kind == SoundEvent::Kind::Start && e.clip.starts_with("se_") && e.clip != "se_next") effects.push_back(e.clip);
    EXPECT_EQ(effects, (std::vector<std::string>{"se_a", "se_b"}));
    w.app().RunSeconds(3);
    std::string playing;
    for (const auto& e : w.app().platform().sounds)
        if (e.kind == SoundEvent::Kind::Start && e.clip.starts_with("m")) playing = e.clip;
    // Keeps the last music start only. Whether "m1" was heard on the way does not matter, as long
    // as "m2" is what remains.
    EXPECT_EQ(playing, "m2") << "the music the lines read so far leave playing";
    EXPECT_FALSE(Controls().CanSkip())
        << "greyed while the next line is unread";
}

TEST_F(Reading, SkippingStopsAtADateCardAtTheLastLineAndOnATap) {
    // Marks all nine lines as read, so no stop in this test can come from an unread line.
    w.prefs().SetInt("Story_0_ReadLines", 9);
    Play({{{"text", "a"}}, {{"text", "b"}}, {{"day", "1"}, {"text", "c"}}, {{"text", "d"}}, {{"text", "e"}},
          {{"text", "f"}}, {{"text", "g"}}, {{"text", "h"}}, {{"text", "i"}}});
    Press("SkipRead_Btn");
    w.app().RunSeconds(1);
    EXPECT_EQ(Player().LineIndex(), 2);
    EXPECT_TRUE(w.Active("DateCard"));
    EXPECT_FALSE(Controls().IsSkipping());
    Press("DateCard");
    // The card takes one second to fade; the rest gives the player time to go on with the line
    // beneath it.
    w.app().RunSeconds(1.5f);

    Press("SkipRead_Btn");
    w.app().Frame();
    w.Tap();
    // Taken after the tap, so it checks that nothing moves later. For the space key the index is
    // taken before the press, which also shows that the press itself does not advance.
    const int stoppedAt = Player().LineIndex();
    EXPECT_FALSE(Controls().IsSkipping()) << "a tap stops it";
    w.app().RunSeconds(1);
    EXPECT_EQ(Player().LineIndex(), stoppedAt) << "and does nothing more";
    Press("SkipRead_Btn");
    w.app().Frame();
    const int spaceAt = Player().LineIndex();
    w.app().PressKey(engine::Key::Space);
    EXPECT_FALSE(Controls().IsSkipping()) << "the space key stops it as a tap does";
    EXPECT_EQ(Player().LineIndex(), spaceAt);

    Press("SkipRead_Btn");
    w.app().RunSeconds(2);
    // Index 8 is the ninth and last line. Skipping stops in front of the ending, so an episode is
    // not finished without a press of its own.
    EXPECT_EQ(Player().LineIndex(), 8) << "the episode's last line waits for its tap";
    EXPECT_FALSE(w.app().HasLogItem(game::log_items::kStoryEnded));
}

TEST_F(Reading, ReadMarksGrowWithEachLinePassedAndAreNeverLowered) {
    Play(Lines(4));
    EXPECT_FALSE(Controls().CanSkip()) << "nothing read yet";
    EXPECT_LT(w.Object("SkipRead_Btn").GetComponent<engine::Image>()->color.r, 1) << "and the button looks dimmed";
    // The first tap only completes the line. The mark rises with the second, when the line is
    // passed, so a line that was merely shown is not yet read.
    w.Tap(), w.Tap();
    EXPECT_EQ(w.prefs().GetInt("Story_0_ReadLines"), 1);
    w.Tap(), w.Tap();
    EXPECT_EQ(w.prefs().GetInt("Story_0_ReadLines"), 2);

    // The same episode again, as after a restart: what was read stays read, and a shorter
    // reading leaves the mark alone.
    w.LoadStory();
    w.app().Frame();
    EXPECT_EQ(Player().ReadLineCount(), 2);
    EXPECT_TRUE(Controls().CanSkip());
    EXPECT_EQ(w.Object("SkipRead_Btn").GetComponent<engine::Image>()->color, engine::Color::White());
    w.Tap(), w.Tap();
    EXPECT_EQ(w.prefs().GetInt("Story_0_ReadLines"), 2);
    for (int i = 0; i < 3; ++i) w.Tap(), w.Tap();
    EXPECT_EQ(w.prefs().GetInt("Story_0_ReadLines"), 4) << "the whole episode, with its end";
}

TEST_F(Reading, TextSpeedStepsTypeSlowerOrFasterAndInstantShowsTheWholeLine) {
    struct Case {
        int32_t stored;
        size_t afterOneSecond;
    };
    // 60 frames: a character whenever the timer reaches the interval (it restarts at 0 after each).
    for (const Case c : {Case{0, 10}, Case{2, 20}, Case{3, 30}, Case{4, 100}, Case{9, 20}}) {
        SCOPED_TRACE("TextSpeed " + std::to_string(c.stored));
        StoryWorld world;
        world.prefs().SetInt("TextSpeed", c.stored);
        world.WriteEpisode(0, {{{"text", std::string(100, 'x')}}});
        world.Start(1);
        world.LoadStory();
        world.app().RunFrames(60);
        EXPECT_EQ(world.Shown("DialogText").size(), c.afterOneSecond);
        // Holds in both directions: the log item must be there for 9 and must be absent for each
        // valid step.
        EXPECT_EQ(world.app().HasLogItem(log_items::kReadingStepOutOfRange, "TextSpeed", "9", 4, 2), c.stored == 9);
    }
}

// Every stored key and value.
std::map<std::string, std::string> Dump(engine::IPrefs& prefs, const std::vector<std::string>& keys) {
    std::map<std::string, std::string> dump;
    for (const auto& key : keys) {
        // A key that is not stored gets no entry, so one that is newly written shows up as a
        // difference even if its value is 0. Keys outside the given list are not looked at.
        switch (prefs.KindOf(key)) {
            case engine::PrefsKind::Integer: dump[key] = std::to_string(prefs.GetInt(key)); break;
            case engine::PrefsKind::String: dump[key] = prefs.GetString(key); break;
            default: break;
        }
    }
    return dump;
}

TEST_F(Reading, AReplayWritesNothingButReadMarksAndGoesBackWhereItCameFrom) {
    w.content.Write("TextAsset/PictureTitle_Story.json", story_fixture::PictureList({"x", "room"}));
    w.content.WritePng("Image/Picture/room.png", 720, 1280);
    w.WriteEpisode(0, {{{"text", "序章"}}});
    w.WriteEpisode(1, {{{"background", "room"}, {"text", "第一句"}}, {{"day", "3"}, {"text", "第二句"}}});
    w.Start(2);
    // An empty scene is enough here, as the replay only needs a place to return to.
    w.runtime().RegisterScene("Logo", [](engine::Runtime&) {});
    w.data->SetFirstStatus(2);
    std::vector<std::string> keys;
    for (int i = 0; i < 40; ++i)
        for (const std::string& key : {"Picture_" + std::to_string(i) + "_Status", "Diary_Status_" + std::to_string(i)})
            keys.push_back(key);
    for (const char* key : {"PlayerData", "Interstitial_Num", "Current_Story", "Story_1_ReadLines"}) keys.push_back(key);
    // Taken after the status has been set, so the comparison covers the replay alone.
    const auto before = Dump(w.prefs(), keys);

    w.story->ReplayStory(1, "Logo");
    w.app().Frame();
    w.app().Frame();
    ASSERT_EQ(w.runtime().activeSceneName(), "Story") << w.app().logLines().back().text;
    EXPECT_TRUE(w.Active("Replay_Exit"));
    // Completes and passes the first line, which brings up the second with its date card.
    w.Tap(), w.Tap();
    Press("DateCard");
    // One second of fading leaves half a second, and the three characters of the line need 0.15 s.
    w.app().RunSeconds(1.5f);
    w.Tap();  // the line has been typed while the card faded: past the last line
    ASSERT_TRUE(w.app().RunUntilScene("Logo", 10));

    auto after = Dump(w.prefs(), keys);
    EXPECT_EQ(after["Story_1_ReadLines"], "2");
    // The read mark is the one permitted change. With it checked and taken out, the rest must
    // match the earlier state exactly.
    after.erase("Story_1_ReadLines");
    EXPECT_EQ(after, before) << "no XP, no story index, no unlocks, no interstitial count";
    EXPECT_EQ(w.story->Current_Story->StoryIndex, 0) << "the episode to play next is left alone";

    w.story->ReplayStory(1, "Main");
    w.app().Frame();
    w.app().Frame();
    Press("Replay_Exit");
    EXPECT_TRUE(w.app().RunUntilScene("Main", 10)) << "leaving a replay midway";
    // Page 5 is the one a regular ending at first status 2 unlocks, so it would give away a replay
    // that counted as a real reading.
    EXPECT_EQ(w.prefs().GetInt("Diary_Status_5"), 0);
}

}  // namespace
}  // namespace game
