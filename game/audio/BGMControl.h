// The main music channel: one track at a time, changed by fading the old one out and the new one
// in. It drives the second channel (_child), so callers only talk to this one.
#pragma once

#include <string>

#include "game/audio/MusicChannel.h"

namespace game {

class BGMControl_Child;

class BGMControl : public MusicChannel {
public:
    static constexpr float kFadeRate = 1.75f;

    // The second channel; may be absent.
    BGMControl_Child* _child = nullptr;

    BGMControl() : MusicChannel(kFadeRate) {}

    // Plays the track and fades the second channel out; the empty name silences this channel at
    // once (a switch under way still completes).
    void SetBGM(const std::string& _str);
    // Plays _str here (always fading out and in, so the current track starts over) and _strB on
    // the second channel.
    void SetBGM(const std::string& _str, const std::string& _strB);
    // Fades this channel out and keeps it stopped until the next request.
    void FadeOut();
    // "BGM00" when the active scene is "Work" or "Main".
    void ResetBGM();
    // Both channels follow the switch at once: they live for the whole run, so a layer that kept
    // the state it read when it started would go on sounding after music is turned off.
    void MuteSetting(bool _bool) override;
};

}  // namespace game
