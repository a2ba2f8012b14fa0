// Sound through SDL_mixer. Clips are decoded whole; one-shots overlap on a group of channels
// (the oldest gives way when all are busy); each looping voice, as a music channel is, has a
// reserved channel of its own whose volume follows every SetVoice. Volumes up to 2 keep their
// ratios (volume 1 is half the mixer's maximum). Mute silences a voice without stopping it. Nothing runs in the mixer's callbacks: voices are matched to channels
// on the main thread.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace sdl {

class Mixer final : public engine::IAudioDevice {
public:
    // Opens the default sound device, or SDL's silent one when there is none (logged), so the
    // game runs the same either way. Nullptr, after logging, when not even that opens.
    static std::unique_ptr<Mixer> Open(engine::Log& log);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    engine::ClipInfo LoadClip(const std::filesystem::path& file) override;
    engine::VoiceId Play(engine::ClipId clip, const engine::VoiceParams& params) override;
    void SetVoice(engine::VoiceId voice, float volume, bool muted) override;
    void Stop(engine::VoiceId voice) override;
    bool IsPlaying(engine::VoiceId voice) override;

private:
    explicit Mixer(engine::Log& log);
    int FreeLoopChannel() const;
    int FreeOneShotChannel() const;
    int ChannelOf(engine::VoiceId voice) const;

    engine::Log& log_;
    int sampleRate_ = 0;
    int bytesPerFrame_ = 0;
    std::vector<Mix_Chunk*> clips_{nullptr};
    std::vector<engine::VoiceId> channelVoices_;
    engine::VoiceId nextVoice_ = 1;
};

}  // namespace sdl
