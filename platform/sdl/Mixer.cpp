/*
 * Assigns voices to a fixed set of SDL_mixer channels, the first four for loops and the rest for
 * one-shots. Loading records a clip and, for Ogg Vorbis, decides by its length whether it is
 * streamed; Play picks a channel, clears it, starts the sound and gives it a new voice id. Later
 * calls find the channel by that id, which stops matching once the channel is cleared or taken
 * over. A streamed clip plays a looping silent chunk whose samples an effect replaces, so its end
 * is noticed in IsPlaying, not by SDL_mixer.
 */
#include "platform/sdl/Mixer.h"

#include <cmath>

#include "platform/sdl/OggVorbisLength.h"

namespace platform::sdl {

namespace {

constexpr int kChannels = 32;
constexpr int kLoopChannels = 4;  // channels 0..3, never taken by one-shots
constexpr int kOneShotGroup = 1;
constexpr int kSampleRate = 44100;
constexpr int kChunkFrames = 1024;
constexpr float kStreamedAbove = 5;  // seconds: music is streamed, effects are decoded whole

// The loudest voice the game asks for: a one-shot at volume scale 2 on a full output. Volume 1
// sits that far below the mixer's maximum, so louder voices keep their ratio to the rest.
constexpr float kHeadroom = 2;

// With MIX_MAX_VOLUME at 128, volume 1 gives 64 and volume 2 gives 128.
int MixerVolume(float volume, bool muted) {
    return muted ? 0 : static_cast<int>(std::lround(engine::Clamp01(volume / kHeadroom) * MIX_MAX_VOLUME));
}

bool OpenDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kChunkFrames) == 0)
        return true;
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(engine::Log& log) {
    Mix_Init(MIX_INIT_OGG);
    std::string error;
    if (!OpenDevice(error)) {
        log.Error("No sound device (" + error + "); the game plays silently");
        // Over the environment too: SDL_AUDIODRIVER naming a driver that does not work is the
        // likeliest reason to be here.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenDevice(error)) {
            log.Error("Cannot start the sound mixer: " + error);
            Mix_Quit();
            return nullptr;
        }
    }
    std::unique_ptr<Mixer> mixer(new Mixer(log));
    DeviceFormat& device = mixer->device_;
    Mix_QuerySpec(&device.rate, &device.format, &device.channels);
    // Taken from the device as opened, not as requested: 16-bit stereo gives 16 / 8 * 2 = 4 bytes
    // a frame, so 4096 bytes of silence. Unsigned 8-bit audio rests at 0x80, not at 0.
    mixer->bytesPerFrame_ = SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels;
    mixer->silence_.assign(static_cast<size_t>(kChunkFrames * mixer->bytesPerFrame_), device.format == AUDIO_U8 ? 0x80 : 0);
    // Mix_QuickLoad_RAW wraps the buffer without copying it, so silence_ must not be resized or
    // freed while a channel may play it.
    mixer->silentLoop_ = Mix_QuickLoad_RAW(mixer->silence_.data(), static_cast<Uint32>(mixer->silence_.size()));
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kLoopChannels);
    Mix_GroupChannels(kLoopChannels, kChannels - 1, kOneShotGroup);
    mixer->channelVoices_.assign(kChannels, 0);
    // Sized once: effects hold pointers to the elements, which a reallocation would leave
    // dangling.
    mixer->streams_.resize(kChannels);
    return mixer;
}

Mixer::Mixer(engine::Log& log) : log_(log) {}

