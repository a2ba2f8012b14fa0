/*
 * Exercises the message dialog from outside: a message is set, frames run so that its pop can
 * finish, buttons are pressed, and then visibility, recorded actions and sounds are compared. Mode
 * 0 shows buttons 0 and 2, mode 1 shows button 1, and mode 2 shows none. Messages asked for while
 * one is showing wait their turn, and notices also survive a scene change. The remaining tests
 * cover the pop's timing, the pause, the notice for failed saves and the look with and without
 * pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/LogItems.h"
#include "game/audio/AudioRig.h"
#include "game/ui/PopupEffect.h"
#include "game/ui/SaveFailureNotice.h"
#include "game/ui/SystemDialog.h"
#include "game/ui/SystemDialogBuilder.h"
#include "tests/game/audio_fixture.h"
#include "tests/support/TestApp.h"

using platform::headless::SoundEvent;

namespace game {
namespace {

// Builds the dialog once on its own canvas. The audio is set up first, and one frame runs at the
// end so that the new components have started before a test sends a message.
struct DialogTest : ::testing::Test {
    audio_fixture::FixtureContent content{audio_fixture::DialogSounds()};
    testing_support::TestApp t{content.root()};
    engine::GameObject* canvas = nullptr;
    SystemDialog* dialog = nullptr;
    std::vector<std::string> ran;

    void SetUp() override {
        EnsureAudio(t.runtime());
        canvas = &t.runtime().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        dialog = &BuildSystemDialog(t.runtime(), *canvas);
        t.app.Frame();
    }
    engine::Action Record(std::string name) {
        // Keeps the name by value, because the action runs long after the argument is gone. The
        // fixture outlives the app's use of it, so holding this is enough for the list.
        return [this, name] { ran.push_back(name); };
    }
    engine::GameObject& Button(size_t index) { return dialog->Select_List.at(index)->gameObject(); }
    // Visibility of the three buttons in list order: the first and last belong to the two-button
    // layout, the middle one to the one-button layout.
    std::vector<bool> Shown() {
        return {Button(0).activeSelf(), Button(1).activeSelf(), Button(2).activeSelf()};
    }
    bool Open() { return dialog->Mask->activeSelf() && dialog->Dialog->activeSelf(); }
    // Effects started since the last call.
    std::vector<std::string> Sounds() {
        // Remembers how far it has read in the platform's event list, so each call reports only
        // what came after the last one. Events that are not starts are skipped but still count as
        // read.
        std::vector<std::string> names;
        auto& sounds = t.app.platform().sounds;
        for (size_t i = seen_; i < sounds.size(); ++i)
            if (sounds[i].kind == SoundEvent::Kind::Start) names.push_back(sounds[i].clip);
        seen_ = sounds.size();
        return names;
    }
    // Shows a message and lets its pop finish.
    void Message(int mode, engine::Action action) {
        // Calling Sounds at the end throws away the pop's own sounds, so that a test then sees
        // only what its button presses cause. Tests about the pop sound call SetMessage directly
        // instead.
        dialog->SetMessage("", "是否觀看影片進入自動模式", mode, std::move(action));
        t.app.RunSeconds(0.6f);
        Sounds();
    }
    using Names = std::vector<std::string>;

private:
    size_t seen_ = 0;
};

// A message may come in any frame, and its first frame pops the panel and buttons from their
// full-size pictures: they are asked for ahead, at full size, as the scene starts.
TEST(DialogPictures, AreAskedForAheadAtFullSizeWhenTheScenesDialogStarts) {
    // The pictures are written before the app is built, and no message is ever set: starting the
    // dialog alone has to ask for them.
    audio_fixture::FixtureContent content{audio_fixture::DialogSounds()};
    const std::vector<std::string> pictures{"panel_small", "btn_primary", "btn_cancel"};
    for (const std::string& name : pictures) content.WritePng("Image/UI/" + name + ".png", 320, 112);
    testing_support::TestApp t{content.root()};
    EnsureAudio(t.runtime());
    auto& canvas = t.runtime().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    BuildSystemDialog(t.runtime(), canvas);
    t.app.Frame();
    const auto& asked = t.app.platform().decodedAhead;
    for (const std::string& name : pictures) {
        auto found = std::find(asked.begin(), asked.end(), name);
        ASSERT_NE(found, asked.end()) << name;
        // The names and sizes are parallel lists, so the position of the name also finds its size.
        // A width of 0 means full size.
        engine::Vec2 size = t.app.platform().decodedAheadSizes[static_cast<size_t>(found - asked.begin())];
        EXPECT_EQ(size.x, 0) << name << " at full size";
    }
}

TEST_F(DialogTest, TwoButtonLayoutRunsTheActionThenTheSoundAndClosesOnItsCloseButton) {
    Message(0, Record("watch"));
    EXPECT_TRUE(Open());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(dialog->Info_Txt->text, "是否觀看影片進入自動模式");
    ASSERT_TRUE(t.app.PressButton(Button(0)));
    EXPECT_EQ(ran, Names{"watch"});
    // A press with an action adds the button sound but leaves the dialog open; the close button
    // instead plays only the close sound.
    EXPECT_EQ(Sounds(), Names{"se_button"});
    EXPECT_TRUE(Open()) << "the action does not close the dialog";
    ASSERT_TRUE(t.app.PressButton(Button(2)));
    EXPECT_FALSE(Open());
    EXPECT_EQ(Sounds(), Names{"se_close"});
    EXPECT_EQ(ran, Names{"watch"});
}

TEST_F(DialogTest, OneButtonLayoutWhoseActionClosesSoundsCloseThenButton) {
    Message(1, [this] { dialog->Close(); });
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    t.app.PressButton(Button(1));
    EXPECT_FALSE(Open());
    // The action runs before the button sound is played, so a closing action puts its close sound
    // first.
    EXPECT_EQ(Sounds(), (Names{"se_close", "se_button"}));
}

TEST_F(DialogTest, OtherLayoutsShowTextsAndPopWithoutButtons) {
    dialog->SetMessage("標題", "只有文字", 2, Record("never"));
    EXPECT_EQ(dialog->Title_Txt->text, "標題");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    // No frame has run since the message was set, so the panel must already be at scale 0 or it
    // would flash at full size before popping.
    EXPECT_EQ(dialog->Dialog->transform().localScale.x, 0);
    t.app.RunSeconds(0.6f);
    EXPECT_EQ(dialog->Dialog->transform().localScale.x, 1);
}

TEST_F(DialogTest, AMessageAskedForWhileAnotherShowsWaitsWithItsOwnButtonsAndAction) {
    Message(1, Record("notice"));
    // Mode 0 would show buttons 0 and 2. The buttons stay as they were because the waiting message
    // touches nothing until its turn.
    Message(0, Record("question"));
    EXPECT_EQ(dialog->Waiting(), 1u);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false})) << "the first message still shows";
    ASSERT_TRUE(t.app.PressButton(Button(1)));
    EXPECT_EQ(ran, Names{"notice"}) << "a mode 1 action that does not close leaves its message up";
    // Closing shows the waiting message within the same call, so the dialog is open again before
    // any frame has run.
    dialog->Close();
    EXPECT_TRUE(Open()) << "the next one shows as the first closes";
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
    t.app.RunSeconds(0.6f);
    ASSERT_TRUE(t.app.PressButton(Button(0)));
    EXPECT_EQ(ran, (Names{"notice", "question"})) << "the second message carries only its own action";
    ASSERT_TRUE(t.app.PressButton(Button(2)));
    EXPECT_FALSE(Open());
    EXPECT_EQ(dialog->Waiting(), 0u);

    Message(0, nullptr);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true})) << "shown even without an action";
    t.app.PressButton(Button(0));
    EXPECT_EQ(ran, (Names{"notice", "question"}));
    // The button sound comes with the action's listener; with a null action the press finds
    // nothing to run.
    EXPECT_TRUE(Sounds().empty()) << "no listener at all, so no button sound";
}

TEST_F(DialogTest, SceneListenersOnTheButtonsSurviveNewMessages) {
    // A new message replaces the action of the one before but must leave this listener alone. The
    // last press therefore gives "scene" and then "two", without "one".
    dialog->Select_List[0]->onClick.AddSceneListener(Record("scene"));
    Message(0, Record("one"));
    // Closes the first message; otherwise the second would only wait and button 0 would still
    // carry the first action.
    t.app.PressButton(Button(2));
    Message(0, Record("two"));
    t.app.PressButton(Button(0));
    EXPECT_EQ(ran, (Names{"scene", "two"}));
}

// Queues a notice, a scene question and another notice, then changes the scene. The two notices
// must come through in order and the question between them must disappear without running.
TEST_F(DialogTest, ANoticeOutlastsASceneChangeAndTheSceneQuestionsGoWithTheirScene) {
    t.runtime().RegisterScene("Next", [](engine::Runtime& runtime) {
        auto& root = runtime.CreateObject("Canvas");
        root.AddComponent<engine::Canvas>();
        BuildSystemDialog(runtime, root);
    });
    dialog->SetNotice("存檔失敗", "first");
    Message(0, Record("question of this scene"));
    dialog->SetNotice("", "second");
    t.runtime().LoadScene("Next");
    t.app.RunSeconds(0.6f);
    // The dialog belongs to its scene, so the pointer has to be fetched again before any helper
    // uses it. The canvas pointer is not renewed and must not be used from here on.
    dialog = t.runtime().FindObjectOfType<SystemDialog>();
    ASSERT_TRUE(Open()) << "the notice that showed shows again in the next scene";
    EXPECT_EQ(dialog->Info_Txt->text, "first");
    EXPECT_EQ(dialog->Waiting(), 1u) << "the question went with its scene";
    ASSERT_TRUE(t.app.PressButton(Button(1)));
    // One press on the notice's button closes it and brings up the second text straight away.
    EXPECT_EQ(dialog->Info_Txt->text, "second");
    t.app.RunSeconds(0.6f);
    ASSERT_TRUE(t.app.PressButton(Button(1)));
    EXPECT_FALSE(Open());
    EXPECT_TRUE(ran.empty());
}

TEST_F(DialogTest, TheMaskBlocksTheSceneBehind) {
    auto& behind = t.runtime().CreateObject("Behind", canvas);
    behind.transform().size = {200, 100};
    behind.AddComponent<engine::Image>();
    behind.AddComponent<engine::Button>().onClick.AddListener(Record("behind"));
    Message(0, Record("watch"));
    t.app.PressButton(behind);
    EXPECT_TRUE(ran.empty());
    t.app.PressButton(Button(2));
    // The same press now gets through, which shows that the mask stopped the first one and not a
    // fault in the button's own setup.
    t.app.PressButton(behind);
    EXPECT_EQ(ran, Names{"behind"});
}

TEST_F(DialogTest, PopBouncesAndEndsAtExactlyOneWithTheDoubleDropOnlyOnTheFirstPop) {
    dialog->SetMessage("", "text", 1, [this] { dialog->Close(); });
    // Setting the message sounds the first drop at once; the second comes in the first frames,
    // when the effect starts for the first time.
    EXPECT_EQ(Sounds(), Names{"water-drop1"});
    EXPECT_FLOAT_EQ(t.app.platform().sounds.back().volume, 2.0f);

    std::vector<float> scales;
    auto* effect = dialog->Popup_Effect;
    // Records the scale after every frame until the effect switches itself off. The first round
    // runs without asking, and 40 frames is the limit for a pop that does not end.
    for (int frame = 0; frame < 40 && (scales.empty() || effect->enabled()); ++frame) {
        t.app.Frame();
        scales.push_back(dialog->Dialog->transform().localScale.x);
    }
    EXPECT_EQ(Sounds(), Names{"water-drop1"}) << "the effect's own start pops once more";
    EXPECT_FLOAT_EQ(effect->speedValue(), 0.8f);
    // Phase ends at 60 frames per second: 12, 5, 4 and 4 frames.
    ASSERT_EQ(scales.size(), 25u);
    EXPECT_FLOAT_EQ(scales[11], 1.25f);
    EXPECT_NEAR(scales[16], 0.8485f, 1e-3);
    EXPECT_NEAR(scales[20], 1.0918f, 1e-3);
    EXPECT_LT(scales[23], 1.0f);
    // Compared exactly, because a leftover such as 0.999 would leave the panel slightly off its
    // size for as long as it shows.
    EXPECT_EQ(scales[24], 1.0f);
    EXPECT_FALSE(effect->enabled());

    t.app.PressButton(Button(1));
    // Drops the sounds of the closing press, so that the next check holds only the second
    // message's pop.
    Sounds();
    dialog->SetMessage("", "again", 1, [this] { dialog->Close(); });
    t.app.RunSeconds(0.6f);
    EXPECT_EQ(Sounds(), Names{"water-drop1"}) << "later pops sound once";
}

TEST_F(DialogTest, ThePopStandsStillWhileTheGameIsPaused) {
    dialog->SetMessage("", "text", 1, [this] { dialog->Close(); });
    // Six frames are half of the first phase of 12, so the panel is still growing when the pause
    // begins.
    t.app.RunFrames(6);
    const float popping = dialog->Dialog->transform().localScale.x;
    ASSERT_GT(popping, 0.0f);
    ASSERT_LT(popping, 1.0f);
    t.runtime().Pause(engine::PauseReason::Ad);
    // More than the 25 frames of a whole pop, so an effect that ignored the pause would have
    // finished by now.
    t.app.RunFrames(30);
    EXPECT_EQ(dialog->Dialog->transform().localScale.x, popping);
    t.runtime().Resume(engine::PauseReason::Ad);
    t.app.RunSeconds(0.6f);
    EXPECT_EQ(dialog->Dialog->transform().localScale.x, 1.0f);
    EXPECT_FALSE(dialog->Popup_Effect->enabled());
}

TEST(DialogCloseTest, CloseBeforeAnyMessageHidesWithoutASound) {
    audio_fixture::FixtureContent content{audio_fixture::DialogSounds()};
    testing_support::TestApp t{content.root()};
    EnsureAudio(t.runtime());
    auto& canvas = t.runtime().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& dialog = BuildSystemDialog(t.runtime(), canvas);
    t.app.Frame();
    // Switched on by hand so that Close has something visible to hide; with no message shown, it
    // must not play the close sound.
    dialog.Mask->SetActive(true);
    dialog.Close();
    EXPECT_FALSE(dialog.Mask->activeSelf());
    EXPECT_TRUE(t.app.platform().sounds.empty());
}

TEST_F(DialogTest, AFailedSaveIsShownOnceAndPlayGoesOn) {
    // Added after the dialog and given one frame to start, before any write fails.
    auto& notice = EnsureSaveFailureNotice(t.runtime());
    t.app.Frame();
    EXPECT_FALSE(Open()) << "nothing failed yet";

    t.prefs.FailWrites("database or disk is full");
    // The write goes through the runtime's preferences, as the game's own writes do; the failure
    // must reach both the dialog and the log, with the key and the cause.
    t.runtime().prefs().SetInt("Diary_Status_5", 1);
    t.app.RunSeconds(0.6f);
    EXPECT_TRUE(Open());
    EXPECT_EQ(dialog->Title_Txt->text, SaveFailureNotice::kTitle);
    EXPECT_EQ(dialog->Info_Txt->text, SaveFailureNotice::kText);
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kProgressNotSaved,
                                 "cannot write \"Diary_Status_5\": database or disk is full"));
    ASSERT_TRUE(t.app.PressButton(Button(1)));
    EXPECT_FALSE(Open());

    // Fails just like the first write, but the notice has been shown already, so the dialog stays
    // closed.
    t.runtime().prefs().SetInt("Diary_Status_6", 1);
    t.app.RunSeconds(0.6f);
    EXPECT_FALSE(Open()) << "once is enough";
    EXPECT_TRUE(notice.IsShown());
    EXPECT_EQ(&EnsureSaveFailureNotice(t.runtime()), &notice) << "one notice for the whole run";
}

TEST(DialogLookTest, SpritesLightUpWhenPresentAndMissingOnesAreTintedRectangles) {
    audio_fixture::FixtureContent content{audio_fixture::DialogSounds()};
    // Only the panel's picture exists. The button has none and must fall back to a tint other than
    // white, or it would be a plain white block.
    content.WritePng("Image/UI/panel_small.png", 600, 400);
    testing_support::TestApp t{content.root()};
    auto& canvas = t.runtime().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& dialog = BuildSystemDialog(t.runtime(), canvas);
    auto* panel = dialog.Dialog->GetComponent<engine::Image>();
    ASSERT_TRUE(panel->sprite);
    EXPECT_EQ(panel->color, engine::Color::White());
    auto* button = dialog.Select_List[0]->gameObject().GetComponent<engine::Image>();
    EXPECT_FALSE(button->sprite);
    EXPECT_NE(button->color, engine::Color::White());

    dialog.SetMessage("", "不可低於一個字元", 1, [&] { dialog.Close(); });
    t.app.RunSeconds(0.6f);
    bool drewText = false;
    // Looks for a single text command that has both the whole message and size 32, so a message
    // split over two lines would not count.
    for (const auto& command : t.app.drawList().commands)
        drewText |= command.kind == engine::DrawCommand::Kind::Text && command.text == "不可低於一個字元" &&
                    command.fontSize == 32;
    EXPECT_TRUE(drewText);
}

}  // namespace
}  // namespace game
