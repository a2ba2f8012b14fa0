/*
 * Answers whether a content name leads to a file, with the engine's own lookup deciding and this
 * code explaining the result. Names pass IsSafeName before Find, LeavesRoot or IsFolder touches
 * the disk. Find returns the relative file as written, LeavesRoot tells a refused file from an
 * absent one, and TextLeftOut gives the reasons entries are missing from a folder's listing.
 */
#include "tools/content_check/ResourceRoot.h"

#include "engine/ResourcePaths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <system_error>

namespace content_check {
namespace {

// The names the content files use, found as the game finds them.
constexpr std::array<std::string_view, 1> kJsonExtension{".json"};

std::span<const std::string_view> ExtensionsOf(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::Text: return kJsonExtension;
    case ResourceKind::Picture: return engine::kImageExtensions;
    case ResourceKind::Audio: return engine::kAudioExtensions;
    }
    // Reached only by a value outside the enum; the empty span then matches no file.
    return {};
}

}  // namespace

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    // Whole path parts are compared, so "a/../b" is refused while "a..b" is allowed.
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

std::string ResourceRoot::Find(std::string_view name, ResourceKind kind) const {
    if (!IsSafeName(name)) return {};
    std::error_code error;
    const auto root = std::filesystem::weakly_canonical(dir_, error);
    // The engine gets the resolved root and has the final word; the loop below only works out
    // which extension to report, trying them in list order.
    if (error || !engine::FindResourceFile(root, name, ExtensionsOf(kind))) return {};
    // The name as written, with the extension that exists (a link keeps its own name).
    for (std::string_view extension : ExtensionsOf(kind)) {
        std::string file = std::string(name) + std::string(extension);
        if (std::filesystem::is_regular_file(dir_ / file, error)) return file;
    }
    return {};
}

bool ResourceRoot::LeavesRoot(std::string_view name, ResourceKind kind) const {
    // The order narrows the case: a name that Find accepts is not outside. What remains is a file
    // that is_regular_file sees by following links but the engine refused, such as a picture
    // linked to another folder.
    if (!IsSafeName(name) || Exists(name, kind)) return false;
    std::error_code error;
    for (std::string_view extension : ExtensionsOf(kind))
        if (std::filesystem::is_regular_file(dir_ / (std::string(name) + std::string(extension)), error)) return true;
    return false;
}

bool ResourceRoot::IsFolder(std::string_view name) const {
    std::error_code error;
    return IsSafeName(name) && std::filesystem::is_directory(dir_ / name, error);
}

std::vector<std::string> ResourceRoot::ListText(std::string_view folder) const {
    std::vector<std::string> files;
    std::error_code error;
    const auto root = std::filesystem::weakly_canonical(dir_, error);
    for (const auto& file : engine::ListResourceFiles(root, folder, engine::kTextExtensions))
        files.push_back((std::filesystem::path(folder) / file.filename()).generic_string());
    return files;
}

std::vector<ResourceRoot::LeftOut> ResourceRoot::TextLeftOut(std::string_view folder) const {
    namespace fs = std::filesystem;
    std::vector<LeftOut> leftOut;
    std::error_code error;
    const fs::path root = fs::weakly_canonical(dir_, error);
    const auto dir = engine::FindResourceFolder(root, folder);
    if (!dir) return leftOut;
    for (const auto& entry : fs::directory_iterator(*dir, error)) {
        std::string extension = entry.path().extension().string();
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const auto& known = engine::kTextExtensions;
        if (std::find(std::begin(known), std::end(known), extension) == std::end(known)) continue;
        std::string why;
        const fs::path real = fs::weakly_canonical(entry.path(), error);
        // The paths are compared part by part, and the entry is inside only if all of the root's
        // parts were matched. With root /pack, /pack/Story/a matches to the end, while /pack2/a
        // stops at "pack2", which a plain text prefix test would let through.
        const auto [outside, inside] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
        if (error || outside != root.end()) why = "it is a link leaving the content root";
        else if (entry.is_directory(error)) why = "it is a folder";
        else if (!entry.is_regular_file(error)) why = "it is not a regular file";
        else if (extension != entry.path().extension().string()) why = "its extension must be \"" + extension + "\"";
        // An empty reason means none of the cases applied, so the entry is not listed.
        if (!why.empty())
            leftOut.push_back({(fs::path(folder) / entry.path().filename()).generic_string(), std::move(why)});
    }
    std::sort(leftOut.begin(), leftOut.end(), [](const LeftOut& a, const LeftOut& b) { return a.file < b.file; });
    return leftOut;
}

}  // namespace content_check
