/*
 * Turns extensionless resource paths into texts, pictures and sounds. A load resolves the path to
 * a file under the content root, then reads it or hands it to the texture loader or audio device.
 * Loaded pictures and clips stay in maps and are shared by pointer; texts and failures are not
 * kept, so asking again repeats the work.
 */
#include "engine/Resources.h"

#include "engine/EngineLogItems.h"
#include <fstream>
#include <limits>

namespace engine {

namespace fs = std::filesystem;

namespace {

// In one read of the file's size (the browser's file system pays a call for each read).
std::optional<std::string> ReadFile(const fs::path& file) {
    // Opening at the end lets tellg give the size without a separate query.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure. A size of 0 passes, so an empty file yields an empty string
    // rather than nothing.
    if (size < 0 || size > std::numeric_limits<std::streamsize>::max() || !in.seekg(0)) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return text;
}

}  // namespace

// The path helpers compare paths part by part, so the root must be canonical before any lookup.
// linkFreeFolders_ is built from root_ and must stay declared after it.
Resources::Resources(fs::path contentRoot, ITextureLoader& textures, IAudioDevice& audio, Log& log)
    : root_(fs::weakly_canonical(contentRoot)), textures_(textures), audio_(audio), log_(log) {}

std::optional<fs::path> Resources::Find(std::string_view path, Extensions extensions) const {
    // Const, yet the lookup may add folder listings to the mutable linkFreeFolders_.
    return FindResourceFile(root_, path, extensions, &linkFreeFolders_);
}

std::optional<fs::path> Resources::FindFolder(std::string_view path) const { return FindResourceFolder(root_, path); }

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
    for (const auto& file : ListText(folder))
        assets.push_back({file.stem().string(), ReadFile(file).value_or(std::string())});
    return assets;
}

std::vector<fs::path> Resources::ListText(std::string_view folder) const {
    return ListResourceFiles(root_, folder, kTextExtensions);
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    std::string key(path);
    // The key is the path as the caller spelled it, so a hit skips the file lookup too.
    if (auto cached = sprites_.find(key); cached != sprites_.end()) return cached->second;
    auto file = Find(path, kImageExtensions);
    if (!file) return nullptr;
    auto info = textures_.LoadTexture(*file);
    if (info.id == 0) {
        log_.Error(log_items::kPictureUnreadable, file->string(), info.error);
        return nullptr;
    }
    // A side of exactly kMaxPictureSide passes; one pixel more on either side is refused.
    if (info.width > kMaxPictureSide || info.height > kMaxPictureSide) {
        log_.Error(log_items::kPictureTooLarge, file->string(), info.width, info.height, kMaxPictureSide);
        return nullptr;
    }
    auto sprite = std::make_shared<const Sprite>(Sprite{file->stem().string(), info.id, info.width, info.height});
    sprites_.emplace(key, sprite);
    return sprite;
}

AudioClipPtr Resources::LoadClip(std::string_view path) {
    auto file = Find(path, kAudioExtensions);
    return file ? LoadClipFile(*file) : nullptr;
}

AudioClipPtr Resources::LoadClipFile(const fs::path& file) {
    // Keyed by the file rather than the resource path, so LoadClip and LoadAllClips share one clip
    // for a file reached through no link.
    auto key = file.string();
    if (auto cached = clips_.find(key); cached != clips_.end()) return cached->second;
    auto info = audio_.LoadClip(file);
    if (info.id == 0) {
        log_.Error("Cannot read the sound \"" + file.string() + "\": " + info.error);
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(AudioClip{file.stem().string(), info.id, info.lengthSeconds});
    clips_.emplace(key, clip);
    return clip;
}

std::vector<AudioClipPtr> Resources::LoadAllClips(std::string_view folder) {
    std::vector<AudioClipPtr> clips;
    for (const auto& file : ListResourceFiles(root_, folder, kAudioExtensions))
        if (auto clip = LoadClipFile(file)) clips.push_back(clip);
    return clips;
}

}  // namespace engine
