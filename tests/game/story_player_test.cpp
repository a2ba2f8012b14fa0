/*
 * Plays short scripted episodes through the story scene on a headless app and checks what ends up
 * on screen, in the sound list, in the log and in the store. A test writes its episode and
 * pictures or clips, starts the managers, loads the scene, then drives it with frames, taps or
 * direct calls to the player. The player starts in the first frame after the load, so checks on a
 * line come after a frame has run. In the scripts "n" in a text, name or music field keeps what is
 * there, "-1" blanks a name or silences the music, and "@" and "#" stand for the player's and the
 * pet's names.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/LogItems.h"
#include "tests/game/story_fixture.h"

namespace game {
namespace {

using platform::headless::SoundEvent;
using story_fixture::StoryWorld;

constexpr float kStep = 0.05f;  // one typed unit per frame

// GoogleTest builds a new fixture for each TEST_F, so every test gets its own StoryWorld and
// nothing stored by one test reaches the next.
struct StoryPlayerTest : ::testing::Test {
    StoryWorld w;

    // Starts the managers and the story scene on episode 0; the player starts in the next frame.
    void Play(const std::vector<nlohmann::json>& lines, nlohmann::json settings = nlohmann::json::object()) {
        // The episode is on disk before the managers start and the scene loads. A test that must
        // change the player's data in between, such as the one on long names, makes these three
        // calls itself.
        w.WriteEpisode(0, lines);
        w.Start(1, std::move(settings));
        w.LoadStory();
    }
    // Looks the component up again on each call and dereferences it unchecked, so the story scene
    // must be loaded.
    StoryPlayer& Player() { return *w.Object("StoryPlayer").GetComponent<StoryPlayer>(); }
    std::string Text() { return w.Shown("DialogText"); }
    std::string Name() { return w.Shown("Name"); }
    // The exchange leaves an empty list behind, so each call returns only the sounds made since
    // the call before.
    std::vector<SoundEvent> TakeSounds() { return std::exchange(w.app().platform().sounds, {}); }
};

// Matches Start events only: a Stop of the same clip does not count as the clip being heard.
bool HasStart(const std::vector<SoundEvent>& sounds, const std::string& clip) {
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const SoundEvent& e) { return e.kind == SoundEvent::Kind::Start && e.clip == clip; });
}

TEST_F(StoryPlayerTest, TypesOneUnitPerStepWithNamesAndNeverHalfACharacter) {
    Play({{{"name", "@"}, {"text", "@ and # play"}}, {{"text", "🐰!"}}});
    const std::string typed = "Ann and Bun play";
    // The names are put in before typing starts, so "@ and # play" becomes 16 units and frame k
    // shows the first k of them. The marker is still hidden after frame 16; frame 17 finds nothing
    // left to type and shows it.
    for (size_t k = 1; k <= typed.size(); ++k) {
        w.app().Frame(kStep);
        EXPECT_EQ(Text(), typed.substr(0, k));
    }
    EXPECT_EQ(Name(), "【Ann】");
    EXPECT_FALSE(w.Active("NextMarker"));
    w.app().Frame(kStep);
    EXPECT_TRUE(w.Active("NextMarker")) << "the marker shows once a step finds the line complete";

    w.Tap();  // advances; the release frame types the rabbit's first unit, which shows nothing yet
    EXPECT_EQ(Text(), "");
    EXPECT_FALSE(w.Active("NextMarker"));
    w.app().Frame(kStep);
    // The rabbit takes two UTF-16 units. The first alone would be half a character, so it appears
    // with the second, and the "!" follows one step later.
    EXPECT_EQ(Text(), "🐰");
    w.app().Frame(kStep);
    EXPECT_EQ(Text(), "🐰!");
}

TEST_F(StoryPlayerTest, TypesTwentyCharactersASecondAtSixtyFramesASecond) {
    // A hundred characters outlast the 60 typed in three seconds, so the line never completes and
    // cannot cap the counts.
    Play({{{"text", std::string(100, 'x')}}});
    std::vector<size_t> shown;
    for (int second = 1; second <= 3; ++second) {
        w.app().RunFrames(60);
        shown.push_back(Text().size());
    }
    // A character every third frame: the timer starts again from 0 after each one.
    EXPECT_EQ(shown, (std::vector<size_t>{20, 40, 60}));
}

TEST_F(StoryPlayerTest, TapCompletesTheLineThenAdvancesWithTheNextSound) {
    w.content.Write("Audio/SE/se_next.ogg");
    w.content.Write("Audio/SE/se_door.ogg");
    Play({{{"text", "hello world"}}, {{"SE", "se_door"}, {"text", "n"}}});
    w.app().Frame(kStep);
    EXPECT_EQ(Text(), "h");
    // Drops whatever sounded while the scene started, so the next check sees the tap alone.
    TakeSounds();

    w.Tap();
    EXPECT_EQ(Text(), "hello world");
    EXPECT_TRUE(w.Active("NextMarker"));
    // Completing a line is silent; the sound of the next line belongs to the tap that advances.
    EXPECT_TRUE(TakeSounds().empty());

    w.Tap();
    auto sounds = TakeSounds();
    // An ASSERT, because the checks below index both entries. The order is fixed: first the
    // advance sound at half volume, then the new line's own effect at full volume.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].clip, "se_next");
    EXPECT_FLOAT_EQ(sounds[0].volume, 0.5f);
    EXPECT_EQ(sounds[1].clip, "se_door");
    EXPECT_FLOAT_EQ(sounds[1].volume, 1.0f);
    EXPECT_EQ(Text(), "hello world") << "a line without text keeps the previous one on screen";
    w.app().Frame(kStep);
    EXPECT_TRUE(w.Active("NextMarker")) << "and counts as complete";
}

// Names other than a blank are shown inside 【】. "n" keeps the earlier speaker, "-1" leaves a
// single space, and "#" and "@" resolve to Bun and Ann.
TEST_F(StoryPlayerTest, SpeakersAreFramedBlankedOrKept) {
    Play({{{"name", "小雨"}, {"text", "n"}},
          {{"name", "n"}, {"text", "n"}},
          {{"name", "-1"}, {"text", "n"}},
          {{"name", "#"}, {"text", "n"}},
          {{"name", "@"}, {"text", "n"}}});
    w.app().Frame(kStep);
    for (const char* want : {"【小雨】", "【小雨】", " ", "【Bun】", "【Ann】"}) {
        EXPECT_EQ(Name(), want);
        // One tap per line is enough, since a line whose text is "n" counts as complete without
        // typing. The fifth tap goes past the last line, after the last name has been checked.
        w.Tap();
    }
}

TEST_F(StoryPlayerTest, NamesFromTheStoreShowAtMostTheNamingScreensLimit) {
    w.WriteEpisode(0, {{{"name", "#"}, {"text", "@和#"}}});
    w.Start(1);
    std::string longName;
    for (int i = 0; i < 100000; ++i) longName += "兔";
    // Set directly on the data, between the start of the managers and the load of the scene, so
    // the names are longer than the limit when the player reads them. The limit counts characters,
    // not bytes: ten of the 100000 three-byte 兔 remain, and "0123456789ABC" loses its last three
    // letters.
    w.data->Player_Data.PetName = longName;
    w.data->Player_Data.PlayerName = "0123456789ABC";
    w.LoadStory();
    w.app().Frame(kStep);
    Player().Skip();  // completes the line
    EXPECT_EQ(Name(), "【兔兔兔兔兔兔兔兔兔兔】");
    EXPECT_EQ(Text(), "0123456789和兔兔兔兔兔兔兔兔兔兔");
}

TEST_F(StoryPlayerTest, MusicCommandsReachTheChannels) {
    for (const char* track : {"a", "b", "c"}) w.content.Write(std::string("Audio/BGM/") + track + ".ogg");
    // A music field may name two tracks separated by a comma. "a,b,c" plays a and b and drops c,
    // although its file exists.
    Play({{{"BGM", "a,b,c"}, {"text", "n"}}, {{"BGM", "-1"}, {"text", "n"}}, {{"BGM", "a"}, {"text", "n"}},
          {{"BGM", "n"}, {"text", "n"}}});
    w.app().RunSeconds(2);
    auto sounds = TakeSounds();
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kMusicPlaying, "a", "b"));
    EXPECT_TRUE(HasStart(sounds, "a"));
    EXPECT_TRUE(HasStart(sounds, "b"));
    EXPECT_FALSE(HasStart(sounds, "c")) << "names after the second are ignored";

    w.Tap();  // "-1": silence
    w.app().RunSeconds(2);
    sounds = TakeSounds();
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                            [](const SoundEvent& e) { return e.kind == SoundEvent::Kind::Stop && e.clip == "a"; }));

    w.Tap();  // one track
    w.app().RunSeconds(2);
    EXPECT_TRUE(HasStart(TakeSounds(), "a"));

    w.Tap();  // "n": nothing changes
    w.app().RunSeconds(2);
    sounds = TakeSounds();
    // Looks at events of every kind, so a Stop of track "a" would fail it as much as a new Start.
    // Only the sound of the tap itself is let through.
    EXPECT_TRUE(std::none_of(sounds.begin(), sounds.end(),
                             [](const SoundEvent& e) { return e.clip != "se_next"; }));
}

TEST_F(StoryPlayerTest, NamesThatLeaveTheContentRootLoadNothing) {
    // A picture and a track beside the content folder, where the escaping name leads.
    const std::string beside = "../" + w.content.root().filename().string() + "_outside";
    w.content.WritePng(beside + "/x.png", 720, 1280);
    w.content.Write(beside + "/x.ogg");
    w.content.Write("Audio/SE/se_next.ogg");
    const std::string escaping = "../../" + beside + "/x";
    // "../SE/se_next" would lead back to a clip that exists inside the content folder. It is still
    // reported as not found, so the refusal comes from the name and not from a missing file.
    Play({{{"background", escaping}, {"BGM", escaping}, {"SE", "../SE/se_next"}, {"text", "n"}}});
    w.app().RunSeconds(1);
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kPictureNotFound, escaping));
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kMusicNotFound, escaping));
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kSoundNotFound, "../SE/se_next"));
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(w.Object("Background").GetComponent<engine::Image>()->sprite, nullptr);
    // The folder lies outside the content root, so the test removes it itself. The checks above
    // are all EXPECTs, so a failed one still reaches this line.
    std::filesystem::remove_all(w.content.root() / beside);
}

TEST_F(StoryPlayerTest, DateCardPausesTypingUntilTappedAndFaded) {
    Play({{{"day", "5"}, {"year", "n"}, {"month", "3"}, {"text", "hello"}}});
    w.app().Frame(kStep);
    EXPECT_TRUE(w.Active("DateCard"));
    EXPECT_FALSE(w.Active("StoryPlayer"));
    EXPECT_EQ(w.Shown("Year"), "");
    EXPECT_FALSE(w.Active("DateCard_YearBox")) << "no year known anywhere: no empty year field";
    EXPECT_EQ(w.Shown("Month"), "3");
    EXPECT_EQ(w.Shown("Day"), "5");
    EXPECT_EQ(w.Object("Day").GetComponent<engine::Text>()->color, engine::Color::Black());
    EXPECT_EQ(w.Object("DateCard").GetComponent<engine::Image>()->color, engine::Color::White());

    // Sixty steps would type "hello" many times over, so an empty text shows that the player is
    // held back while the card is up.
    w.app().RunSeconds(3, kStep);
    EXPECT_TRUE(w.Active("DateCard")) << "without a tap the card stays";
    EXPECT_EQ(Text(), "");

    ASSERT_TRUE(w.app().PressButton(w.Object("DateCard")));
    // Five frames of 0.1 s are half of the one-second fade. The card darkens towards black and
    // stays opaque, which keeps the scene behind it covered, while its texts fade through their
    // alpha.
    w.app().RunFrames(5, 0.1f);
    const engine::Color half = w.Object("DateCard").GetComponent<engine::Image>()->color;
    EXPECT_NEAR(half.r, 0.5f, 0.06f);
    EXPECT_EQ(half.a, 1.0f);
    EXPECT_NEAR(w.Object("Day").GetComponent<engine::Text>()->color.a, 0.5f, 0.06f);
    // Starts at 5 for the frames already run. Ten frames make up the second of fading and the
    // eleventh hides the card; the bound of 20 ends the loop if it never goes.
    int frames = 5;
    while (w.Active("DateCard") && frames < 20) {
        w.app().Frame(0.1f);
        ++frames;
    }
    EXPECT_EQ(frames, 11) << "1 s of fading, hidden on the frame after";
    EXPECT_TRUE(w.Active("StoryPlayer"));
    EXPECT_EQ(Text(), "");
    w.app().Frame(kStep);
    EXPECT_EQ(Text(), "h") << "typing resumes where it stood";
}

TEST_F(StoryPlayerTest, BackgroundsFadeInAndCollectTheirAlbumIndex) {
    // The name "x" stands at 0, 3 and 7, so the test can tell which of several equal titles is
    // taken.
    w.content.Write("TextAsset/PictureTitle_Story.json",
                    story_fixture::PictureList({"x", "room", "p2", "x", "p4", "p5", "p6", "x"}));
    w.content.WritePng("Image/Picture/x.png", 720, 1280);
    w.content.WritePng("Image/Picture/room.png", 720, 1280);
    Play({{{"background", "x"}, {"text", "n"}},
          {{"background", "room"}, {"text", "n"}},
          {{"background", "room"}, {"text", "n"}},
          {{"background", "nowhere"}, {"text", "n"}}});
    auto& view = *w.Object("Background").GetComponent<engine::Image>();
    w.app().Frame(0.4f);
    ASSERT_TRUE(view.sprite);
    EXPECT_EQ(view.sprite->name, "x");
    EXPECT_NEAR(view.color.a, 0.5f, 1e-4f);
    for (int i = 0; i < 3; ++i) w.Tap();
    EXPECT_EQ(view.sprite, nullptr);
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kPictureNotFound, "nowhere"));
    // The last match wins, so "x" gives 7. "room" is entered once per line that names it, and a
    // picture that is not in the list falls back to index 0.
    EXPECT_EQ(Player().TempIndex_List, (std::vector<int32_t>{7, 1, 1, 0}));

    // Forgets the writes made so far, so the recorded transactions are those of the episode's end
    // alone.
    w.t->recorded.writes.clear();
    w.Tap();  // past the last line
    const auto committed = w.t->recorded.CommittedTogether();
    ASSERT_EQ(committed.size(), 1u) << "the episode's end is one transaction";
    // Leaves out the first write, the player record, which is checked by its prefix below. Then
    // come the five diary pages, the pictures in the order they were collected, with the repeat of
    // 1 kept, and the read mark last.
    const std::vector<std::string> unlocks(committed[0].begin() + 1, committed[0].end());
    EXPECT_EQ(unlocks, (std::vector<std::string>{"Diary_Status_0=1", "Diary_Status_1=1", "Diary_Status_2=1",
                                                 "Diary_Status_3=1", "Diary_Status_4=1", "Picture_7_Status=1",
                                                 "Picture_1_Status=1", "Picture_1_Status=1", "Picture_0_Status=1",
                                                 "Story_0_ReadLines=4"}));
    EXPECT_EQ(committed[0][0].rfind("PlayerData=", 0), 0u) << "the first status step comes first";
    for (int picture : {0, 1, 7}) EXPECT_EQ(w.prefs().GetInt("Picture_" + std::to_string(picture) + "_Status"), 1);
    EXPECT_EQ(w.prefs().GetInt("Picture_2_Status"), 0);
}

TEST_F(StoryPlayerTest, TheBackgroundUnderADateCardAndTheNextOneAreDecodedAhead) {
    for (const char* name : {"card", "later", "last"}) w.content.WritePng(std::string("Image/Picture/") + name + ".png", 720, 1280);
    Play({{{"background", "card"}, {"day", "4"}, {"text", "a"}},
          {{"text", "b"}},
          {{"background", "later"}, {"text", "c"}},
          {{"background", "last"}, {"text", "d"}}});
    auto& asked = w.app().platform().decodedAhead;
    w.app().Frame(kStep);
    EXPECT_EQ(asked, (std::vector<std::string>{"card", "later"}));
    asked.clear();
    Player().StoryJumpTo(1);  // a line without a background: the next one is still asked for
    EXPECT_EQ(asked, (std::vector<std::string>{"later"}));
    asked.clear();
    Player().StoryJumpTo(2);
    EXPECT_EQ(asked, (std::vector<std::string>{"last"}));
    asked.clear();
    Player().StoryJumpTo(3);
    EXPECT_TRUE(asked.empty()) << "none comes after the last";
}

TEST_F(StoryPlayerTest, HeldSpaceCompletesAndAdvancesOnAlternateFrames) {
    Play({{{"text", "ab"}}, {{"text", "cd"}}, {{"text", "ef"}}});
    w.app().KeyDown(engine::Key::Space);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 5; ++frame) {
        w.app().Frame();
        shown.push_back(Text());
    }
    // Odd frames complete a line and even frames advance. After an advance the old text stays up
    // until the new line shows something, and a frame of 1/60 s is too short to type a unit, so
    // each text is seen twice. The sixth frame goes past the end.
    EXPECT_EQ(shown, (std::vector<std::string>{"ab", "ab", "cd", "cd", "ef"}));
    EXPECT_FALSE(w.app().HasLogItem(game::log_items::kStoryEnded));
    w.app().Frame();
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kStoryEnded));
}

TEST_F(StoryPlayerTest, EndOfEpisodeRecordsItOnceAndStops) {
    Play({{{"text", "hi"}}});
    w.app().Frame(kStep);
    EXPECT_EQ(w.sdk.calls, (std::vector<std::string>{"hide"}));

    Player().Skip();  // completes
    Player().Skip();  // past the last line
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kStoryEnded));
    EXPECT_EQ(w.sdk.calls, (std::vector<std::string>{"hide", "show"}));
    EXPECT_EQ(w.data->Player_Data.FirstStatus, 2);
    EXPECT_EQ(w.prefs().GetInt("Diary_Status_4"), 1);
    EXPECT_FALSE(Player().enabled());

    Player().Skip();  // before the switch to the main scene: ignored
    Player().StoryJumpTo(1);
    // The first ending raised FirstStatus from 1 to 2. An ending at status 2 raises StoryIndex
    // instead, so an ending counted twice would show here as 1.
    EXPECT_EQ(w.data->Player_Data.StoryIndex, 0) << "a second look-over would count the episode again";
    EXPECT_EQ(w.sdk.calls.size(), 2u);
    w.app().Frame();
    EXPECT_EQ(w.app().sceneLoads().back(), "Main");
}

// A write of the episode's end fails (a disk full for a moment): the store keeps the state before
// the episode, and the next save, once it succeeds, writes the record with all of its unlocks.
TEST(StoryPlayerEnd, AnEpisodeEndThatFailsToCommitIsWrittenWholeWithTheNextSave) {
    for (const int firstStatus : {1, 2}) {
        const std::string diary = firstStatus == 1 ? "Diary_Status_4" : "Diary_Status_5";
        // At first status 1 the end writes the record, diary pages 0 to 4 and one picture, seven
        // in all. At status 2 it unlocks a single page, which leaves three.
        const int endWrites = firstStatus == 1 ? 7 : 3;  // the record, the diary pages, the picture
        // Fails each of these writes in turn, so a state stored in part would show up whichever
        // write is hit.
        for (int failingWrite = 1; failingWrite <= endWrites; ++failingWrite) {
            SCOPED_TRACE("first status " + std::to_string(firstStatus) + ", write " + std::to_string(failingWrite));
            StoryWorld world;
            world.content.Write("TextAsset/PictureTitle_Story.json", story_fixture::PictureList({"room"}));
            world.content.WritePng("Image/Picture/room.png", 720, 1280);
            world.WriteEpisode(0, {{{"background", "room"}, {"text", "hi"}}});
            world.WriteEpisode(1, {{{"background", "room"}, {"text", "hi"}}});
            world.Start(firstStatus);
            world.LoadStory();
            world.app().Frame(kStep);
            auto& player = *world.Object("StoryPlayer").GetComponent<StoryPlayer>();
            // Set only once the scene has started, so writes made during the start cannot use up
            // the count.
            world.t->prefs.FailWrite(failingWrite, "database or disk is full");
            player.Skip();  // completes
            player.Skip();  // past the last line
            EXPECT_EQ(world.prefs().GetInt(diary), 0);
            EXPECT_EQ(world.prefs().GetInt("Picture_0_Status"), 0);
            EXPECT_EQ(world.prefs().GetString("PlayerData"), "") << "nothing of the episode's end is stored";

            // Any later save carries the pending unlocks along, so adding XP is enough to bring
            // the record and its unlocks to the store together.
            world.data->AddXP(1);  // the disk has room again
            const std::string stored = world.prefs().GetString("PlayerData");
            EXPECT_NE(stored.find(R"("XP":1)"), std::string::npos) << stored;
            EXPECT_NE(stored.find(firstStatus == 1 ? R"("FirstStatus":2)" : R"("StoryIndex":1)"), std::string::npos)
                << stored;
            EXPECT_EQ(world.prefs().GetInt(diary), 1);
            EXPECT_EQ(world.prefs().GetInt("Picture_0_Status"), 1);

            // With the pending unlocks stored, a further save has to be one write, the record
            // alone.
            world.t->recorded.writes.clear();
            world.data->AddXP(1);
            EXPECT_EQ(world.t->recorded.writes.size(), 1u) << "once stored, the unlocks are not written again";
        }
    }
}

TEST_F(StoryPlayerTest, EpisodeWithoutLinesEndsAtOnce) {
    Play({});
    // There is no line to show, so the first frame already runs the whole ending, including the
    // step from status 1 to 2. The switch to the main scene follows a frame later.
    w.app().Frame();
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kStoryEnded));
    EXPECT_EQ(w.sdk.calls, (std::vector<std::string>{"hide", "show"}));
    EXPECT_EQ(w.data->Player_Data.FirstStatus, 2);
    w.app().Frame();
    EXPECT_EQ(w.app().sceneLoads().back(), "Main");
}

TEST_F(StoryPlayerTest, TestModePlaysTheTestStory) {
    w.content.Write("TextAsset/Story/Trial.json", story_fixture::StoryFile({{{"text", "trial"}}}));
    // The episode and the test story hold different texts, so the text on screen tells which of
    // them was played. TestText gives the path without its ".json".
    Play({{{"text", "episode"}}}, {{"StoryPlayer", {{"IsTest", true}, {"TestText", "TextAsset/Story/Trial"}}}});
    w.app().Frame(kStep);
    w.Tap();
    EXPECT_EQ(Text(), "trial");
}

}  // namespace
}  // namespace game
