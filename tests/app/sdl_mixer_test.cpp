// Sound through SDL_mixer on SDL's silent driver: the mixing runs, nothing is heard.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "platform/sdl/Mixer.h"
#include "platform/sdl/OggVorbisLength.h"
#include "platform/sdl/VorbisStream.h"

namespace {

// A mono 16-bit WAV of silence.
void WriteWav(const std::filesystem::path& file, int sampleRate, float seconds) {
    // For the two-second clip at 44100 Hz this is 88200 samples, or 176400 bytes of data.
    uint32_t samples = static_cast<uint32_t>(static_cast<float>(sampleRate) * seconds);
    uint32_t dataBytes = samples * 2;
    std::string wav;
    // WAV numbers are little-endian; shifting the bytes out one by one gives that order on every
    // host.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto put16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF); };
    wav += "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data chunk's header, 36 in all, then the samples.
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    put32(16);
    // The order of these fields is fixed by the format: PCM, one channel, sample rate, bytes per
    // second, bytes per sample frame, bits per sample.
    put16(1);
    put16(1);
    put32(static_cast<uint32_t>(sampleRate));
    put32(static_cast<uint32_t>(sampleRate) * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(dataBytes);
    wav += std::string(dataBytes, '\0');
    app_test::WriteFile(file, wav);
}

class SilentMixer : public testing::Test {
protected:
    void SetUp() override {
        // The hint has to be in place before the audio device is opened. SDL_Init(0) starts no
        // subsystem, so that is left to Mixer::Open.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(0), 0);
        mixer_ = platform::sdl::Mixer::Open(log_);
        ASSERT_TRUE(mixer_);
        WriteWav(folder_ / "beep.wav", 44100, 2.0f);
        clip_ = mixer_->LoadClip(folder_ / "beep.wav");
        ASSERT_NE(clip_.id, 0u);
    }
    void TearDown() override {
        // Members are destroyed only after TearDown, so without this reset the mixer would be
        // closed after SDL_Quit.
        mixer_.reset();
        SDL_Quit();
    }

    // The third value is the volume and the fourth says whether the sound loops.
    engine::VoiceId Play(bool loop) { return mixer_->Play(clip_.id, {"beep", "Audio_Source", 1, loop, false}); }

    app_test::TempDirectory folder_;
    engine::Log log_;
    std::unique_ptr<platform::sdl::Mixer> mixer_;
    engine::ClipInfo clip_;
};

TEST_F(SilentMixer, KnowsAClipsLengthAndRejectsWhatItCannotDecode) {
    EXPECT_NEAR(clip_.lengthSeconds, 2.0f, 0.01f);
    app_test::WriteFile(folder_ / "broken.ogg", "not a sound");
    // Id 0 stands for no clip, and playing it gives voice 0, which is no voice.
    EXPECT_EQ(mixer_->LoadClip(folder_ / "broken.ogg").id, 0u);
    EXPECT_EQ(mixer_->Play(0, {}), 0u);
}

TEST_F(SilentMixer, OneShotsOverlapAndTheOldestGivesWayWhenAllChannelsAreBusy) {
    std::vector<engine::VoiceId> shots;
    // These 28 fill every channel that one-shots may use. The clip lasts two seconds so that none
    // ends by itself before the checks.
    for (int i = 0; i < 28; ++i) shots.push_back(Play(false));
    for (auto voice : shots) EXPECT_TRUE(mixer_->IsPlaying(voice));
    engine::VoiceId extra = Play(false);
    EXPECT_TRUE(mixer_->IsPlaying(extra));
    // Only the first started is given up; the newest of the 28 plays on.
    EXPECT_FALSE(mixer_->IsPlaying(shots.front()));
    EXPECT_TRUE(mixer_->IsPlaying(shots.back()));
}

TEST_F(SilentMixer, LoopsKeepReservedChannelsThatOneShotsNeverTake) {
    engine::VoiceId music = Play(true);
    engine::VoiceId second = Play(true);
    // More than the 28 one-shot channels, so at least twelve of these must push out another
    // one-shot, and never a loop.
    for (int i = 0; i < 40; ++i) Play(false);
    EXPECT_TRUE(mixer_->IsPlaying(music));
    EXPECT_TRUE(mixer_->IsPlaying(second));
    mixer_->SetVoice(music, 0.25f, true);
    EXPECT_TRUE(mixer_->IsPlaying(music)) << "mute silences without stopping";
    mixer_->Stop(music);
    EXPECT_FALSE(mixer_->IsPlaying(music));
    // The stopped voice's id is used again on purpose: neither call may disturb the loop that
    // still plays.
    mixer_->Stop(music);
    mixer_->SetVoice(music, 1, false);
    EXPECT_TRUE(mixer_->IsPlaying(second));
}

TEST_F(SilentMixer, VolumesAboveOneKeepTheirRatioToTheOthers) {
    mixer_->Play(clip_.id, {"beep", "AudioControl", 1, false, false});
    mixer_->Play(clip_.id, {"beep", "AudioControl", 2, false, false});
    mixer_->Play(clip_.id, {"beep", "AudioControl", 0.5f, false, false});
    std::vector<int> volumes;
    // An argument of -1 only asks, for the number of channels here and for the volume below, and
    // changes nothing.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
    // Which channel a voice gets does not matter, so the volumes are compared in order of size:
    // 32, 64 and 128 for 0.5, 1 and 2.
    std::sort(volumes.begin(), volumes.end());
    ASSERT_EQ(volumes.size(), 3u);
    EXPECT_EQ(volumes[2], MIX_MAX_VOLUME);
    EXPECT_EQ(volumes[1], MIX_MAX_VOLUME / 2);
    EXPECT_EQ(volumes[0], MIX_MAX_VOLUME / 4);
}

const std::filesystem::path kContentAudio = std::filesystem::path(BUNNYTAP_SOURCE_DIR) / "content/Audio";

TEST_F(SilentMixer, MusicIsStreamedAndEffectsAreDecodedWhole) {
    for (const char* file : {"BGM/bgm_01.ogg", "SE/se_button.ogg"}) {
        engine::ClipInfo clip = mixer_->LoadClip(kContentAudio / file);
        ASSERT_NE(clip.id, 0u) << file;
        // Both are started as loops, so even the short effect cannot have ended before the check.
        engine::VoiceId voice = mixer_->Play(clip.id, {file, "Audio_Source", 1, true, false});
        ASSERT_NE(voice, 0u) << file;
        EXPECT_TRUE(mixer_->IsPlaying(voice)) << file;
        mixer_->Stop(voice);
        EXPECT_FALSE(mixer_->IsPlaying(voice)) << file;
    }
    EXPECT_GT(mixer_->LoadClip(kContentAudio / "BGM/bgm_01.ogg").lengthSeconds, 20.0f);
    EXPECT_LT(mixer_->LoadClip(kContentAudio / "SE/se_button.ogg").lengthSeconds, 2.0f);
}

// The device's format as the mixer opened it, and the bytes of one second in it.
std::pair<platform::sdl::DeviceFormat, int> OpenedFormat() {
    platform::sdl::DeviceFormat device;
    Mix_QuerySpec(&device.rate, &device.format, &device.channels);
    // At 44100 Hz with two channels of 16 bits this would be 44100 * 2 * 16 / 8 = 176400 bytes.
    return {device, device.rate * device.channels * SDL_AUDIO_BITSIZE(device.format) / 8};
}

TEST_F(SilentMixer, StreamedSoundMatchesWhatSdlMixerDecodesWhole) {
    const auto file = kContentAudio / "SE/se_chime.ogg";
    auto [device, bytesPerSecond] = OpenedFormat();
    auto stream = platform::sdl::VorbisStream::Open(file, device);
    ASSERT_TRUE(stream);
    std::vector<uint8_t> streamed = stream->ReadAll();
    // Mix_LoadWAV converts to the opened device's format, the one the stream was given, so the two
    // buffers can be compared sample by sample.
    Mix_Chunk* whole = Mix_LoadWAV(file.c_str());
    ASSERT_TRUE(whole);
    // The sizes may differ by ten milliseconds of sound, the stated length by thirty.
    EXPECT_NEAR(static_cast<double>(streamed.size()), whole->alen, bytesPerSecond / 100.0);
    EXPECT_NEAR(static_cast<double>(streamed.size()) / bytesPerSecond, stream->seconds(), 0.03);
    // The casts below read 16-bit samples, so any other device format must end the test here.
    ASSERT_EQ(device.format, AUDIO_S16SYS);
    const auto* a = reinterpret_cast<const int16_t*>(streamed.data());
    const auto* b = reinterpret_cast<const int16_t*>(whole->abuf);
    size_t samples = std::min<size_t>(streamed.size(), whole->alen) / 2;
    double difference = 0;
    double energy = 0;
    for (size_t i = 0; i < samples; ++i) {
        difference += std::abs(a[i] - b[i]);
        energy += std::abs(b[i]);
    }
    // The summed difference has to stay under one percent of the summed loudness. The comparison
    // is strict, so two silent buffers would fail instead of matching trivially.
    EXPECT_LT(difference, energy * 0.01) << "the streamed sound differs from SDL_mixer's";
    Mix_FreeChunk(whole);
}

TEST_F(SilentMixer, StreamsLoopWithoutEndAndOneShotsEnd) {
    auto [device, bytesPerSecond] = OpenedFormat();
    std::vector<uint8_t> block(static_cast<size_t>(bytesPerSecond));
    auto looping = platform::sdl::VorbisStream::Open(kContentAudio / "SE/se_button.ogg", device);
    ASSERT_TRUE(looping);
    // The effect is shorter than one block, as the short read further down shows, so every full
    // block needs at least one jump back to the start.
    for (int second = 0; second < 3; ++second)
        EXPECT_EQ(looping->Read(block.data(), bytesPerSecond, true), bytesPerSecond);
    EXPECT_FALSE(looping->ended());
    auto once = platform::sdl::VorbisStream::Open(kContentAudio / "SE/se_button.ogg", device);
    EXPECT_LT(once->Read(block.data(), bytesPerSecond, false), bytesPerSecond);
    EXPECT_TRUE(once->ended());
    EXPECT_EQ(once->Read(block.data(), bytesPerSecond, false), 0);
    // The block still held sound from the read before, so the zeros prove that Read fills it with
    // silence even when it returns 0.
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](uint8_t b) { return b == 0; })) << "silence after the end";
}

