/*
 * Walks the pack folder, collects its regular files, sorts them and hands each to the picture or
 * sound decoder according to its extension. The decoder is borrowed from the caller, and its
 * non-empty answer becomes the problem text.
 */
#include "tools/content_check/MediaDecodeCheck.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/ResourcePaths.h"

namespace content_check {
namespace {

// The match is exact, including case and the leading dot.
template <class Extensions>
bool HasExtension(const std::filesystem::path& file, const Extensions& extensions) {
    return std::ranges::find(extensions, file.extension().string()) != std::ranges::end(extensions);
}

}  // namespace

void CheckMediaDecodes(const std::filesystem::path& dir, IMediaDecoder& decoder, Problems& problems) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // A link is reported by the checks that find files as the game does (it may leave the pack).
        if (!it->is_symlink() && it->is_regular_file()) files.push_back(it->path());
    }
    // Directory iteration has no promised order; sorting makes the reports come out the same on
    // each run.
    std::ranges::sort(files);
    for (const auto& file : files) {
        std::string reason;
        // Files of neither kind are skipped, so an empty reason below can only come from a
        // decoder.
        if (HasExtension(file, engine::kImageExtensions)) reason = decoder.PictureFailure(file);
        else if (HasExtension(file, engine::kAudioExtensions)) reason = decoder.SoundFailure(file);
        else continue;
        if (!reason.empty())
            problems.push_back({file.lexically_relative(dir).generic_string(), {}, "does not decode: " + reason});
    }
}

}  // namespace content_check
