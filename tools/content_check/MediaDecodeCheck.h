// Decoding every picture and sound of a pack, for files that look right by name and header but
// that the game cannot decode.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tools/content_check/Problem.h"

namespace content_check {

class IMediaDecoder {
public:
    virtual ~IMediaDecoder() = default;
    // The decoder's reason when the file does not decode; empty when it does.
    virtual std::string PictureFailure(const std::filesystem::path& file) = 0;
    virtual std::string SoundFailure(const std::filesystem::path& file) = 0;
};

// The desktop backend's decoders. Nullptr when the validator is built without that backend, and
// `note` says so (the other checks still read the pictures' headers).
std::unique_ptr<IMediaDecoder> OpenMediaDecoder(std::string& note);

// Decodes each picture and sound file in the pack (by the extensions the game looks for), in
// name order; one "does not decode" problem per file that fails.
void CheckMediaDecodes(const std::filesystem::path& dir, IMediaDecoder& decoder, Problems& problems);

}  // namespace content_check
