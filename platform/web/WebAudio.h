// Sound through WebAudio: each clip is decoded by the browser once; each voice is a buffer
// source behind its own gain, so volume and mute change without restarting it. A voice played
// before its clip has decoded starts when it has. The page resumes the audio context on the
// first tap, as browsers require.
#pragma once

#include "engine/Platform.h"

namespace platform::web {

class WebAudio final : public engine::IAudioDevice {
public:
    engine::ClipInfo LoadClip(const std::filesystem::path& file) override;
    engine::VoiceId Play(engine::ClipId clip, const engine::VoiceParams& params) override;
    void SetVoice(engine::VoiceId voice, float volume, bool muted) override;
    void Stop(engine::VoiceId voice) override;
    bool IsPlaying(engine::VoiceId voice) override;
    // Suspends the whole audio context.
    void SetPaused(bool paused) override;
};

}  // namespace platform::web
