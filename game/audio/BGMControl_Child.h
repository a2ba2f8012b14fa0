// The second music channel: an extra layer under the main one, driven by BGMControl, with a
// slower fade; it switches its per-frame step off once a fade-out has stopped it.
#pragma once

#include <string>

#include "game/audio/MusicChannel.h"

namespace game {

class BGMControl_Child : public MusicChannel {
public:
    static constexpr float kFadeRate = 1.15f;

    BGMControl_Child() : MusicChannel(kFadeRate) {}

    // Switches to the named track unless it is already the output's clip. The empty name is
    // looked up like any other.
    void SetBGM(const std::string& _str);
    void FadeOut();

protected:
    void OnFadedOut() override { SetEnabled(false); }
};

}  // namespace game
