#include "tools/content_check/ResourceRoot.h"

#include <algorithm>
#include <array>
#include <span>
#include <system_error>

#include "engine/ResourceExtensions.h"

namespace content_check {
namespace {

std::span<const std::string_view> ExtensionsOf(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::Text: return engine::kTextExtensions;
    case ResourceKind::Picture: return engine::kImageExtensions;
    case ResourceKind::Audio: return engine::kAudioExtensions;
    }
    return {};
}

}  // namespace

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

std::string ResourceRoot::Find(std::string_view name, ResourceKind kind) const {
    if (!IsSafeName(name)) return {};
    for (std::string_view extension : ExtensionsOf(kind)) {
        std::string file = std::string(name) + std::string(extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(dir_ / file, error)) return file;
    }
    return {};
}

bool ResourceRoot::IsFolder(std::string_view name) const {
    std::error_code error;
    return IsSafeName(name) && std::filesystem::is_directory(dir_ / name, error);
}

std::vector<std::string> ResourceRoot::ListText(std::string_view folder) const {
    std::vector<std::string> files;
    if (!IsFolder(folder)) return files;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(dir_ / folder, error)) {
        const auto& path = item.path();
        const auto& text = engine::kTextExtensions;
        if (item.is_regular_file(error) &&
            std::find(text.begin(), text.end(), path.extension().string()) != text.end()) {
            files.push_back((std::filesystem::path(folder) / path.filename()).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace content_check
