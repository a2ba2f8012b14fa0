// Pictures known by id, decoded by SDL_image into textures of the renderer on first use. Loading
// reads only the picture's size from its header, so pictures that are never shown cost nothing.
// Each picture is converted once, on decoding, to the renderer's 32-bit layout: pictures without
// transparency keep no alpha channel (fading them blends by the texture's alpha alone, the fast
// path of the software renderer) and are drawn without blending while they are not faded.
// Decoded textures stay within a memory budget: past it, the ones drawn longest ago are
// dropped, before another is decoded and at the end of a frame, and decoded again when next
// drawn. What a frame draws stays while it is drawn, even over the budget. A picture drawn
// smaller than it is (an album tile) can be kept scaled down to the size it is drawn at, made
// once by the renderer's own scaling, so drawing it is a plain copy; those copies count
// toward the budget too, and the full-size picture, no longer drawn, ages out like any other.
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
    // The picture scaled by the renderer to width x height pixels, made on first use (one size a
    // picture); an empty entry when the picture cannot be drawn.
    LoadedTexture GetScaled(engine::TextureId id, int width, int height);
    // Ends a frame: drops the textures drawn longest ago while over the budget.
    void EndFrame();

    // The picture's size in pixels, from its header; zero for an unknown id.
    engine::Vec2 SizeOf(engine::TextureId id) const {
        const Entry& entry = entries_[id < entries_.size() ? id : 0];
        return {static_cast<float>(entry.width), static_cast<float>(entry.height)};
    }
    // The picture's file; empty for an unknown id.
    const std::filesystem::path& FileOf(engine::TextureId id) const { return entries_[id < entries_.size() ? id : 0].file; }
    size_t residentBytes() const { return residentBytes_; }
    size_t decodeCount() const { return decodes_; }

private:
    // A texture kept for a picture: at its own size, or scaled down.
    struct Resident {
        LoadedTexture loaded;
        int width = 0;
        int height = 0;
        int64_t lastDrawnFrame = -1;
    };
    struct Entry {
        std::filesystem::path file;
        int width = 0;
        int height = 0;
        Resident full;
        Resident scaled;
        bool failed = false;
    };

    bool Decode(Entry& entry);
    bool Scale(Entry& entry, int width, int height);
    // Drops the textures drawn longest ago, never one drawn in this frame, until `bytes` more fit.
    void MakeRoom(size_t bytes);
    void Drop(Resident& resident);

    SDL_Renderer* renderer_;
    engine::Log& log_;
    std::vector<Entry> entries_{Entry{}};
    size_t budget_ = static_cast<size_t>(engine::kDefaultPictureBudgetMegabytes) << 20;
    size_t residentBytes_ = 0;
    size_t decodes_ = 0;
    int64_t frame_ = 0;
};

}  // namespace sdl