TEST_F(SilentMixer, PausingHoldsEveryVoiceAndOnesStartedMeanwhile) {
    engine::VoiceId music = Play(true);
    engine::VoiceId effect = Play(false);
    // SDL_mixer marks a channel paused with the tick it was paused at, and SDL's clock starts again
    // at 0 with every SDL_Init: a pause in its first millisecond (a fast set-up) would not hold.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    mixer_->SetPaused(true);
    // With -1 SDL_mixer returns the number of paused channels, here the loop and the one-shot.
    EXPECT_EQ(Mix_Paused(-1), 2);
    engine::VoiceId later = Play(false);
    EXPECT_EQ(Mix_Paused(-1), 3) << "a sound started while paused waits too";
    SDL_Delay(2500);  // longer than the clip: a paused one-shot does not end
    EXPECT_TRUE(mixer_->IsPlaying(effect));
    mixer_->SetPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(mixer_->IsPlaying(music));
    EXPECT_TRUE(mixer_->IsPlaying(later));
}

TEST_F(SilentMixer, TheLengthReadFromAFilesPagesIsTheDecodersAndDamagedFilesGetNone) {
    auto [device, bytesPerSecond] = OpenedFormat();
    for (const char* name : {"BGM/bgm_01.ogg", "SE/se_button.ogg", "SE/water-drop1.ogg"}) {
        // The length is found without decoding and must agree with the decoder's to a tenth of a
        // millisecond.
        auto seconds = platform::sdl::ReadOggVorbisSeconds(kContentAudio / name);
        ASSERT_TRUE(seconds) << name;
        EXPECT_NEAR(*seconds, platform::sdl::VorbisStream::Open(kContentAudio / name, device)->seconds(), 1e-4) << name;
    }
    const auto cut = folder_ / "cut.ogg";
    std::filesystem::copy_file(kContentAudio / "SE/se_chime.ogg", cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 10);  // into the last page
    EXPECT_FALSE(platform::sdl::ReadOggVorbisSeconds(cut));
    // It begins with the four letters that open an Ogg page, so checking those alone would not be
    // enough to reject it.
    app_test::WriteFile(folder_ / "broken.ogg", "OggS not a sound");
    EXPECT_FALSE(platform::sdl::ReadOggVorbisSeconds(folder_ / "broken.ogg"));
    EXPECT_FALSE(platform::sdl::ReadOggVorbisSeconds(folder_ / "missing.ogg"));
}

