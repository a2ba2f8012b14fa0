// The pop of a panel: its scale grows from nothing to a little over full size and settles back in
// a damped bounce (0 -> 1.25 -> 0.848 -> 1.092 -> 0.944, then exactly 1), with a water-drop sound.
// The step runs while the component is enabled and the game is not paused, and switches itself off
// at the end.
#pragma once

#include "engine/Component.h"
#include "game/audio/SoundNames.h"

namespace game {

class AudioControl;

class PopupEffect : public engine::Component {
public:
    static constexpr const char* kSound = sounds::kPop;
    static constexpr float kSoundScale = 2.0f;

    // Starts the pop and plays its sound.
    void SetPopup();
    // Starts the pop without the sound; the argument is not used.
    void SetPopup(bool _bool);

    float speedValue() const { return SpeedValue; }

protected:
    // The first start pops again (so a panel's first pop sounds twice).
    void Start() override;
    void Update() override;

private:
    void Restart();
    void SetScale(float scale);

    float timer = 0;       // seconds since the pop began, over every phase
    float SpeedValue = 0;  // growth of Speed per second of timer; 0.8 once started
    float Speed = 0;       // interpolation parameter of the current phase
    float targetValue = 0;
    float TempValue = 0;
    AudioControl* Audio_Control = nullptr;
};

}  // namespace game
