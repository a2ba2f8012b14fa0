// The story's reading controls beside the dialogue box: auto-forward, which moves on by itself
// once a line has stood long enough to be read (and lets a date card go after 2 s), and skipping,
// which runs through lines already read at ten a second, applying each one as reading would, and
// stops at the first unread line, at a date card, at the episode's last line or on a tap.
// Auto-forward, once turned on, stays on for every episode until the reader turns it off or the
// game closes (story/ReadingSession.h). Both pause while the backlog is open; neither passes an
// episode's end by any other way than the story player's own.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Backlog;
class DateMovie;
class StoryPlayer;

class ReadingControls : public engine::Component {
public:
    static constexpr float kSkipInterval = 0.1f;

    StoryPlayer* Story_Player = nullptr;
    DateMovie* Date_Movie = nullptr;
    Backlog* Back_Log = nullptr;
    engine::Button* AutoRead_Btn = nullptr;
    engine::Button* SkipRead_Btn = nullptr;
    // The auto-forward button's label and lamp, which say whether it is on.
    engine::Text* AutoRead_Label = nullptr;
    engine::GameObject* AutoRead_Lamp = nullptr;
    static constexpr const char* kAutoOffLabel = "自動";
    static constexpr const char* kAutoOnLabel = "自動中";

    void ToggleAutoRead();
    // Starts skipping read lines, or stops it when it runs.
    void ToggleSkipRead();
    // A tap on the story: stops skipping and reports whether it did (the tap then does no more).
    bool StopSkipping();

    bool IsAutoRead() const { return autoRead_; }
    bool IsSkipping() const { return skipping_; }
    // Whether the line after the current one has been read, so skipping can start.
    bool CanSkip() const;

protected:
    void Start() override;
    void Update() override;

private:
    bool DateCardWaits() const;
    void StepAutoRead(float dt);
    void StepSkip(float dt);
    void ShowState();

    bool autoRead_ = false;
    bool skipping_ = false;
    int32_t autoSpeed_ = 1;
    static constexpr int32_t kNothing = -1;
    static constexpr int32_t kCardWaiting = -2;
    int32_t waitingFor_ = kNothing;  // the line standing complete, the date card or nothing
    float waited_ = 0;               // how long it has stood
    float skipTimer_ = 0;  // since the last skipped line
};

}  // namespace game
