// An Ogg Vorbis file decoded progressively into the sound device's format (rate, channels,
// sample format), a packet at a time, so a long track plays without being decoded whole first.
// One stream belongs to one voice; it may be read on the audio thread.
#pragma once

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform::sdl {

struct DeviceFormat {
    int rate = 0;
    SDL_AudioFormat format = 0;
    int channels = 0;
};

class VorbisStream {
public:
    // Nullptr when the file is not Ogg Vorbis or cannot be read.
    static std::unique_ptr<VorbisStream> Open(const std::filesystem::path& file, const DeviceFormat& device);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    float seconds() const { return seconds_; }
    // Fills `out` with the next bytes of sound; at the end of the file a looping stream starts
    // over, another fills the rest with silence. The bytes of sound written.
    int Read(uint8_t* out, int bytes, bool loop);
    // The whole file, converted; what was read so far once `stop` is set.
    std::vector<uint8_t> ReadAll(const std::atomic<bool>* stop = nullptr);
    // Safe to ask from another thread than the reading one.
    bool ended() const { return ended_; }

private:
    VorbisStream() = default;
    // Decodes one more packet into the converter; false at the end of the file (or on an error).
    bool DecodeMore();

    OggVorbis_File file_{};
    bool opened_ = false;
    SDL_AudioStream* converter_ = nullptr;
    uint8_t silence_ = 0;
    float seconds_ = 0;
    bool drained_ = false;           // the converter was flushed at the end of the file
    bool decodedSinceStart_ = false;  // an empty file ends even when looping
    std::atomic<bool> ended_ = false;
};

}  // namespace platform::sdl
