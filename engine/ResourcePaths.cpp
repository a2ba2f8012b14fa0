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

LinkFreeFolders::Entry LinkFreeFolders::Listing::Find(const std::string& name) const {
    auto entry = entries.find(name);
    return entry == entries.end() ? Entry::Missing : entry->second;
}

const LinkFreeFolders::Listing* LinkFreeFolders::Find(const fs::path& relative) {
    std::string key = relative.lexically_normal().generic_string();
    if (auto known = known_.find(key); known != known_.end()) return &known->second;
    fs::path folder = root_;
    std::error_code error;
    for (const auto& part : relative) {
        folder /= part;
        if (!fs::is_directory(fs::symlink_status(folder, error))) return nullptr;
    }
    Listing listing;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        // An entry that cannot be told is left out: it is then looked up when asked for.
        std::error_code unclear;
        if (entry.is_symlink(unclear))
            listing.entries.emplace(entry.path().filename().string(), Entry::Link);
        else if (entry.is_regular_file(unclear))
            listing.entries.emplace(entry.path().filename().string(), Entry::File);
    }
    if (error) return nullptr;
    return &known_.emplace(std::move(key), std::move(listing)).first->second;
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
    const auto* listing = folders ? folders->Find(relative.parent_path()) : nullptr;
    const std::string name = relative.filename().string();
    bool listed = false;
    for (auto ext : extensions) {
        fs::path file = base;
        file += ext;
        using Entry = LinkFreeFolders::Entry;
        const Entry entry = listing ? listing->Find(name + std::string(ext)) : Entry::Missing;
        // A file that is no link, in a folder reached through none, is where its path says.
        if (entry == Entry::File) return file.lexically_normal();
        listed = listed || entry == Entry::Link;
        if (listing && entry == Entry::Missing) continue;
        std::error_code error;
        if (!fs::is_regular_file(file, error)) continue;
        auto real = fs::weakly_canonical(file, error);
        if (!error && IsInside(root, real)) return real;
    }
    // A name the folder did not hold when it was listed may have come since.
    if (listing && !listed) return FindResourceFile(root, path, extensions);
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
