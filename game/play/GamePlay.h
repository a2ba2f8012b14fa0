// The main scene's controller: turns taps (every finger or the mouse pressing the play area, a
// held press with hold-to-tap, the automatic mode, the test keys) into XP,
// shows each gain on the bar and as a floating number, requests the next episode at each story
// threshold and, at a chapter's last one, stops tapping and offers the continue button. It also
// carries the boosts that a rewarded video buys: automatic tapping and turbo levels.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Input.h"

namespace engine {
class GameObject;
class Runtime;
class Text;
}

namespace game {

class AdsBtnGroup;
class AudioControl;
class BGMControl;
class FadeManager;
class LocalDataManager;
class NumPool;
class ProgressBarControl;
class StoryManager;
class SystemDialog;
class TapOptions;

class GamePlay : public engine::Component {
public:
    // Seconds between automatic taps (a tap once the timer is strictly past it).
    static constexpr float kAutoTapSeconds = 0.5f;
    // Seconds between the taps of a held press (hold-to-tap): five a second.
    static constexpr float kHoldTapSeconds = 0.2f;
    // Fingers counted at once; a sixth one pressed while five are down is no tap.
    static constexpr int kMaxFingers = 5;
    // How far a finger's gain number may land from the finger, in world units either way.
    static constexpr float kPopSpreadX = 0.6f;
    static constexpr float kPopSpreadY = 0.3f;
    static constexpr int kVibrateMilliseconds = 12;

    LocalDataManager* LocalData_Manager = nullptr;
    StoryManager* Story_Manager = nullptr;
    // Where gains appear; this object becomes its child at start.
    engine::GameObject* Target = nullptr;
    NumPool* Num_Pool = nullptr;
    ProgressBarControl* ProgressBar_Control = nullptr;
    float Value = 0;
    bool IsClick = true;
    bool IsAuto = false;
    FadeManager* Fade_Manager = nullptr;
    BGMControl* BGM_Control = nullptr;
    engine::GameObject* AD_BtnGroup = nullptr;
    engine::GameObject* ContinueBtn = nullptr;
    SystemDialog* System_Dialog = nullptr;
    AdsBtnGroup* AdsBtn_Group = nullptr;
    TapOptions* Tap_Options = nullptr;
    // What comes next, under the bar.
    engine::Text* Next_txt = nullptr;

    // One tap; nothing while IsClick is false. Its number pops at Target.
    void Click();
    void PlayStory();
    void TestTurbo();

    // Boosts: each button asks first, a confirmed rewarded video grants the boost.
    void AutoBtnClick();
    void ShowAutoAds();
    void SetAuto();
    void TurboBtnClick();
    void ShowTurboAds();
    void SetTurbo();
    void NoAds();
    void CloseDialog();

protected:
    void Start() override;
    void Update() override;

private:
    using Operation = void (GamePlay::*)();
    using RecordOperation = void (*)(engine::Runtime&);

    void Count(std::optional<engine::Vec2> canvasPoint);
    // One tap of a finger at a canvas point; its number pops there.
    void ClickAt(engine::Vec2 canvasPoint);
    // Every finger that came down on the room is a tap (a press that a button, a page or the
    // dialog takes is not). With hold-to-tap, the room is tapped five times a second while any of
    // them is held, where the latest of those still held is.
    void TapPresses(const engine::InputState& input);
    // The latest press still held since it tapped, while hold-to-tap is on; nullptr otherwise.
    const engine::Touch* HeldPress(const engine::InputState& input);
    void FeelTap(std::optional<engine::Vec2> canvasPoint, int gain);
    // The record's XP of the chapter total on the bar.
    void ShowProgress();
    void ShowContinue();
    // Tells the story manager, once, that the next episode comes soon, so its first pictures are
    // decoded before it loads: this many taps before its threshold, or when the continue button shows.
    static constexpr int kAnnounceTaps = 20;
    void AnnounceNextEpisode();
    // Opens the question with `confirm` as its action, or the no-video notice.
    void AskForVideo(const std::string& question, Operation confirm);
    // Shows a video whose reward runs `reward` here, or only `record` once this scene has gone.
    void ShowVideo(Operation reward, RecordOperation record);
    std::string TurboQuestion();
    // What a reward gives the stored record.
    static void RecordAuto(engine::Runtime& runtime);
    static void RecordTurbo(engine::Runtime& runtime);
    void SetAutoMode();
    void EndBoost();
    // An action that calls the operation while this component lives, and does nothing after: a
    // video's reward can arrive after the scene has gone.
    engine::Action Bound(Operation operation);
    void PlaySound(const char* name);

    std::shared_ptr<GamePlay*> self_ = std::make_shared<GamePlay*>(this);

    float timer = 0;
    AudioControl* SE_Control = nullptr;
    bool IsTest = false;
    // The presses that tapped and are still held, in press order; the last one taps while held.
    std::vector<engine::PointerId> heldPointers_;
    float holdTimer_ = 0;
    int64_t soundFrame_ = -1;  // the frame of the last tap sound
    bool announced_ = false;
};

}  // namespace game
