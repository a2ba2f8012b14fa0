#include "game/story/ReadingControls.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/story/Backlog.h"
#include "game/story/DateMovie.h"
#include "game/story/ReadingSession.h"
#include "game/story/ReadingSettings.h"
#include "game/story/StoryPlayer.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

constexpr engine::Color kDimmed{0.45f, 0.45f, 0.45f, 1};
constexpr engine::Color kLabel = ui::kOnRose;
constexpr engine::Color kDimmedLabel{0.82f, 0.82f, 0.82f, 1};

}  // namespace

void ReadingControls::Start() {
    autoSpeed_ = ReadStep(runtime().prefs(), runtime().log(), kAutoSpeedOption);
    if (const auto* session = runtime().FindInstance<ReadingSession>()) autoRead_ = session->AutoRead;
    ShowState();
}

void ReadingControls::ToggleAutoRead() {
    autoRead_ = !autoRead_;
    EnsureReadingSession(runtime()).AutoRead = autoRead_;
    waited_ = 0;
    waitingFor_ = kNothing;
    ShowState();
}

void ReadingControls::ToggleSkipRead() {
    if (skipping_) {
        skipping_ = false;
    } else if (CanSkip()) {
        skipping_ = true;
        skipTimer_ = kSkipInterval;  // the first line goes at once
    }
    ShowState();
}

bool ReadingControls::StopSkipping() {
    if (!skipping_) return false;
    skipping_ = false;
    ShowState();
    return true;
}

bool ReadingControls::CanSkip() const {
    if (!Story_Player || !Story_Player->IsPlaying()) return false;
    const int32_t next = Story_Player->LineIndex() + 1;
    return next < std::min(Story_Player->ReadLineCount(), Story_Player->LineCount());
}

bool ReadingControls::DateCardWaits() const {
    return Date_Movie && Date_Movie->gameObject().activeInHierarchy() && !Date_Movie->enabled();
}

void ReadingControls::Update() {
    if (!Story_Player || !Story_Player->IsPlaying()) return;
    if (Back_Log && Back_Log->IsOpen()) return;  // everything waits while the player reads back
    const float dt = runtime().time().deltaTime();
    if (skipping_) StepSkip(dt);
    else if (autoRead_) StepAutoRead(dt);
    ShowState();
}

void ReadingControls::StepAutoRead(float dt) {
    // What stands waiting: the date card, or the current line once it is complete.
    const bool card = DateCardWaits();
    const int32_t waiting = card ? kCardWaiting : Story_Player->IsLineComplete() ? Story_Player->LineIndex() : kNothing;
    if (!card && !Story_Player->gameObject().activeInHierarchy()) return;  // a card fading
    if (waiting != waitingFor_) {
        waitingFor_ = waiting;
        waited_ = 0;
    }
    if (waiting == kNothing) return;
    waited_ += dt;
    if (card && waited_ >= kAutoDateCardDelay) Date_Movie->Click();
    else if (!card && waited_ >= AutoForwardDelay(autoSpeed_, Story_Player->LineCharacters())) Story_Player->Skip();
}

void ReadingControls::StepSkip(float dt) {
    skipTimer_ += dt;
    if (skipTimer_ < kSkipInterval) return;
    skipTimer_ = 0;
    const int32_t line = Story_Player->LineIndex();
    if (DateCardWaits() || line >= Story_Player->ReadLineCount() || line + 1 >= Story_Player->LineCount()) {
        skipping_ = false;
        return;
    }
    if (!Story_Player->IsLineComplete()) Story_Player->Skip();
    Story_Player->Skip();  // on to the next line, applied as reading applies it
    if (DateCardWaits() || Story_Player->LineIndex() >= Story_Player->ReadLineCount()) {
        skipping_ = false;  // the card waits for its tap; an unread line is typed as usual
        return;
    }
    if (!Story_Player->IsLineComplete()) Story_Player->Skip();  // shown whole for a moment
}

void ReadingControls::ShowState() {
    if (AutoRead_Label) AutoRead_Label->text = autoRead_ ? kAutoOnLabel : kAutoOffLabel;
    if (AutoRead_Lamp) AutoRead_Lamp->SetActive(autoRead_);
    // Dimmed, still readable over any picture, while there is nothing read to skip.
    if (!SkipRead_Btn) return;
    const bool available = skipping_ || CanSkip();
    auto& skip = SkipRead_Btn->gameObject();
    if (auto* image = skip.GetComponent<engine::Image>()) image->color = available ? engine::Color::White() : kDimmed;
    if (auto* label = skip.GetComponentInChildren<engine::Text>()) label->color = available ? kLabel : kDimmedLabel;
}

}  // namespace game
