#include "platform/sdl/TextureStore.h"

#include <SDL_image.h>

#include <memory>

namespace sdl {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool HasTransparency(const SDL_Surface& surface) {
    return surface.format->Amask != 0 || surface.format->palette != nullptr || SDL_HasColorKey(const_cast<SDL_Surface*>(&surface));
}

}  // namespace

TextureStore::~TextureStore() {
    for (const LoadedTexture& entry : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

engine::TextureInfo TextureStore::LoadTexture(const std::filesystem::path& file) {
    Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!decoded) return {};
    Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!converted) return {};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, converted.get());
    if (!texture) return {};
    textures_.push_back({texture, !HasTransparency(*decoded)});
    return {static_cast<engine::TextureId>(textures_.size() - 1), converted->w, converted->h};
}

LoadedTexture TextureStore::Get(engine::TextureId id) const { return id < textures_.size() ? textures_[id] : LoadedTexture{}; }

}  // namespace sdl
