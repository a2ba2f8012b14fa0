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
    for (Entry& entry : entries_) Drop(entry);
}

engine::TextureInfo TextureStore::LoadTexture(const std::filesystem::path& file) {
    auto size = ReadPictureSize(file);
    if (!size) return {0, 0, 0, "neither a PNG nor a JPEG picture"};
    entries_.push_back({file, size->width, size->height, {}, false, -1});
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
    entry.loaded = {texture, opaque};
    residentBytes_ += BytesOf(entry.width, entry.height);
    ++decodes_;
    return true;
}

void TextureStore::Drop(Entry& entry) {
    if (!entry.loaded.texture) return;
    SDL_DestroyTexture(entry.loaded.texture);
    entry.loaded = {};
    residentBytes_ -= BytesOf(entry.width, entry.height);
}

LoadedTexture TextureStore::Get(engine::TextureId id) {
    if (id == 0 || id >= entries_.size()) return {};
    Entry& entry = entries_[id];
    if (!entry.loaded.texture && (entry.failed || !Decode(entry))) return {};
    entry.lastDrawnFrame = frame_;
    return entry.loaded;
}

void TextureStore::MakeRoom(size_t bytes) {
    if (residentBytes_ + bytes <= budget_) return;
    std::vector<Entry*> resident;
    for (Entry& entry : entries_)
        if (entry.loaded.texture && entry.lastDrawnFrame < frame_) resident.push_back(&entry);
    std::sort(resident.begin(), resident.end(),
              [](const Entry* a, const Entry* b) { return a->lastDrawnFrame < b->lastDrawnFrame; });
    for (Entry* entry : resident) {
        if (residentBytes_ + bytes <= budget_) break;
        Drop(*entry);
    }
}

void TextureStore::EndFrame() {
    MakeRoom(0);
    ++frame_;
}

}  // namespace sdl
