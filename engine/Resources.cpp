#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/ResourceExtensions.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool HasExtension(const fs::path& file, Resources::Extensions extensions) {
    auto ext = file.extension().string();
    return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
}

bool IsInside(const fs::path& root, const fs::path& candidate) {
    auto rootEnd = std::distance(root.begin(), root.end());
    auto candidateEnd = std::distance(candidate.begin(), candidate.end());
    return candidateEnd >= rootEnd && std::equal(root.begin(), root.end(), candidate.begin());
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

Resources::Resources(fs::path contentRoot, ITextureLoader& textures, IAudioDevice& audio)
    : root_(fs::weakly_canonical(contentRoot)), textures_(textures), audio_(audio) {}

std::optional<fs::path> Resources::Resolve(std::string_view path) const {
    fs::path relative(path);
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    std::error_code error;
    auto resolved = fs::weakly_canonical(root_ / relative, error);
    if (error || !IsInside(root_, resolved)) return std::nullopt;
    return resolved;
}

std::optional<fs::path> Resources::Find(std::string_view path,
                                        Extensions extensions) const {
    auto base = Resolve(path);
    if (!base) return std::nullopt;
    for (auto ext : extensions) {
        fs::path file = *base;
        file += ext;
        std::error_code error;
        if (!fs::is_regular_file(file, error)) continue;
        auto real = fs::weakly_canonical(file, error);
        if (!error && IsInside(root_, real)) return real;
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::FindFolder(std::string_view path) const {
    auto folder = Resolve(path);
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error)) return std::nullopt;
    return folder;
}

std::vector<fs::path> Resources::FilesIn(std::string_view folder,
                                         Extensions extensions) const {
    std::vector<fs::path> files;
    auto dir = FindFolder(folder);
    if (!dir) return files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(*dir, error)) {
        if (!entry.is_regular_file(error) || !HasExtension(entry.path(), extensions)) continue;
        auto real = fs::weakly_canonical(entry.path(), error);
        if (!error && IsInside(root_, real)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
    auto file = Find(path, kTextExtensions);
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    if (!text) return std::nullopt;
    return TextAsset{file->stem().string(), std::move(*text)};
}

std::vector<TextAsset> Resources::LoadAllText(std::string_view folder) {
    std::vector<TextAsset> assets;
    // A file that cannot be read keeps its place with empty text, so the ones after it keep theirs.
    for (const auto& file : FilesIn(folder, kTextExtensions))
        assets.push_back({file.stem().string(), ReadFile(file).value_or(std::string())});
    return assets;
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    std::string key(path);
    if (auto cached = sprites_.find(key); cached != sprites_.end()) return cached->second;
    auto file = Find(path, kImageExtensions);
    if (!file) return nullptr;
    auto info = textures_.LoadTexture(*file);
    if (info.id == 0) return nullptr;
    auto sprite = std::make_shared<const Sprite>(Sprite{file->stem().string(), info.id, info.width, info.height});
    sprites_.emplace(key, sprite);
    return sprite;
}

AudioClipPtr Resources::LoadClip(std::string_view path) {
    auto file = Find(path, kAudioExtensions);
    return file ? LoadClipFile(*file) : nullptr;
}

AudioClipPtr Resources::LoadClipFile(const fs::path& file) {
    auto key = file.string();
    if (auto cached = clips_.find(key); cached != clips_.end()) return cached->second;
    auto info = audio_.LoadClip(file);
    if (info.id == 0) return nullptr;
    auto clip = std::make_shared<const AudioClip>(AudioClip{file.stem().string(), info.id, info.lengthSeconds});
    clips_.emplace(key, clip);
    return clip;
}

std::vector<AudioClipPtr> Resources::LoadAllClips(std::string_view folder) {
    std::vector<AudioClipPtr> clips;
    for (const auto& file : FilesIn(folder, kAudioExtensions))
        if (auto clip = LoadClipFile(file)) clips.push_back(clip);
    return clips;
}

}  // namespace engine