Mixer::~Mixer() {
    decoder_.reset();
    // Channels are stopped before the chunks they play are freed; the sample buffers are members
    // and outlast this body.
    for (int channel = 0; channel < kChannels; ++channel) Halt(channel);
    for (Clip& clip : clips_)
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    if (silentLoop_) Mix_FreeChunk(silentLoop_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::ClipInfo Mixer::LoadClip(const std::filesystem::path& file) {
    // Its length is enough for now: the decoder is set up where the sound is decoded or streamed.
    std::optional<float> seconds = ReadOggVorbisSeconds(file);
    std::unique_ptr<VorbisStream> stream;
    // When the quick read gives no length, the full decoder is tried, and for a short clip the
    // stream opened here is reused for the decoding.
    if (!seconds && (stream = VorbisStream::Open(file, device_))) seconds = stream->seconds();
    if (seconds) {
        // A clip of exactly 5 seconds is still decoded whole.
        Clip& clip = clips_.emplace_back(Clip{file, *seconds > kStreamedAbove, {}, {}, nullptr});
        if (!clip.streamed) clip.decoding = stream ? decoder_->Decode(std::move(stream)) : decoder_->Decode(file, device_);
        // Index 0 is the blank entry clips_ starts with, so 0 can mean failure and the first clip
        // gets 1.
        return {static_cast<engine::ClipId>(clips_.size() - 1), *seconds, {}};
    }
    // The file is closed here: SDL_mixer leaks it when it cannot decode it and is asked to close it.
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return {0, 0, SDL_GetError()};
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (!chunk) return {0, 0, Mix_GetError()};
    clips_.push_back(Clip{file, false, {}, {}, chunk});
    // SDL_mixer has already converted the samples to the device's format, so their bytes give the
    // time: 176400 bytes at 44100 Hz and 4 bytes a frame are 1 second.
    float wholeSeconds = device_.rate > 0 && bytesPerFrame_ > 0
                             ? static_cast<float>(chunk->alen) / static_cast<float>(device_.rate * bytesPerFrame_)
                             : 0;
    return {static_cast<engine::ClipId>(clips_.size() - 1), wholeSeconds, {}};
}

// Paused channels count as playing in SDL_mixer, so a pause frees none of them.
int Mixer::FreeLoopChannel() const {
    for (int channel = 0; channel < kLoopChannels; ++channel)
        if (!Mix_Playing(channel)) return channel;
    return -1;
}

int Mixer::FreeOneShotChannel() const {
    if (int channel = Mix_GroupAvailable(kOneShotGroup); channel >= 0) return channel;
    // All busy: the one started first gives way (voice ids grow with every start).
    int oldest = kLoopChannels;
    for (int channel = kLoopChannels; channel < kChannels; ++channel)
        if (channelVoices_[channel] < channelVoices_[oldest]) oldest = channel;
    return oldest;
}

int Mixer::ChannelOf(engine::VoiceId voice) const {
    // 0 marks an empty channel in channelVoices_, so looking it up would find an idle one.
    if (voice == 0) return -1;
    for (int channel = 0; channel < kChannels; ++channel)
        if (channelVoices_[channel] == voice) return channel;
    return -1;
}

Mix_Chunk* Mixer::ChunkOf(Clip& clip) {
    // Does its work at a clip's first play. The ticket is cleared even when decoding gives
    // nothing, so later plays fail without trying again. The chunk points into clip.sound, which
    // must then stay as it is.
    if (!clip.chunk && clip.decoding.sound.valid()) {
        clip.sound = decoder_->Take(clip.decoding);
        clip.decoding = {};
        if (!clip.sound.empty())
            clip.chunk = Mix_QuickLoad_RAW(clip.sound.data(), static_cast<Uint32>(clip.sound.size()));
    }
    return clip.chunk;
}

void Mixer::FillFromStream(int, void* samples, int bytes, void* voice) {
    auto& streamed = *static_cast<StreamedVoice*>(voice);
    streamed.stream->Read(static_cast<uint8_t*>(samples), bytes, streamed.loop);
}

bool Mixer::StartStream(int channel, const Clip& clip, bool loop) {
    auto stream = VorbisStream::Open(clip.file, device_);
    if (!stream || Mix_PlayChannel(channel, silentLoop_, -1) < 0) return false;
    // Stored before the effect is registered, as the audio thread may call the effect straight
    // away.
    streams_[channel] = {std::move(stream), loop};
    if (Mix_RegisterEffect(channel, FillFromStream, nullptr, &streams_[channel]) == 0) {
        Halt(channel);
        return false;
    }
    return true;
}

void Mixer::Halt(int channel) {
    // Halting takes the mixer's lock and removes the channel's effects, so the stream is no
    // longer read when it is freed.
    Mix_HaltChannel(channel);
    Mix_UnregisterAllEffects(channel);
    streams_[channel] = {};
    channelVoices_[channel] = 0;
}

engine::VoiceId Mixer::Play(engine::ClipId clipId, const engine::VoiceParams& params) {
    if (clipId == 0 || clipId >= clips_.size()) return 0;
    Clip& clip = clips_[clipId];
    int channel = params.loop ? FreeLoopChannel() : FreeOneShotChannel();
    if (channel < 0) {
        log_.Error("No free sound channel for the looping clip \"" + params.clipName + "\" of " + params.sourceName);
        return 0;
    }
    Halt(channel);
    Mix_Volume(channel, MixerVolume(params.volume, params.muted));
    bool started = clip.streamed ? StartStream(channel, clip, params.loop)
                   : ChunkOf(clip)  ? Mix_PlayChannel(channel, clip.chunk, params.loop ? -1 : 0) >= 0
                                    : false;
    if (!started) {
        log_.Error("Cannot play \"" + params.clipName + "\": " + Mix_GetError());
        channelVoices_[channel] = 0;
        return 0;
    }
    // A voice started during a pause is held too, until SetPaused(false) resumes all channels.
    if (paused_) Mix_Pause(channel);
    engine::VoiceId voice = nextVoice_++;
    channelVoices_[channel] = voice;
    return voice;
}

void Mixer::SetPaused(bool paused) {
    paused_ = paused;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void Mixer::SetVoice(engine::VoiceId voice, float volume, bool muted) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume, muted));
}

void Mixer::Stop(engine::VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Halt(channel);
}

bool Mixer::IsPlaying(engine::VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0 || !Mix_Playing(channel)) return false;
    // The silent loop keeps the channel playing after the stream has run out, so this check is
    // what ends the voice and frees the channel.
    if (streams_[channel].stream && streams_[channel].stream->ended()) {
        Halt(channel);
        return false;
    }
    return true;
}

}  // namespace platform::sdl
