// Sound through SDL_mixer. Loading an Ogg Vorbis clip reads only its length. Short ones (effects)
// are decoded whole on a worker thread once the game has shown its first frame (one played before
// is decoded when played); long ones (music) are streamed, decoded a packet at a time on the
// audio thread by an effect on a channel that plays silence, so they start at once and never
// sit decoded in memory; other formats are loaded whole by SDL_mixer. One-shots overlap on a group of channels
// (the oldest gives way when all are busy); each looping voice, as a music channel is, has a
// reserved channel of its own whose volume follows every SetVoice. Volumes up to 2 keep their
// ratios (volume 1 is half the mixer's maximum). Mute silences a voice without stopping it; pausing holds them all. Nothing runs in the mixer's callbacks: voices are matched to channels
// on the main thread.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "platform/sdl/SoundDecoder.h"
#include "platform/sdl/VorbisStream.h"

namespace platform::sdl {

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
    // Starts decoding the effects loaded so far and those loaded later, off the main thread.
    void DecodeInBackground() { decoder_->Start(); }
    // Pauses every channel, streams included (SDL_mixer runs no effect on a paused channel).
    void SetPaused(bool paused) override;

private:
    struct Clip {
        std::filesystem::path file;
        bool streamed = false;
        SoundDecoder::Ticket decoding;  // until first played
        SoundDecoder::Sound sound;
        Mix_Chunk* chunk = nullptr;  // over `sound`, or loaded whole by SDL_mixer
    };
    struct StreamedVoice {
        std::unique_ptr<VorbisStream> stream;
        bool loop = false;
    };

    explicit Mixer(engine::Log& log);
    int FreeLoopChannel() const;
    int FreeOneShotChannel() const;
    int ChannelOf(engine::VoiceId voice) const;
    Mix_Chunk* ChunkOf(Clip& clip);
    bool StartStream(int channel, const Clip& clip, bool loop);
    // Stops what the channel plays and frees its stream.
    void Halt(int channel);
    static void FillFromStream(int channel, void* samples, int bytes, void* voice);

    engine::Log& log_;
    DeviceFormat device_;
    int bytesPerFrame_ = 0;
    std::vector<uint8_t> silence_;
    Mix_Chunk* silentLoop_ = nullptr;  // what a streaming channel plays under its stream
    std::vector<Clip> clips_{1};
    std::vector<engine::VoiceId> channelVoices_;
    std::vector<StreamedVoice> streams_;
    std::unique_ptr<SoundDecoder> decoder_ = std::make_unique<SoundDecoder>();
    engine::VoiceId nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace platform::sdl