TEST_F(SilentMixer, DecodingASoundWholeStopsWhenTold) {
    auto [device, bytesPerSecond] = OpenedFormat();
    auto stream = platform::sdl::VorbisStream::Open(kContentAudio / "SE/se_chime.ogg", device);
    ASSERT_TRUE(stream);
    // Set before the call, so the decoding has to give up at once and return nothing.
    std::atomic<bool> stop = true;
    EXPECT_TRUE(stream->ReadAll(&stop).empty());
    stop = false;
    // The same stream is used again: a stopped read must leave it able to deliver the sound, at
    // least a tenth of a second of it.
    EXPECT_GT(stream->ReadAll(&stop).size(), static_cast<size_t>(bytesPerSecond) / 10);
}

TEST(MixerOpen, AnUnavailableDriverPlaysSilentlyWithOneErrorLine) {
    // An environment variable outranks a hint of normal priority, so this holds whatever hint
    // another test has set.
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "bogus", 1), 0);
    ASSERT_EQ(SDL_Init(0), 0);
    engine::Log log;
    std::vector<std::string> errors;
    log.AddHandler([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    auto mixer = platform::sdl::Mixer::Open(log);
    // Left in place, it would also override the silent driver that the fixture asks for by hint.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(mixer);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the game plays silently"), std::string::npos) << errors[0];
    mixer.reset();
    SDL_Quit();
}

}  // namespace
