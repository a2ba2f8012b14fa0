/*
 * Finds the first numbered name that is free for the file and all its companions, then renames
 * them as one set under that number. The main file goes first, and an error stops the work with an
 * empty path.
 */
#include "platform/prefs/MoveAside.h"

#include <string>

namespace platform::prefs {

namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so even a dangling link counts as taken and is not
    // overwritten.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& file,
                                std::initializer_list<std::string_view> companionSuffixes,
                                std::error_code& error) {
    const auto isFree = [&](const std::filesystem::path& target) {
        if (Exists(target)) return false;
        for (std::string_view suffix : companionSuffixes) {
            // With suffix "-wal", a leftover "x.unreadable-1-wal" alone rules out 1, so the set
            // gets 2.
            if (Exists(WithSuffix(target, suffix))) return false;
        }
        return true;
    };
    std::filesystem::path target;
    for (int n = 1;; ++n) {
        target = WithSuffix(file, ".unreadable-" + std::to_string(n));
        if (isFree(target)) break;
    }

    if (Exists(file)) std::filesystem::rename(file, target, error);
    if (error) return {};
    for (std::string_view suffix : companionSuffixes) {
        const std::filesystem::path companion = WithSuffix(file, suffix);
        if (!Exists(companion)) continue;
        std::filesystem::rename(companion, WithSuffix(target, suffix), error);
        if (error) return {};
    }
    return target;
}

}  // namespace platform::prefs
