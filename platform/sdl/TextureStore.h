// Pictures decoded by SDL_image into textures of the renderer, known by id. Each is converted to
// the renderer's 32-bit format on loading, so drawing never converts pixels; pictures without
// transparency are remembered as opaque and drawn without blending while they are not faded.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/Platform.h"

namespace sdl {

struct LoadedTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

class TextureStore final : public engine::ITextureLoader {
public:
    explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureStore() override;
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    engine::TextureInfo LoadTexture(const std::filesystem::path& file) override;
    // An empty entry for id 0 or an unknown id.
    LoadedTexture Get(engine::TextureId id) const;

private:
    SDL_Renderer* renderer_;
    std::vector<LoadedTexture> textures_{LoadedTexture{}};
};

}  // namespace sdl
