// Pictures known by id, decoded by SDL_image into textures of the renderer on first use. Loading
// reads only the picture's size from its header, so pictures that are never shown cost nothing.
// Each picture is converted once, on decoding, to the renderer's 32-bit layout: pictures without
// transparency keep no alpha channel (fading them blends by the texture's alpha alone, the fast
// path of the software renderer) and are drawn without blending while they are not faded.
// Decoded textures stay within a memory budget: past it, the ones drawn longest ago are
// dropped, before another is decoded and at the end of a frame, and decoded again when next
// drawn. What a frame draws stays while it is drawn, even over the budget.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace sdl {

struct LoadedTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

class TextureStore final : public engine::ITextureLoader {
public:
    TextureStore(SDL_Renderer* renderer, engine::Log& log) : renderer_(renderer), log_(log) {}
    ~TextureStore() override;
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    engine::TextureInfo LoadTexture(const std::filesystem::path& file) override;
    void SetMemoryBudget(size_t bytes) override { budget_ = bytes; }

    // The texture to draw, decoded now when it is not resident; an empty entry for id 0, an
    // unknown id or a picture that cannot be decoded (logged once).
    LoadedTexture Get(engine::TextureId id);
    // Ends a frame: drops the textures drawn longest ago while over the budget.
    void EndFrame();

    // The picture's file; empty for an unknown id.
    const std::filesystem::path& FileOf(engine::TextureId id) const { return entries_[id < entries_.size() ? id : 0].file; }
    size_t residentBytes() const { return residentBytes_; }
    size_t decodeCount() const { return decodes_; }

private:
    struct Entry {
        std::filesystem::path file;
        int width = 0;
        int height = 0;
        LoadedTexture loaded;
        bool failed = false;
        int64_t lastDrawnFrame = -1;
    };

    bool Decode(Entry& entry);
    // Drops the textures drawn longest ago, never one drawn in this frame, until `bytes` more fit.
    void MakeRoom(size_t bytes);
    void Drop(Entry& entry);

    SDL_Renderer* renderer_;
    engine::Log& log_;
    std::vector<Entry> entries_{Entry{}};
    size_t budget_ = static_cast<size_t>(engine::kDefaultPictureBudgetMegabytes) << 20;
    size_t residentBytes_ = 0;
    size_t decodes_ = 0;
    int64_t frame_ = 0;
};

}  // namespace sdl
