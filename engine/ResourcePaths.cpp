#include "engine/ResourcePaths.h"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool HasExtension(const fs::path& file, Extensions extensions) {
    auto ext = file.extension().string();
    return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
}

bool IsInside(const fs::path& root, const fs::path& candidate) {
    auto rootEnd = std::distance(root.begin(), root.end());
    auto candidateEnd = std::distance(candidate.begin(), candidate.end());
    return candidateEnd >= rootEnd && std::equal(root.begin(), root.end(), candidate.begin());
}

// The path's own form only; where it really leads is checked once a file is found.
bool StaysInsideByName(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    return std::none_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace

bool LinkFreeFolders::Contains(const fs::path& relative) {
    const std::string key = relative.lexically_normal().generic_string();
    if (known_.contains(key)) return true;
    fs::path folder = root_;
    for (const auto& part : relative) {
        folder /= part;
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(folder, error))) return false;
    }
    known_.insert(key);
    return true;
}

std::optional<fs::path> ResolveResource(const fs::path& root, std::string_view path) {
    fs::path relative(path);
    if (!StaysInsideByName(relative)) return std::nullopt;
    std::error_code error;
    auto resolved = fs::weakly_canonical(root / relative, error);
    if (error || !IsInside(root, resolved)) return std::nullopt;
    return resolved;
}

std::optional<fs::path> FindResourceFile(const fs::path& root, std::string_view path, Extensions extensions,
                                         LinkFreeFolders* folders) {
    // Each candidate's real path is checked, so the resource path itself needs no resolving.
    fs::path relative(path);
    if (!StaysInsideByName(relative)) return std::nullopt;
    const fs::path base = root / relative;
    const bool linkFreeFolder = folders && folders->Contains(relative.parent_path());
    for (auto ext : extensions) {
        fs::path file = base;
        file += ext;
        std::error_code error;
        if (linkFreeFolder) {
            // A file that is no link, in a folder reached through none, is where its path says.
            const fs::file_status own = fs::symlink_status(file, error);
            if (fs::is_regular_file(own)) return file.lexically_normal();
            if (!fs::is_symlink(own)) continue;
        }
        if (!fs::is_regular_file(file, error)) continue;
        auto real = fs::weakly_canonical(file, error);
        if (!error && IsInside(root, real)) return real;
    }
    return std::nullopt;
}

std::optional<fs::path> FindResourceFolder(const fs::path& root, std::string_view path) {
    auto folder = ResolveResource(root, path);
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error)) return std::nullopt;
    return folder;
}

std::vector<fs::path> ListResourceFiles(const fs::path& root, std::string_view folder, Extensions extensions) {
    std::vector<fs::path> files;
    auto dir = FindResourceFolder(root, folder);
    if (!dir) return files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(*dir, error)) {
        if (!entry.is_regular_file(error) || !HasExtension(entry.path(), extensions)) continue;
        // The folder is resolved already: only a link can lead out of it.
        if (!entry.is_symlink(error) && !error) {
            files.push_back(entry.path());
            continue;
        }
        auto real = fs::weakly_canonical(entry.path(), error);
        if (!error && IsInside(root, real)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

}  // namespace engine
