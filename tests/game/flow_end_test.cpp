/*
 * Checks the ending, first its parts alone and then the whole scene. The first tests drive the
 * caption and picture animator and the opening black overlay on bare apps, stepping time and
 * reading text and alpha. The later ones bring the game to the End scene with planted progress,
 * leave it by the skip button or let its timeline run, and compare the scene, the stored record
 * and the logged sounds. The last one calls the scene manager directly with a picture list of its
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "game/flow/EndFade.h"
#include "game/flow/EndSceneManager.h"
#include "game/flow/FadeImgAnim.h"
#include "game/progress/SingletonObject.h"
#include "tests/game/flow_fixture.h"
#include "tests/game/story_fixture.h"
#include "tests/support/RecordingPrefs.h"

namespace {

using flow_fixture::Flow;

// Builds the animator with its two pictures and its caption inside one build scope, which closes
// with the constructor, so the links are set before the first frame runs.
struct Animator {
    testing_support::TestApp t;
    game::FadeImgAnim* anim = nullptr;
    engine::SpritePtr first = std::make_shared<engine::Sprite>();
    engine::SpritePtr second = std::make_shared<engine::Sprite>();

    Animator() {
        auto& rt = t.runtime();
        engine::Runtime::BuildScope scope(rt);
        anim = &rt.CreateObject("FadeImg_Anim").AddComponent<game::FadeImgAnim>();
        anim->Img_B = &rt.CreateObject("Img_B").AddComponent<engine::SpriteRenderer>();
        anim->Img_A = &rt.CreateObject("Img_A").AddComponent<engine::SpriteRenderer>();
        anim->Txt = &rt.CreateObject("Txt").AddComponent<engine::TextMesh>();
    }
    const std::string& Caption() const { return anim->Txt->text; }
};

TEST(EndingAnimator, TypesACaptionOneCharacterPerFrameAtSpeedZeroWithCaretsAsLineBreaks) {
    Animator a;
    a.anim->FadeStr("ab^cd", 1, {1, 0.5f, 0.5f, 0.3f}, 0, 0);
    EXPECT_EQ(a.anim->Txt->color, (engine::Color{1, 0.5f, 0.5f, 1})) << "the caption starts opaque";
    std::vector<std::string> shown;
    // Five characters, the line break among them, need five frames; the sixth shows that nothing
    // is added after the end.
    for (int i = 0; i < 6; ++i) {
        a.t.app.Frame();
        shown.push_back(a.Caption());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "ab", "ab\n", "ab\nc", "ab\ncd", "ab\ncd"}));
}

TEST(EndingAnimator, WaitsTheDelayHoldsTheCaptionThenFadesItOverASecond) {
    Animator a;
    // The caption waits 0.5 s, then types its one character in 0.1 s. The checks fall at 0.5, 0.7,
    // 1.0, 1.6 and 2.2 s; at 1.6 s the fade that began at 1.1 s is half done, so alpha is near
    // 0.5.
    a.anim->FadeStr("好", 0.5f, engine::Color::White(), 0.1f, 0.5f);
    a.t.app.RunSeconds(0.5f);
    EXPECT_EQ(a.Caption(), "") << "still waiting";
    a.t.app.RunSeconds(0.2f);
    EXPECT_EQ(a.Caption(), "好");
    // Complete at 0.6 s, held until 1.1 s, faded by 2.1 s.
    a.t.app.RunSeconds(0.3f);
    EXPECT_EQ(a.anim->Txt->color.a, 1) << "held";
    a.t.app.RunSeconds(0.6f);
    EXPECT_NEAR(a.anim->Txt->color.a, 0.5f, 0.05f);
    a.t.app.RunSeconds(0.6f);
    EXPECT_EQ(a.anim->Txt->color.a, 0);
}

TEST(EndingAnimator, TheOldPictureMovesUpOpaqueAndFadesOffTheNewOneWithinASecond) {
    Animator a;
    a.anim->FadeImage(a.first);
    // Lets the first picture's own second pass, so the alpha read later belongs to the second
    // change alone.
    a.t.app.RunSeconds(1.1f);
    a.anim->FadeImage(a.second);
    EXPECT_EQ(a.anim->Img_A->sprite, a.first);
    EXPECT_EQ(a.anim->Img_A->color, engine::Color::White());
    EXPECT_EQ(a.anim->Img_B->sprite, a.second);
    a.t.app.RunSeconds(0.5f);
    EXPECT_NEAR(a.anim->Img_A->color.a, 0.5f, 0.05f);
    a.t.app.RunSeconds(0.55f);
    EXPECT_EQ(a.anim->Img_A->color.a, 0);
}

TEST(EndingOverlay, IsBlackForASecondClearsOverPointEightAndGoes) {
    testing_support::TestApp t;
    auto& overlay = t.runtime().CreateObject("EndFade");
    auto& image = overlay.AddComponent<engine::Image>();
    image.color = engine::Color::Black();
    overlay.AddComponent<game::EndFade>();
    t.app.RunSeconds(1.0f);
    EXPECT_EQ(image.color, engine::Color::Black());
    // 0.4 s into a fade of 0.8 s gives alpha 0.5. The fade ends at 1.8 s, so at 1.85 s the object
    // is already inactive.
    t.app.RunSeconds(0.4f);
    EXPECT_NEAR(image.color.a, 0.5f, 0.05f);
    EXPECT_TRUE(overlay.activeSelf());
    t.app.RunSeconds(0.45f);
    EXPECT_FALSE(overlay.activeSelf());
}

// Preferences are set before the game runs to the ending, so they are in the store when the scene
// starts. The three entries set to 1, 1 and 12 are progress that must survive the reset, while the
// names and the first status are there to be wiped.
struct Ending : Flow {
    explicit Ending(bool musicMuted = false) : Flow("End") {
        if (musicMuted) prefs().SetInt("BGM_Stuats", 1);
        prefs().SetInt("Diary_Status_3", 1);
        prefs().SetInt("ch2", 1);
        prefs().SetInt("Story_7_ReadLines", 12);
        app().RunUntilScene("End", 120);
        auto& data = Get<game::LocalDataManager>();
        data.SetName("小明", "湯圓");
        data.SetFirstStatus(2);
        app().RunFrames(2);
    }
    nlohmann::json Stored() { return nlohmann::json::parse(prefs().GetString("PlayerData")); }
};

// Tells when its object is destroyed (a new object may take a destroyed one's address).
struct DestroyProbe : engine::Component {
    // Must be set before the object can be destroyed, as OnDestroy writes through it unchecked,
    // and the flag must outlive the object.
    bool* destroyed = nullptr;
    void OnDestroy() override { *destroyed = true; }
};

TEST(Ending, SkipResetsAsACompletedGameUnlocksEveryPictureAndOpensAFreshTitle) {
    Ending e;
    bool oldRootDestroyed = false;
    e.Get<game::SingletonObject>().gameObject().AddComponent<DestroyProbe>().destroyed = &oldRootDestroyed;
    e.app().RunSeconds(2);  // the opening black has gone
    ASSERT_TRUE(e.Press("Skip_Btn"));
    EXPECT_EQ(e.scene(), "Logo");
    auto stored = e.Stored();
    EXPECT_TRUE(stored["PlayerName"].is_null());
    EXPECT_TRUE(stored["PetName"].is_null());
    EXPECT_EQ(stored["FirstStatus"], 0);
    EXPECT_EQ(stored["IsAllEnd"], 1);
    EXPECT_EQ(e.prefs().GetInt("IsAllEnd"), 1);
    // Entries 0 to 47 are unlocked, so 48 is the first that must stay locked.
    for (int i = 0; i < 48; ++i) EXPECT_EQ(e.prefs().GetInt("Picture_" + std::to_string(i) + "_Status"), 1) << i;
    EXPECT_EQ(e.prefs().GetInt("Picture_48_Status"), 0);
    EXPECT_EQ(e.prefs().GetInt("Diary_Status_3"), 1);
    EXPECT_EQ(e.prefs().GetInt("Diary_Status_4"), 0);
    EXPECT_EQ(e.prefs().GetInt("ch2"), 1);
    EXPECT_EQ(e.prefs().GetInt("Story_7_ReadLines"), 12) << "what was read stays read in the new round";

    e.WaitForTitle();
    EXPECT_TRUE(oldRootDestroyed);
    EXPECT_EQ(e.runtime().FindObjectsOfType<game::SingletonObject>().size(), 1u);
    EXPECT_TRUE(e.Active("Rabbit_Btn"));
    ASSERT_TRUE(e.Press("Player_Btn"));
    ASSERT_TRUE(e.app().RunUntilScene("Name", 120)) << "the reset record routes to naming";
}

TEST(Ending, TheTimelineShowsItsPicturesAndCaptionsAndItsEndLeavesTheEnding) {
    Ending e;
    e.app().RunSeconds(5);
    auto& anim = e.Get<game::FadeImgAnim>();
    ASSERT_NE(anim.Img_B->sprite, nullptr);
    EXPECT_EQ(anim.Img_B->sprite->name, "friend_room");
    EXPECT_FALSE(anim.Txt->text.empty());
    EXPECT_EQ(anim.Txt->text.find('^'), std::string::npos);
    e.app().RunSeconds(10);
    EXPECT_EQ(anim.Img_B->sprite->name, "living_room_evening");
    // The last clip asks for the title's pictures, in the look of a finished game.
    const auto& asked = e.app().platform().decodedAhead;
    bool titleAskedForInTheEnding = false;
    // The 4800 frames, or 80 s, are a limit in case the ending does not close. The scene is
    // checked again after each frame because that frame may have opened the title, whose own
    // requests must not count.
    for (int frame = 0; frame < 80 * 60 && e.scene() == "End"; ++frame) {
        e.app().RunFrames(1);
        titleAskedForInTheEnding |= e.scene() == "End" && std::count(asked.begin(), asked.end(), "btn_again") > 0;
    }
    ASSERT_EQ(e.scene(), "Logo");
    EXPECT_TRUE(titleAskedForInTheEnding);
    EXPECT_EQ(e.Stored()["IsAllEnd"], 1);
    for (const auto& line : e.app().logLines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The closing theme as the timeline's own output plays it: every event of its voice, in order.
std::vector<platform::headless::SoundEvent> ThemeEvents(Ending& e) {
    std::vector<platform::headless::SoundEvent> events;
    for (const auto& sound : e.app().platform().sounds)
        if (sound.clip == "end_theme") events.push_back(sound);
    return events;
}

TEST(Ending, PlaysItsClosingThemeFromTheBlackAndFadesItOutWithTheLastCaption) {
    // The expected times come from the shipped timeline, so they follow it when it is retimed. The
    // theme starts with the ending, so its duration is also its end time.
    std::ifstream file(testing_support::ShippedContent() / "Timeline/End.json");
    const auto timeline = nlohmann::json::parse(file);
    const auto& lastCaption = timeline["clips"].back();
    const auto& theme = timeline["audio"].at(0);
    const float end = theme["duration"].get<float>();
    const float fadeFrom = end - theme["fadeOut"].get<float>();
    ASSERT_NEAR(fadeFrom, lastCaption["start"].get<float>(), 1e-3) << "the fade begins with the last caption";

    Ending e;
    auto events = ThemeEvents(e);
    ASSERT_FALSE(events.empty()) << "the theme starts with the ending";
    EXPECT_EQ(events[0].kind, platform::headless::SoundEvent::Kind::Start);
    EXPECT_EQ(events[0].source, "Timeline");
    EXPECT_FALSE(events[0].loop);
    EXPECT_FALSE(events[0].muted);
    EXPECT_FLOAT_EQ(events[0].volume, theme["volume"].get<float>());

    // With a fade of 4 s, for example, this stops 1 s before it, the next step runs 1 + 2 s to its
    // middle, and the last runs 2.1 s to just past its end.
    e.app().RunSeconds(fadeFrom - 1);
    EXPECT_EQ(ThemeEvents(e).size(), 1u) << "no change before the fade";
    e.app().RunSeconds(1 + (end - fadeFrom) / 2);
    events = ThemeEvents(e);
    EXPECT_NEAR(events.back().volume, theme["volume"].get<float>() / 2, 0.05f) << "half way through the fade";
    e.app().RunSeconds((end - fadeFrom) / 2 + 0.1f);
    events = ThemeEvents(e);
    ASSERT_EQ(events.back().kind, platform::headless::SoundEvent::Kind::Stop) << "silent and stopped once the caption has gone";
    // The last event is the stop, so the one before it holds the final volume of the fade.
    EXPECT_NEAR(events[events.size() - 2].volume, 0, 0.01f);
    EXPECT_EQ(e.scene(), "End") << "the last picture stays a moment in the quiet";

    // Only looping starts are counted, so one-shot sound effects do not disturb the tally.
    int tracksStarted = 0;
    for (const auto& sound : e.app().platform().sounds)
        if (sound.kind == platform::headless::SoundEvent::Kind::Start && sound.clip != "end_theme" && sound.loop) ++tracksStarted;
    EXPECT_EQ(tracksStarted, 0) << "no music through the music channels";
}

// A muted theme is still started, so the log has its first event and only the flag on it differs.
TEST(Ending, TheMusicSwitchSilencesTheClosingTheme) {
    Ending e(true);
    const auto events = ThemeEvents(e);
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(events[0].muted);
}

TEST(Ending, SkipUnlocksExactlyTheEntriesOfItsPictureListInOneBatchWithTheReset) {
    platform::prefs::MemoryPrefs store;
    testing_support::RecordingPrefs prefs(store);
    platform::headless::HeadlessApp app(testing_support::ShippedContent(), prefs);
    auto& rt = app.runtime();
    game::StartGame(rt, "Logo");
    app.RunFrames(40);
    game::EndSceneManager* manager = nullptr;
    {
        engine::Runtime::BuildScope scope(rt);
        manager = &rt.CreateObject("EndSceneManager").AddComponent<game::EndSceneManager>();
        // The list has 30 entries where the shipped scene unlocks 48, so the unlocks can be seen
        // to follow the list given.
        manager->Pic_Json = engine::TextAsset{"list", story_fixture::PictureList(std::vector<std::string>(30, "pic"))};
    }
    app.Frame();
    // Drops the writes made while starting up, so that the groups below come from Skip alone.
    prefs.writes.clear();
    manager->Skip();
    auto groups = prefs.CommittedTogether();
    ASSERT_EQ(groups.size(), 1u);
    // The new round shows the main scene's first-time hints again.
    std::set<std::string> expected{"IsAllEnd=1", "Hint_Tap_Status=0", "Hint_Photo_Status=0"};
    for (int i = 0; i < 30; ++i) expected.insert("Picture_" + std::to_string(i) + "_Status=1");
    std::set<std::string> written;
    for (const auto& write : groups[0])
        if (!write.starts_with("PlayerData=")) written.insert(write);
    EXPECT_EQ(written, expected);
    // The record's text is left out of the set and counted by the + 1 instead. Comparing sizes
    // also catches an entry written twice, which the set would hide.
    EXPECT_EQ(groups[0].size(), expected.size() + 1) << "the record is written once, with the unlocks";
    EXPECT_EQ(store.GetInt("Picture_30_Status"), 0);
}

}  // namespace
