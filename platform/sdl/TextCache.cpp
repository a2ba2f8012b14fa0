#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/Utf8.h"

namespace platform::sdl {

namespace {

constexpr int kMaxPixelSize = 512;
constexpr int64_t kKeepFrames = 60;         // a text not drawn for this many frames is freed
constexpr size_t kMaxMeasuredWidths = 8192;  // the width cache starts over past this

// Without a face: the headless backend's advances, so layout stays usable.
float FallbackWidth(std::string_view utf8, float fontSize) {
    float width = 0;
    for (char32_t c : engine::DecodeUtf8(utf8)) width += c < 0x80 ? fontSize / 2 : fontSize;
    return width;
}

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

bool TextCache::SetFace(const FontFace& face, std::string& error) {
    constexpr int kOpeningSize = 32;
    FontHandle opened(TTF_OpenFontIndex(face.file.c_str(), kOpeningSize, face.index));
    if (!opened) {
        error = "cannot open font \"" + face.file + "\" face " + std::to_string(face.index) + ": " + TTF_GetError();
        return false;
    }
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    widths_.clear();
    TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    font_ = std::move(opened);
    fontSize_ = kOpeningSize;
    face_ = face;
    return true;
}

int TextCache::PixelSize(float fontSize) {
    return std::clamp(static_cast<int>(std::lround(fontSize)), 1, kMaxPixelSize);
}

std::string TextCache::KeyOf(std::string_view text, int pixelSize, SDL_Color color) {
    std::string key = std::to_string(pixelSize);
    key += {'|', static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b), '|'};
    key += text;
    return key;
}

TTF_Font* TextCache::FontAt(int pixelSize) {
    if (!font_) return nullptr;
    if (pixelSize != fontSize_) {
        if (TTF_SetFontSize(font_.get(), pixelSize) != 0) return nullptr;
        fontSize_ = pixelSize;
    }
    return font_.get();
}

float TextCache::MeasureWidth(std::string_view utf8, float fontSize) {
    int pixelSize = PixelSize(fontSize);
    TTF_Font* font = FontAt(pixelSize);
    if (!font || fontSize <= 0) return FallbackWidth(utf8, fontSize);
    std::string key = KeyOf(utf8, pixelSize);
    auto found = widths_.find(key);
    if (found == widths_.end()) {
        if (widths_.size() >= kMaxMeasuredWidths) widths_.clear();
        int w = 0;
        int h = 0;
        std::string text(utf8);
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
        found = widths_.emplace(std::move(key), w).first;
    }
    return static_cast<float>(found->second) * fontSize / static_cast<float>(pixelSize);
}

float TextCache::LineHeight(float fontSize) {
    int pixelSize = PixelSize(fontSize);
    TTF_Font* font = FontAt(pixelSize);
    if (!font || fontSize <= 0) return fontSize * 1.25f;
    return static_cast<float>(TTF_FontLineSkip(font)) * fontSize / static_cast<float>(pixelSize);
}

const TextTexture* TextCache::Render(const std::string& text, int pixelSize, SDL_Color color) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    color.a = 255;
    std::string key = KeyOf(text, pixelSize, color);
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        TTF_Font* font = FontAt(pixelSize);
        if (!font) return nullptr;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
        if (!surface) return nullptr;
        TextTexture entry{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, frame_};
        SDL_FreeSurface(surface);
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        found = textures_.emplace(std::move(key), entry).first;
    }
    found->second.lastUsedFrame = frame_;
    return &found->second;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(textures_, [this](auto& item) {
        if (frame_ - item.second.lastUsedFrame <= kKeepFrames) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace platform::sdl
