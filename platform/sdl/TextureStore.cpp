#include "platform/sdl/TextureStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "platform/sdl/PictureHeader.h"

namespace sdl {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool HasTransparency(const SDL_Surface& surface) {
    return surface.format->Amask != 0 || surface.format->palette != nullptr || SDL_HasColorKey(const_cast<SDL_Surface*>(&surface));
}

size_t BytesOf(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }

}  // namespace

TextureStore::~TextureStore() {
    for (Entry& entry : entries_) {
        Drop(entry.full);
        Drop(entry.scaled);
    }
}

engine::TextureInfo TextureStore::LoadTexture(const std::filesystem::path& file) {
    auto size = ReadPictureSize(file);
    if (!size) return {0, 0, 0, "neither a PNG nor a JPEG picture"};
    entries_.push_back({file, size->width, size->height, {}, {}, false});
    return {static_cast<engine::TextureId>(entries_.size() - 1), size->width, size->height, {}};
}

bool TextureStore::Decode(Entry& entry) {
    MakeRoom(BytesOf(entry.width, entry.height));
    Surface decoded(IMG_Load(entry.file.c_str()), SDL_FreeSurface);
    bool opaque = decoded && !HasTransparency(*decoded);
    Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    Surface converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), format, 0) : nullptr, SDL_FreeSurface);
    decoded.reset();
    SDL_Texture* texture = converted ? SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, converted->w, converted->h)
                                     : nullptr;
    if (texture && SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (!texture) {
        log_.Error("Cannot decode the picture \"" + entry.file.string() + "\": " + SDL_GetError());
        entry.failed = true;
        return false;
    }
    entry.full = {{texture, opaque}, entry.width, entry.height, frame_};
    residentBytes_ += BytesOf(entry.width, entry.height);
    ++decodes_;
    return true;
}

bool TextureStore::Scale(Entry& entry, int width, int height) {
    Drop(entry.scaled);
    MakeRoom(BytesOf(width, height));
    if (!entry.full.loaded.texture && !Decode(entry)) return false;
    entry.full.lastDrawnFrame = frame_;  // kept while it is scaled
    SDL_Texture* full = entry.full.loaded.texture;
    Uint32 format = 0;
    SDL_QueryTexture(full, &format, nullptr, nullptr, nullptr);
    SDL_Texture* scaled = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!scaled) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_SetRenderTarget(renderer_, scaled);
    SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(full, 255, 255, 255);
    SDL_SetTextureAlphaMod(full, 255);
    SDL_RenderCopy(renderer_, full, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    entry.scaled = {{scaled, entry.full.loaded.opaque}, width, height, frame_};
    residentBytes_ += BytesOf(width, height);
    return true;
}

void TextureStore::Drop(Resident& resident) {
    if (!resident.loaded.texture) return;
    SDL_DestroyTexture(resident.loaded.texture);
    resident.loaded = {};
    residentBytes_ -= BytesOf(resident.width, resident.height);
}

LoadedTexture TextureStore::Get(engine::TextureId id) {
    if (id == 0 || id >= entries_.size()) return {};
    Entry& entry = entries_[id];
    if (!entry.full.loaded.texture && (entry.failed || !Decode(entry))) return {};
    entry.full.lastDrawnFrame = frame_;
    return entry.full.loaded;
}

LoadedTexture TextureStore::GetScaled(engine::TextureId id, int width, int height) {
    if (id == 0 || id >= entries_.size() || entries_[id].failed) return {};
    Entry& entry = entries_[id];
    bool made = entry.scaled.loaded.texture && entry.scaled.width == width && entry.scaled.height == height;
    if (!made && !Scale(entry, width, height)) return {};
    entry.scaled.lastDrawnFrame = frame_;
    return entry.scaled.loaded;
}

void TextureStore::MakeRoom(size_t bytes) {
    if (residentBytes_ + bytes <= budget_) return;
    std::vector<Resident*> resident;
    for (Entry& entry : entries_)
        for (Resident* kept : {&entry.full, &entry.scaled})
            if (kept->loaded.texture && kept->lastDrawnFrame < frame_) resident.push_back(kept);
    std::sort(resident.begin(), resident.end(),
              [](const Resident* a, const Resident* b) { return a->lastDrawnFrame < b->lastDrawnFrame; });
    for (Resident* kept : resident) {
        if (residentBytes_ + bytes <= budget_) break;
        Drop(*kept);
    }
}

void TextureStore::EndFrame() {
    MakeRoom(0);
    ++frame_;
}

}  // namespace sdl
