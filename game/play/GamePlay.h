// The main scene's controller: turns taps (pointer, the automatic mode, the test keys) into XP,
// shows each gain on the bar and as a floating number, requests the next episode at each story
// threshold and, at a chapter's last one, stops tapping and offers the continue button. It also
// carries the boosts that a rewarded video buys: automatic tapping and turbo levels.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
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

class GamePlay : public engine::Component {
public:
    // Seconds between automatic taps (a tap once the timer is strictly past it).
    static constexpr float kAutoTapSeconds = 0.5f;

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

    // One tap; nothing while IsClick is false.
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

    // The record's XP of the chapter total on the bar.
    void ShowProgress();
    void ShowContinue();
    // Opens the question with `confirm` as its action, or the no-video notice.
    void AskForVideo(const char* question, Operation confirm);
    void ShowVideo(Operation reward);
    void EndBoost();
    // An action that calls the operation while this component lives, and does nothing after: a
    // video's reward can arrive after the scene has gone.
    engine::Action Bound(Operation operation);
    void PlaySound(const char* name);

    std::shared_ptr<GamePlay*> self_ = std::make_shared<GamePlay*>(this);

    float timer = 0;
    AudioControl* SE_Control = nullptr;
    bool IsTest = false;
};

}  // namespace game
