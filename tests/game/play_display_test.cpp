// What the "Main" scene shows of the record: the bar's text, fill, skin and marker, the chapter
// caption, the turbo pips; and the main-scene music with the one-time completion notice.
#include <algorithm>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/play/MainBGMControl.h"
#include "game/play/ProgressBarControl.h"
#include "tests/game/main_scene_fixture.h"

namespace main_scene {
namespace {

// Checks the display against tables of expected values. The number format and the track choice are
// static functions called without a scene, while the other tests open "Main" and read its objects
// by name. The bar is driven through SetValue directly, and the caption and skin through a changed
// record followed by a reload. The last two tests read the app's list of sound events to see what
// was started.
TEST(ProgressBarText, PrintsTheGeneralFormOfAFloat) {
    // Large values keep all their digits, as 1234567 does, until the exponent form takes over, as
    // for 1e8.
    const std::pair<float, const char*> cases[] = {
        {120, "120"}, {620, "620"}, {0, "0"}, {1.5f, "1.5"}, {1234567, "1234567"}, {0.1f, "0.1"}, {1e8f, "1E+08"}};
    for (auto [value, text] : cases) EXPECT_EQ(game::ProgressBarControl::FormatNumber(value), text) << value;
}

TEST_F(MainSceneTest, TheBarShowsXpOfTheChapterTotal) {
    Open(Record(0, 0, 0));
    // The marker pops from its full-size picture in the frame the bar fills, so that comes ahead.
    const auto& asked = t.app.platform().decodedAhead;
    const auto marker = std::find(asked.begin(), asked.end(), "full_marker");
    // Must stop here on a miss, since the next line uses the position found as an index into the
    // parallel list of sizes.
    ASSERT_NE(marker, asked.end());
    EXPECT_EQ(t.app.platform().decodedAheadSizes[static_cast<size_t>(marker - asked.begin())].x, 0);
    auto& bar = *t.runtime().FindObjectOfType<game::ProgressBarControl>();
    auto& slider = *Object("Bar").GetComponent<engine::Slider>();
    const struct {
        float xp, total, fill;
        const char* text;
        bool marker;
    } cases[] = {{300, 600, 0.5f, "300/600", false}, {600, 600, 1, "600/600", true}, {620, 600, 1, "620/600", true},
                 {300, 600, 0.5f, "300/600", true}};  // a lower value never hides the marker again
    // The rows run in order on one bar, and the last depends on those before it: 300/600 hides the
    // marker in the first row but not after the bar has been full. At 620/600 the text keeps the
    // excess while the fill stops at 1.
    for (const auto& c : cases) {
        bar.SetValue(c.xp, c.total);
        EXPECT_EQ(TextOf("txt"), c.text);
        EXPECT_FLOAT_EQ(slider.value(), c.fill) << c.text;
        EXPECT_FLOAT_EQ(Object("Fill").GetComponent<engine::Image>()->fillAmount, c.fill) << c.text;
        EXPECT_EQ(Shown("OverPoint"), c.marker) << c.text;
    }
}

TEST_F(MainSceneTest, TheChapterChoosesCaptionAndSkin) {
    Open(Record(0, 0, 0));
    const struct {
        int chapter;
        const char* caption;
        int skin;
    } cases[] = {{0, "第一章", 2}, {1, "第二章", 2}, {2, "第三章", 1}, {3, "第四章", 2}, {4, "第五章", 0}};
    for (const auto& c : cases) {
        // The caption and skin are checked after a reload, so the record must be changed first.
        Data().Chapter = c.chapter;
        Reload();
        EXPECT_EQ(TextOf("Chapter_txt"), c.caption);
        const std::string skin = std::to_string(c.skin);
        for (const char* layer : {"Bg", "OutLine"}) {
            auto& sprite = Object(layer).GetComponent<engine::Image>()->sprite;
            ASSERT_TRUE(sprite) << layer;
            // The skin is the last character of the sprite's name, which works only while skin
            // numbers have one digit.
            EXPECT_EQ(sprite->name.substr(sprite->name.size() - 1), skin) << c.caption << " " << layer;
        }
        EXPECT_EQ(Object("Fill_Area").transform().localPosition, (engine::Vec2{-30, 14})) << c.caption;
        // Every skin's fill lies over the bar's background.
        EXPECT_EQ(Object("Fill").transform().position(), Object("Bg").transform().position()) << c.caption;
    }
}

TEST(MainMusic, FollowsTheTrackTable) {
    // Chapter 3 changes track within itself: index 19 still gives bgm_04 and index 22 gives
    // bgm_05. Chapters outside 0 to 4 give no value at all.
    const struct {
        int chapter, storyIndex;
        std::optional<std::string> track;
    } cases[] = {{0, 0, "bgm_04"}, {2, 16, "bgm_04"}, {3, 19, "bgm_04"}, {3, 20, ""},
                 {3, 21, ""},      {3, 22, "bgm_05"}, {4, 0, "bgm_05"},  {4, 23, "bgm_05"},
                 {-1, 0, std::nullopt}, {5, 0, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(game::MainBGMControl::TrackFor(c.chapter, c.storyIndex), c.track) << c.chapter << "/" << c.storyIndex;
}

TEST_F(MainSceneTest, TheMainSceneRequestsItsTrack) {
    Open(Record(4, 23, 0));
    t.app.RunSeconds(3);
    bool played = false;
    // Searches every sound since the app started, so it does not matter when within the three
    // seconds the track begins.
    for (const auto& sound : t.app.platform().sounds)
        played |= sound.kind == platform::headless::SoundEvent::Kind::Start && sound.clip == "bgm_05";
    EXPECT_TRUE(played);
}

TEST_F(MainSceneTest, ACompletedGameShowsTheAlbumNoticeOnce) {
    Open(Record(0, 0, 0, 0, 1));
    EXPECT_EQ(TextOf("Info_Txt"), "最終劇情相簿已解鎖。");
    // Lets the dialog's pop end before its button is pressed.
    t.app.RunSeconds(0.5f);
    const size_t sounds = t.app.platform().sounds.size();
    Press("Btn_Single");
    EXPECT_FALSE(Shown("Dialog"));
    // Closing the notice writes the flag back as 0, and that is why the reload below shows no
    // dialog.
    EXPECT_NE(Stored().find(R"("IsAllEnd":0)"), std::string::npos);
    EXPECT_EQ(SoundsFrom(sounds), (std::vector<std::string>{"se_close", "se_button"}));
    Reload();
    EXPECT_FALSE(Shown("Dialog"));
}

}  // namespace
}  // namespace main_scene
