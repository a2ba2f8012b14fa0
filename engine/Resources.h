// Resources by path under the content root, without extension ("Image/Picture/room").
// A path that would leave the root (absolute, "..", or through a link) loads nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/ResourcePaths.h"

namespace engine {

class Resources {
public:
    using Extensions = engine::Extensions;

    // A file that exists but cannot be read as a picture or sound is logged with the decoder's
    // reason; the caller still logs the missing resource in its own words.
    Resources(std::filesystem::path contentRoot, ITextureLoader& textures, IAudioDevice& audio, Log& log);

    const std::filesystem::path& root() const { return root_; }

    std::optional<TextAsset> LoadText(std::string_view path);
    // Every text asset directly in a folder, in name order; one that cannot be read has empty text.
    std::vector<TextAsset> LoadAllText(std::string_view folder);
    // The files LoadAllText reads, in the same order.
    std::vector<std::filesystem::path> ListText(std::string_view folder) const;

    // Pictures are cached by path for the runtime's life; nullptr when missing, undecodable or
    // larger than kMaxPictureSide a side (logged).
    SpritePtr LoadSprite(std::string_view path);
    // Tells the backend that the picture will be drawn soon (`drawnSize` canvas units large, or
    // at its own size), so it may decode it ahead.
    void DecodeAhead(const SpritePtr& sprite, Vec2 drawnSize = {}) {
        if (sprite) textures_.DecodeAhead(sprite->texture, drawnSize);
    }
    // How much memory the backend may keep for decoded pictures.
    void SetPictureBudget(size_t bytes) { textures_.SetMemoryBudget(bytes); }

    AudioClipPtr LoadClip(std::string_view path);
    std::vector<AudioClipPtr> LoadAllClips(std::string_view folder);

    // The file for a resource path with one of the given extensions, or nothing when the path is
    // unsafe or no such file exists.
    std::optional<std::filesystem::path> Find(std::string_view path,
                                              Extensions extensions) const;
    // The folder for a resource path, or nothing when unsafe or missing.
    std::optional<std::filesystem::path> FindFolder(std::string_view path) const;

private:
    AudioClipPtr LoadClipFile(const std::filesystem::path& file);

    std::filesystem::path root_;
    mutable LinkFreeFolders linkFreeFolders_{root_};
    ITextureLoader& textures_;
    IAudioDevice& audio_;
    Log& log_;
    std::unordered_map<std::string, SpritePtr> sprites_;
    std::unordered_map<std::string, AudioClipPtr> clips_;
};

}  // namespace engine
