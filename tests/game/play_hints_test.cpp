// The main scene's first-time hints: how to tap, then how to take photos, each once a round.
#include "tests/game/pages_fixture.h"

namespace main_scene {
namespace {

// Follows the two hints through their stored states, Hint_Tap_Status and Hint_Photo_Status, which
// stay 0 until a hint is done and are then 1. The photo hint appears only once the tap hint is
// done, so a test of it alone stores that state before Open.
struct HintsTest : PagesTest {};

TEST_F(HintsTest, TheTapHintStaysUntilTenTapsThenThePhotoHintUntilAPhoto) {
    Open(Record(0, 0, 0));
    EXPECT_TRUE(Shown("Hint_Tap"));
    EXPECT_FALSE(Shown("Hint_Photo")) << "one hint at a time";
    Press("AlbumBtn");  // every press in the scene is a tap, a button's too
    t.app.Tap({360, 900});
    Press("PicturePage_Close");
    for (int finger = 1; finger <= 3; ++finger) t.app.PointerDown({200.0f + 100.0f * static_cast<float>(finger), 900}, finger);
    t.app.Frame();
    for (int finger = 1; finger <= 3; ++finger) t.app.PointerUp({200.0f + 100.0f * static_cast<float>(finger), 900}, finger);
    t.app.Frame();  // three fingers at once are three taps
    // The AlbumBtn press, three fingers and these five taps make nine; the tap on the page and the
    // press that closes it add nothing, so the next tap is the tenth.
    TapPlayArea(5);
    EXPECT_TRUE(Shown("Hint_Tap")) << "taps on a page do not count";
    EXPECT_EQ(t.prefs.GetInt("Hint_Tap_Status"), 0);
    TapPlayArea();
    t.app.Frame();
    EXPECT_FALSE(Shown("Hint_Tap"));
    EXPECT_EQ(t.prefs.GetInt("Hint_Tap_Status"), 1);
    EXPECT_TRUE(Shown("Hint_Photo")) << "the take-photo button shows for the first animation";

    Reload();
    EXPECT_FALSE(Shown("Hint_Tap")) << "shown once";
    EXPECT_TRUE(Shown("Hint_Photo")) << "not done until it was seen long enough or used";
    Press("TakePhoto_Btn");
    t.app.Frame();
    EXPECT_FALSE(Shown("Hint_Photo"));
    EXPECT_EQ(t.prefs.GetInt("Hint_Photo_Status"), 1);
    Reload();
    t.app.RunSeconds(1);
    EXPECT_FALSE(Shown("Hint_Tap") || Shown("Hint_Photo"));
}

TEST_F(HintsTest, AHintStillToComeHasItsBubbleDecodedAheadAtItsSize) {
    Open(Record(0, 0, 0));
    const auto& platform = t.app.platform();
    // The picture's name and its size are in two parallel lists, so both must match at the same
    // index.
    bool asked = false;
    for (size_t i = 0; i < platform.decodedAhead.size(); ++i)
        asked |= platform.decodedAhead[i] == "hint_bubble" && platform.decodedAheadSizes[i] == engine::Vec2{380, 96};
    EXPECT_TRUE(asked) << "the photo hint's bubble, before the tap hint is done";
}

TEST_F(HintsTest, ThePhotoHintLeavesAfterSixSecondsOnScreen) {
    t.prefs.SetInt("Hint_Tap_Status", 1);
    Open(Record(0, 0, 0));
    EXPECT_TRUE(Shown("TakePhoto_Btn"));
    EXPECT_TRUE(Shown("Hint_Photo"));
    // Open has already run the 0.6 s fade-in, so this reaches 5.8 s on screen, and the next wait
    // 6.1 s.
    t.app.RunSeconds(6 - kFadeIn - 0.2f);
    EXPECT_TRUE(Shown("Hint_Photo"));
    t.app.RunSeconds(0.3f);
    EXPECT_FALSE(Shown("Hint_Photo"));
    EXPECT_EQ(t.prefs.GetInt("Hint_Photo_Status"), 1);
}

}  // namespace
}  // namespace main_scene
