/*
 * Answers picture and sound checks by forwarding each file to one MediaProbe, which lives as long
 * as the decoder.
 */
#include "platform/sdl/MediaProbe.h"
#include "tools/content_check/MediaDecodeCheck.h"

namespace content_check {
namespace {

class SdlMediaDecoder final : public IMediaDecoder {
public:
    std::string PictureFailure(const std::filesystem::path& file) override { return probe_.PictureFailure(file); }
    std::string SoundFailure(const std::filesystem::path& file) override { return probe_.SoundFailure(file); }

private:
    platform::sdl::MediaProbe probe_;
};

}  // namespace

// The string parameter is unnamed because nothing is written to it.
std::unique_ptr<IMediaDecoder> OpenMediaDecoder(std::string&) { return std::make_unique<SdlMediaDecoder>(); }

}  // namespace content_check
