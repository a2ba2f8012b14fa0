// The content root as the engine sees it: resources named by path without extension, found with
// the engine's own extensions.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content_check {

enum class ResourceKind { Text, Picture, Audio };

// True when a name taken from content stays inside the content root:
// not empty, relative, no ".." part, no backslash.
bool IsSafeName(std::string_view name);

class ResourceRoot {
public:
    explicit ResourceRoot(std::filesystem::path dir) : dir_(std::move(dir)) {}

    const std::filesystem::path& Dir() const { return dir_; }

    // The file of resource `name` ("Image/Picture/room"), relative to the root with its
    // extension, or empty when no file of that kind exists, the name is not safe or the file is
    // a link leaving the root (found exactly as the game finds it).
    std::string Find(std::string_view name, ResourceKind kind) const;
    bool Exists(std::string_view name, ResourceKind kind) const { return !Find(name, kind).empty(); }
    // True when the file is there but is a link to somewhere outside the root: the game refuses it.
    bool LeavesRoot(std::string_view name, ResourceKind kind) const;

    bool IsFolder(std::string_view name) const;

    // The text resources directly inside `folder`, as relative file paths, listed exactly as the
    // game lists them (every text extension, name order, no link leaving the root).
    std::vector<std::string> ListText(std::string_view folder) const;

    // Entries directly inside `folder` named as text files (in any case) that the game's listing
    // leaves out, with why: a folder, a pipe or device, a link leaving the root, an extension in
    // capitals. Relative paths, in name order.
    struct LeftOut {
        std::string file;
        std::string why;
    };
    std::vector<LeftOut> TextLeftOut(std::string_view folder) const;

private:
    std::filesystem::path dir_;
};

}  // namespace content_check
