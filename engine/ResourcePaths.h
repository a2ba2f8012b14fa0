// How a resource path ("Image/Picture/room", no extension) names a file under the content root,
// and how a folder of resources is listed. The engine's loader and the content validator both
// go through these, so they agree on every name.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

using Extensions = std::span<const std::string_view>;

inline constexpr std::string_view kTextExtensions[] = {".json", ".txt", ".bytes"};
inline constexpr std::string_view kImageExtensions[] = {".png", ".jpg", ".webp"};
inline constexpr std::string_view kAudioExtensions[] = {".ogg", ".wav"};

// Pictures larger than this a side are refused: decoded, one would take gigabytes.
inline constexpr int kMaxPictureSide = 4096;

// Folders under a content root already seen to be real folders all the way down from it, with no
// link on the way, and the files and links each held when it was first looked in, so that finding
// a file there needs no look-up of the file system at all (in the browser's file system a look-up
// costs tens of microseconds, which over a scene's pictures adds up to most of building it). A
// folder and what it held are taken to stay as they were seen; a name it did not hold then is
// looked up every time, so a file added later is still found.
class LinkFreeFolders {
public:
    enum class Entry { Missing, File, Link };
    struct Listing {
        std::unordered_map<std::string, Entry> entries;
        Entry Find(const std::string& name) const;
    };

    // root: as std::filesystem::weakly_canonical gives it.
    explicit LinkFreeFolders(std::filesystem::path root) : root_(std::move(root)) {}
    // What root / relative held when first seen, when it is a folder reached through no link;
    // nullptr otherwise.
    const Listing* Find(const std::filesystem::path& relative);

private:
    std::filesystem::path root_;
    std::unordered_map<std::string, Listing> known_;
};

// root is the content root as std::filesystem::weakly_canonical gives it. A path that would
// leave the root (absolute, "..", or through a link) resolves to nothing.
std::optional<std::filesystem::path> ResolveResource(const std::filesystem::path& root, std::string_view path);
// The file for a resource path with the first of the extensions that exists, or nothing; folders,
// when given, are the root's link-free folders, used and added to.
std::optional<std::filesystem::path> FindResourceFile(const std::filesystem::path& root, std::string_view path,
                                                      Extensions extensions, LinkFreeFolders* folders = nullptr);
std::optional<std::filesystem::path> FindResourceFolder(const std::filesystem::path& root, std::string_view path);
// The files directly in a folder with one of the extensions, in name order; links leaving the
// root are left out.
std::vector<std::filesystem::path> ListResourceFiles(const std::filesystem::path& root, std::string_view folder,
                                                     Extensions extensions);

}  // namespace engine
