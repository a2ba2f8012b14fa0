/*
 * Provides no decoder, so main prints the note and skips CheckMediaDecodes.
 */
#include "tools/content_check/MediaDecodeCheck.h"

namespace content_check {

std::unique_ptr<IMediaDecoder> OpenMediaDecoder(std::string& note) {
    note = "built without the desktop backend";
    return nullptr;
}

}  // namespace content_check
