/*
 * Turns presses, held fingers and auto mode into counted taps and ends the episode when its
 * experience is reached. Each tap goes through Count, which adds the gain, redraws the progress,
 * gives feedback and compares the record with the episode's threshold; reaching it clears IsClick,
 * and later taps are ignored. The boost buttons take their own path: a question, a video, then the
 * reward, which is stored first and displayed only while this object lives.
 */
#include "game/play/GamePlay.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerQueries.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundNames.h"
#include "game/play/TapOptions.h"
#include "game/ads/AdManager.h"
#include "game/audio/AudioControl.h"
#include "game/audio/BGMControl.h"
#include "game/flow/FadeManager.h"
#include "game/play/AdsBtnGroup.h"
#include "game/play/AutoBoost.h"
#include "game/play/NextEpisodeLine.h"
#include "game/play/NumPool.h"
#include "game/play/ProgressBarControl.h"
#include "game/progress/LocalDataManager.h"
#include "game/story/StoryManager.h"
#include "game/ui/SystemDialog.h"
#include "game/play/PlayStats.h"

namespace game {

namespace {

constexpr const char* kAutoQuestion = "觀看一段影片，開啟自動模式：每 0.5 秒自動點一下，直到這一章結束。";
constexpr const char* kNoVideo = "目前無法調用廣告，請稍後再試。";

// Entry i of a progress table; 0 with an error line when the table does not reach it.
int TableEntry(const std::vector<int>& table, int i, const char* name, engine::Log& log) {
    if (i >= 0 && static_cast<size_t>(i) < table.size()) return table[static_cast<size_t>(i)];
    log.Error(std::string("GamePlay: ") + name + " has no entry " + std::to_string(i));
    return 0;
}

}  // namespace

void GamePlay::Start() {
    auto& rt = runtime();
    Fade_Manager = rt.FindObjectOfType<FadeManager>();
    LocalData_Manager = rt.FindObjectOfType<LocalDataManager>();
    BGM_Control = rt.FindObjectOfType<BGMControl>();
    SE_Control = rt.FindObjectOfType<AudioControl>();
    Story_Manager = rt.FindObjectOfType<StoryManager>();
    System_Dialog = rt.FindObjectOfType<SystemDialog>();
    // Options assigned before Start are kept.
    if (!Tap_Options) Tap_Options = rt.FindObjectOfType<TapOptions>();
    if (!LocalData_Manager) {
        rt.log().Error("GamePlay: no LocalDataManager; taps are not counted");
        IsClick = false;
        return;
    }
    // ShowProgress dereferences LocalData_Manager unchecked, so it must stay below the test above.
    ShowProgress();
    Value = LocalData_Manager->GetProgress();
    // A chapter that is already full offers the continue button and does not resume auto mode;
    // otherwise a boost bought for this chapter starts again without a new video.
    if (Value >= 1) ShowContinue();
    else if (auto_boost::BoughtFor(rt.prefs(), LocalData_Manager->Player_Data.Chapter)) SetAutoMode();
    if (Target) gameObject().SetParent(Target);
    IsTest = LocalData_Manager->IsTest;
}

void GamePlay::Update() {
    if (IsAuto) {
        timer += runtime().time().deltaTime();
        if (timer > kAutoTapSeconds) {
            Click();
            // One automatic tap at most per frame; time beyond the interval is dropped, not
            // carried over.
            timer = 0;
        }
    }
    const auto& input = runtime().input();
    TapPresses(input);
    if (IsTest) {
        // Space counts a tap in each frame it is held, while Up raises the level once per press.
        if (input.GetKey(engine::Key::Space)) Click();
        if (input.GetKeyDown(engine::Key::Up)) TestTurbo();
    }
}

void GamePlay::TapPresses(const engine::InputState& input) {
    // The presses that may tap this frame: the first five fingers, where they came down, then the
    // held one when a hold tap is due. What lies under them all is looked up at once.
    std::vector<engine::Vec2> points;
    // fingers[i] belongs to points[i]; the held finger's point, when due, is added after them and
    // has no entry here.
    std::vector<engine::PointerId> fingers;
    const size_t counted = std::min(input.touches.size(), static_cast<size_t>(kMaxFingers));
    for (size_t i = 0; i < counted; ++i)
        if (input.touches[i].began) {
            points.push_back(input.touches[i].position);
            fingers.push_back(input.touches[i].id);
        }
    // Asked before this frame's presses are recorded, so a new finger begins to earn hold taps in
    // the next frame at the earliest.
    const engine::Touch* held = HeldPress(input);
    int holdTaps = 0;
    if (held) {
        holdTimer_ += runtime().time().deltaTime();
        // A long frame may owe several taps: a timer at 2.5 intervals gives 2, and the subtraction
        // below keeps the remaining half.
        holdTaps = static_cast<int>(holdTimer_ / kHoldTapSeconds);
        if (holdTaps > 0) points.push_back(held->position);
    }
    if (points.empty()) return;
    const std::vector<engine::GameObject*> under = engine::ObjectsUnder(runtime(), points);
    for (size_t i = 0; i < fingers.size(); ++i) {
        if (under[i]) continue;  // a button, a page or the dialog takes this press
        ClickAt(points[i]);
        // A press that landed on another object is not recorded, so holding it earns no taps.
        heldPointers_.push_back(fingers[i]);
        // The new press becomes the held one: its interval starts from zero, and hold taps due for
        // the earlier finger are dropped.
        holdTimer_ = 0;
        holdTaps = 0;
    }
    // Past this line the held finger's point is the last one, so under.back() tells what lies
    // under it.
    if (holdTaps == 0) return;
    // Held where something else takes presses now (a page opened over it), it banks no taps.
    if (under.back()) {
        holdTimer_ = 0;
        return;
    }
    holdTimer_ -= static_cast<float>(holdTaps) * kHoldTapSeconds;
    for (int tap = 0; tap < holdTaps; ++tap) ClickAt(held->position);
}

const engine::Touch* GamePlay::HeldPress(const engine::InputState& input) {
    auto touchOf = [&input](engine::PointerId id) {
        return std::find_if(input.touches.begin(), input.touches.end(), [id](const engine::Touch& t) { return t.id == id; });
    };
    // Released fingers are removed even while hold-to-tap is off, so the list does not grow with
    // old presses.
    std::erase_if(heldPointers_, [&](engine::PointerId id) {
        auto touch = touchOf(id);
        return touch == input.touches.end() || touch->ended;
    });
    if (heldPointers_.empty() || !Tap_Options || !Tap_Options->Get(TapOption::HoldToTap)) return nullptr;
    // The latest press still down wins: if A and then B are pressed and B is lifted, A is held
    // again. The lookup cannot miss, since ids without a touch were just erased. The pointer leads
    // into input.touches.
    return &*touchOf(heldPointers_.back());
}

// A tap without a point, from auto mode or the test key: its number pops at the target and it does
// not vibrate.
void GamePlay::Click() { Count(std::nullopt); }

void GamePlay::ClickAt(engine::Vec2 canvasPoint) { Count(canvasPoint); }

void GamePlay::FeelTap(std::optional<engine::Vec2> canvasPoint, int gain) {
    auto& rt = runtime();
    // Without an options object the number still pops, but there is no sound or vibration.
    const bool pop = !Tap_Options || Tap_Options->Get(TapOption::TapPop);
    if (Num_Pool && pop) {
        engine::Vec2 at = Target ? Target->transform().position() : transform().position();
        if (canvasPoint) {
            at = engine::View::Of(rt).CanvasToWorld(*canvasPoint);
            at.x += rt.random().Range(-kPopSpreadX, kPopSpreadX);
            at.y += rt.random().Range(-kPopSpreadY, kPopSpreadY);
        }
        Num_Pool->GetNum(gain, at);
    }
    if (!Tap_Options) return;
    // Several taps counted in one frame share a single sound.
    if (Tap_Options->Get(TapOption::TapSound) && soundFrame_ != rt.time().frameCount()) {
        soundFrame_ = rt.time().frameCount();
        PlaySound(sounds::kTap);
    }
    if (canvasPoint && Tap_Options->Get(TapOption::Haptics)) rt.browser().Vibrate(kVibrateMilliseconds);
}

void GamePlay::Count(std::optional<engine::Vec2> canvasPoint) {
    if (!IsClick || !LocalData_Manager) return;
    auto& log = runtime().log();
    auto& data = *LocalData_Manager;
    // The gain is read before anything below can reset the turbo level, so the tap is counted,
    // shown and recorded with one value.
    const int gain = TableEntry(data.Level_Arr, data.Player_Data.Level, "Level_Arr", log);
    data.AddXP(gain);
    if (auto* stats = FindPlayStats(runtime())) stats->CountTap(gain);
    Value = data.GetProgress();
    ShowProgress();
    auto& record = data.Player_Data;
    FeelTap(canvasPoint, gain);
    const int threshold = TableEntry(data.ChapterXP_Arr, record.StoryIndex, "ChapterXP_Arr", log);
    if (record.XP >= threshold) {
        // Value is the progress of the whole chapter: a full one waits for the continue button,
        // while a threshold inside the chapter requests the next story at once.
        if (Value >= 1) {
            // Cuts off the surplus: with a threshold of 100, a gain of 3 on 99 makes 102, which is
            // stored as 100.
            record.XP = threshold;
            ShowContinue();
            data.ResetTurboLevel();
            // Both boosts end with the chapter, so the purchase is closed here as well as the
            // turbo level.
            auto_boost::End(runtime().prefs());
        } else {
            PlayStory();
        }
        // Further hold taps of the same frame now return at the top of Count, so the episode
        // cannot end twice.
        IsClick = false;
        IsAuto = false;
    } else if (threshold - record.XP <= kAnnounceTaps * gain) {
        // Reached when kAnnounceTaps taps at the present gain would cover what is left, so a
        // higher gain announces the episode at a lower XP.
        AnnounceNextEpisode();
    }
    // A second save of the same record per tap, as the data model has it: kept on purpose.
    data.SaveData();
}

void GamePlay::ShowProgress() {
    const auto& data = *LocalData_Manager;
    const auto& record = data.Player_Data;
    auto& log = runtime().log();
    const int total = TableEntry(data.XP_Arr, record.Chapter, "XP_Arr", log);
    if (ProgressBar_Control) ProgressBar_Control->SetValue(static_cast<float>(record.XP), static_cast<float>(total));
    if (!Next_txt) return;
    const int threshold = TableEntry(data.ChapterXP_Arr, record.StoryIndex, "ChapterXP_Arr", log);
    // With five entries in XP_Arr, chapter 4 is the last.
    const bool lastChapter = static_cast<size_t>(record.Chapter) + 1 >= data.XP_Arr.size();
    Next_txt->text = NextEpisodeText(record.XP, threshold, data.GetProgress() >= 1, lastChapter);
}

void GamePlay::ShowContinue() {
    if (AD_BtnGroup) AD_BtnGroup->SetActive(false);
    if (ContinueBtn) ContinueBtn->SetActive(true);
    AnnounceNextEpisode();
}

void GamePlay::AnnounceNextEpisode() {
    if (announced_ || !Story_Manager || !LocalData_Manager) return;
    // Count may call this on each tap of the final stretch; the flag lets one announcement through
    // per object.
    announced_ = true;
    Story_Manager->AnnounceStory(LocalData_Manager->Player_Data.StoryIndex + 1);
}

void GamePlay::PlayStory() {
    if (Story_Manager && LocalData_Manager)
        Story_Manager->SetCurrentStory(LocalData_Manager->Player_Data.StoryIndex + 1, true);
    else
        runtime().log().Error("GamePlay: no StoryManager or LocalDataManager; the next episode cannot be requested");
    PlaySound(sounds::kEnter);
    if (auto* ads = AdManager::instance(runtime())) ads->HideBanner();
}

// Raises the turbo level directly, without the question and the video.
void GamePlay::TestTurbo() {
    if (LocalData_Manager) LocalData_Manager->TurboLevelUp();
    if (AdsBtn_Group) AdsBtn_Group->SetTurboDisplay();
    PlaySound(sounds::kOk);
}

void GamePlay::AutoBtnClick() { AskForVideo(kAutoQuestion, &GamePlay::ShowAutoAds); }

void GamePlay::ShowAutoAds() { ShowVideo(&GamePlay::SetAuto, &RecordAuto); }

void GamePlay::SetAuto() {
    RecordAuto(runtime());
    // Start also calls SetAutoMode to resume a boost, so storing the purchase is kept apart from
    // it.
    SetAutoMode();
    EndBoost();
}

void GamePlay::SetAutoMode() {
    IsAuto = true;
    if (AdsBtn_Group) AdsBtn_Group->SetAutoDisplay();
}

void GamePlay::TurboBtnClick() { AskForVideo(TurboQuestion(), &GamePlay::ShowTurboAds); }

std::string GamePlay::TurboQuestion() {
    if (!LocalData_Manager) return {};
    const auto& data = *LocalData_Manager;
    const int level = data.Player_Data.Level;
    // The next level is capped: at level 5 the question names 5 again and does not look beyond it.
    const int next = std::min(level + 1, AdsBtnGroup::kTopTurboLevel);
    auto& log = runtime().log();
    const int gain = TableEntry(data.Level_Arr, level, "Level_Arr", log);
    const int nextGain = TableEntry(data.Level_Arr, next, "Level_Arr", log);
    return "觀看一段影片，加速等級由 " + std::to_string(level) + " 升到 " + std::to_string(next) + "：每次點擊由 +" +
           std::to_string(gain) + " 變成 +" + std::to_string(nextGain) + "。這一章的經驗值集滿時，加速等級歸零。";
}

void GamePlay::ShowTurboAds() { ShowVideo(&GamePlay::SetTurbo, &RecordTurbo); }

void GamePlay::SetTurbo() {
    // The level has to rise before the pips are redrawn, since they are read from the record.
    RecordTurbo(runtime());
    if (AdsBtn_Group) AdsBtn_Group->SetTurboDisplay();
    EndBoost();
}

// Static and based on a fresh lookup, because it may run after the GamePlay that asked for the
// video is gone.
void GamePlay::RecordAuto(engine::Runtime& runtime) {
    if (auto* data = runtime.FindObjectOfType<LocalDataManager>())
        auto_boost::Buy(runtime.prefs(), data->Player_Data.Chapter);
}

void GamePlay::RecordTurbo(engine::Runtime& runtime) {
    if (auto* data = runtime.FindObjectOfType<LocalDataManager>()) data->TurboLevelUp();
}

void GamePlay::AskForVideo(const std::string& question, Operation confirm) {
    auto* ads = AdManager::instance(runtime());
    // The question appears only when a video is ready; otherwise the player gets the notice from
    // NoAds.
    if (!ads || !ads->RewardCheck()) {
        NoAds();
        return;
    }
    if (System_Dialog) System_Dialog->SetMessage("", question, 0, Bound(confirm));
    PlaySound(sounds::kButton);
}

void GamePlay::ShowVideo(Operation reward, RecordOperation record) {
    auto* ads = AdManager::instance(runtime());
    if (!ads) return;
    // The reward is the record's whatever scene is active when it comes; the display is only
    // this scene's, while it lives.
    ads->ShowReward(
        [alive = std::weak_ptr<GamePlay*>(self_), rt = &runtime(), reward, record] {
            // While this object lives, the full reward runs with its display and sound; after that
            // lock() fails and record stores the reward using nothing but the runtime, which must
            // still exist then.
            if (auto self = alive.lock()) ((*self)->*reward)();
            else record(*rt);
        },
        Bound(&GamePlay::NoAds));
}

void GamePlay::EndBoost() {
    if (System_Dialog) System_Dialog->Close();
    PlaySound(sounds::kOk);
}

void GamePlay::NoAds() {
    if (System_Dialog) System_Dialog->SetMessage("", kNoVideo, 1, Bound(&GamePlay::CloseDialog));
}

void GamePlay::CloseDialog() {
    if (System_Dialog) System_Dialog->Close();
}

// Wraps a member call for use as a callback: it holds a weak reference, so a call that comes after
// this object is gone does nothing.
engine::Action GamePlay::Bound(Operation operation) {
    return [alive = std::weak_ptr<GamePlay*>(self_), operation] {
        if (auto self = alive.lock()) ((*self)->*operation)();
    };
}

void GamePlay::PlaySound(const char* name) {
    if (SE_Control) SE_Control->PlayAudio(name);
}

}  // namespace game
