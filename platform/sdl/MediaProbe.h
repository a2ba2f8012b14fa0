// Decodes pictures and sounds whole with the desktop game's decoders, only to tell whether each
// one decodes. Sounds go to a silent audio device, so no sound card is needed.
#pragma once

#include <filesystem>
#include <string>

#include "platform/sdl/VorbisStream.h"

namespace platform::sdl {

class MediaProbe {
public:
    MediaProbe();
    ~MediaProbe();
    MediaProbe(const MediaProbe&) = delete;
    MediaProbe& operator=(const MediaProbe&) = delete;

    // The decoder's reason when the file does not decode as the game would decode it; empty when
    // it does.
    std::string PictureFailure(const std::filesystem::path& file) const;
    std::string SoundFailure(const std::filesystem::path& file) const;

private:
    bool audioOpen_ = false;
    DeviceFormat device_;
};

}  // namespace platform::sdl
