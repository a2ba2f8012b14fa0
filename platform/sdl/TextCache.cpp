/*
 * Turns lines of text into textures or pixel surfaces and keeps them for reuse, along with
 * measured widths and line heights. A line is split into runs by face, the runs are drawn side by
 * side on one baseline, and the result is stored with the frame it was last drawn in. Gain numbers
 * live in a map of their own with a limit on their count, other lines in one with a byte budget.
 * EndFrame has to follow a frame's drawing, because the frame counter decides which lines may be
 * freed. The cache owns what Render returns.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Utf8.h"

namespace platform::sdl {

namespace {

constexpr int kMaxPixelSize = 512;
constexpr size_t kMaxMeasuredWidths = 8192;  // the width cache starts over past this
constexpr size_t kMostKeptNumbers = 64;      // gain numbers kept rendered

// The value of a gain number: "+" and up to nine digits, written as a number is written.
std::optional<uint64_t> GainNumber(std::string_view text) {
    // "+0" passes, but "+05" does not, as it would share the key of "+5". Nine digits keep the
    // value under 2^30, the room NumberKey has for it.
    if (text.size() < 2 || text.size() > 10 || text[0] != '+' || (text[1] == '0' && text.size() > 2)) return std::nullopt;
    uint64_t value = 0;
    for (char c : text.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

// Without a face: the headless backend's advances, so layout stays usable.
float FallbackWidth(std::string_view utf8, float fontSize) {
    float width = 0;
    // "aé" at size 20 measures 10 + 20 = 30.
    for (char32_t c : engine::DecodeUtf8(utf8)) width += c < 0x80 ? fontSize / 2 : fontSize;
    return width;
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFree>;

size_t BytesOf(const TextTexture& line) { return static_cast<size_t>(line.width) * static_cast<size_t>(line.height) * 4; }

int Scaled(int pixels, float scale) { return scale == 1 ? pixels : static_cast<int>(std::lround(static_cast<float>(pixels) * scale)); }

// A bitmap face's drawing brought to the size asked for, smoothly.
SurfaceHandle ScaledCopy(SDL_Surface& piece, float scale) {
    const int w = Scaled(piece.w, scale);
    const int h = Scaled(piece.h, scale);
    if (w <= 0 || h <= 0) return nullptr;
    // The copy takes the piece's own format, since SDL's linear stretch needs both surfaces alike.
    SurfaceHandle scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, piece.format->format));
    if (scaled && SDL_SoftStretchLinear(&piece, nullptr, scaled.get(), nullptr) != 0) scaled.reset();
    return scaled;
}

}  // namespace

// Textures belong to the renderer, so the cache has to be destroyed before it.
TextCache::~TextCache() {
    for (auto& [key, entry] : textures_) Free(entry);
    for (auto& [key, entry] : numbers_) Free(entry);
}

// A face that fails to open returns before anything is dropped. After a success, all lines and
// measures made with the old face go, and with them the pointers Render gave out.
bool TextCache::SetFace(const FontFace& face, std::string& error) {
    if (!fonts_.SetMain(face, error)) return false;
    for (auto& [key, entry] : textures_) Free(entry);
    for (auto& [key, entry] : numbers_) Free(entry);
    textures_.clear();
    numbers_.clear();
    lineBytes_ = 0;
    widths_.clear();
    lineSkips_.clear();
    return true;
}

int TextCache::PixelSize(float fontSize) {
    return std::clamp(static_cast<int>(std::lround(fontSize)), 1, kMaxPixelSize);
}

// The text comes last, so nothing in it can be mistaken for the size or colour. The colour is
// stored as raw bytes, zeros included. Alpha is left out because lines are rendered opaque.
std::string TextCache::KeyOf(std::string_view text, int pixelSize, SDL_Color color) {
    std::string key = std::to_string(pixelSize);
    key += {'|', static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b), '|'};
    key += text;
    return key;
}

// Each run is rounded by itself, as ScaledCopy rounds its drawing, and a run without a usable face
// counts as nothing, as RenderRuns skips it.
int TextCache::RunsWidth(const std::vector<FontChain::Run>& runs, int pixelSize) {
    int width = 0;
    for (const FontChain::Run& run : runs) {
        float scale = 1;
        TTF_Font* font = fonts_.FaceAt(run.face, pixelSize, scale);
        int w = 0;
        int h = 0;
        if (!font || TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) continue;
        width += Scaled(w, scale);
    }
    return width;
}

// Measures at the nearest whole pixel size and scales back: at 20.4 the text is measured at 20,
// and a width of 100 becomes 102. Sizes above kMaxPixelSize are measured at that limit and scaled
// up the same way.
float TextCache::MeasureWidth(std::string_view utf8, float fontSize) {
    if (!fonts_.main() || fontSize <= 0) return FallbackWidth(utf8, fontSize);
    int pixelSize = PixelSize(fontSize);
    return static_cast<float>(PixelWidth(utf8, pixelSize)) * fontSize / static_cast<float>(pixelSize);
}

int TextCache::PixelWidth(std::string_view utf8, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    std::string key = KeyOf(utf8, pixelSize);
    auto found = widths_.find(key);
    if (found == widths_.end()) {
        if (widths_.size() >= kMaxMeasuredWidths) widths_.clear();
        found = widths_.emplace(std::move(key), RunsWidth(fonts_.Runs(utf8), pixelSize)).first;
    }
    return found->second;
}

float TextCache::LineHeight(float fontSize) {
    if (!fonts_.main() || fontSize <= 0) return fontSize * 1.25f;
    int pixelSize = PixelSize(fontSize);
    auto found = lineSkips_.find(pixelSize);
    if (found == lineSkips_.end()) {
        float scale = 1;
        TTF_Font* font = fonts_.FaceAt(0, pixelSize, scale);
        // The fallback is not stored, so the next call asks for the face again.
        if (!font) return fontSize * 1.25f;
        found = lineSkips_.emplace(pixelSize, TTF_FontLineSkip(font)).first;
    }
    return static_cast<float>(found->second) * fontSize / static_cast<float>(pixelSize);
}

// The caller owns the surface returned. A line wholly in the main face is returned just as SDL_ttf
// draws it; other lines are put together on a surface of the main face's height.
SDL_Surface* TextCache::RenderRuns(const std::vector<FontChain::Run>& runs, int pixelSize, SDL_Color color) {
    float unscaled = 1;
    TTF_Font* main = fonts_.FaceAt(0, pixelSize, unscaled);
    if (!main) return nullptr;
    if (runs.size() == 1 && runs[0].face == 0) return TTF_RenderUTF8_Blended(main, runs[0].text.c_str(), color);
    const int width = RunsWidth(runs, pixelSize);
    const int height = TTF_FontHeight(main);
    const int baseline = TTF_FontAscent(main);
    // A new surface starts out fully clear, so skipped runs and the space around shorter pieces
    // stay transparent. The width is at least 1 even when no run could be measured.
    SurfaceHandle line(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!line) return nullptr;
    int x = 0;
    for (const FontChain::Run& run : runs) {
        float scale = 1;
        TTF_Font* font = fonts_.FaceAt(run.face, pixelSize, scale);
        if (!font) continue;
        SurfaceHandle piece(TTF_RenderUTF8_Blended(font, run.text.c_str(), color));
        if (!piece) continue;
        if (scale != 1) piece = ScaledCopy(*piece, scale);
        if (!piece) continue;
        // Runs sit side by side, so each is copied as it is, its clear pixels included.
        SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
        // With a main ascent of 20 and a piece's ascent of 30 at scale 0.5, the piece starts at 20
        // - 15 = 5. A piece that rises higher than the main face gets a negative y and loses its
        // top in the blit.
        SDL_Rect at{x, baseline - Scaled(TTF_FontAscent(font), scale), piece->w, piece->h};
        SDL_BlitSurface(piece.get(), nullptr, line.get(), &at);
        // Advances by the piece's own width, because the blit overwrites the rectangle with its
        // clipped result.
        x += piece->w;
    }
    return line.release();
}

bool TextCache::RenderLine(const std::string& text, int pixelSize, SDL_Color color, TextTexture& line) {
    ++renders_;
    SurfaceHandle surface(RenderRuns(fonts_.Runs(text), pixelSize, color));
    if (!surface) return false;
    // Also resets the frame marks, so the first MarkDrawn counts the new line even in frame 0.
    line = {nullptr, nullptr, surface->w, surface->h};
    if (keepPixels_) {
        // The line takes over the surface here, and Free releases it later.
        line.pixels = surface.release();
        return true;
    }
    line.texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
    if (!line.texture) return false;
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    return true;
}

void TextCache::Free(TextTexture& line) {
    if (line.texture) SDL_DestroyTexture(line.texture);
    SDL_FreeSurface(line.pixels);
}

const TextTexture* TextCache::Render(const std::string& text, int pixelSize, SDL_Color color) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Size and alpha are settled before the key is made; Rendered does the same, so both find the
    // same entry.
    color.a = 255;
    if (auto value = GainNumber(text)) return RenderNumber(*value, text, pixelSize, color);
    std::string key = KeyOf(text, pixelSize, color);
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        TextTexture line;
        // A failed rendering is not remembered, so the next call tries again.
        if (!RenderLine(text, pixelSize, color, line)) return nullptr;
        found = textures_.emplace(std::move(key), line).first;
        lineBytes_ += BytesOf(line);
    }
    MarkDrawn(found->second);
    return &found->second;
}

void TextCache::MarkDrawn(TextTexture& line) const {
    // A line drawn several times in one frame counts once, which keeps framesDrawn a number of
    // frames and not of draws.
    if (line.lastUsedFrame == frame_) return;
    line.lastUsedFrame = frame_;
    ++line.framesDrawn;
}

TextTexture* TextCache::Rendered(const std::string& text, int pixelSize, SDL_Color color) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    color.a = 255;
    if (auto value = GainNumber(text)) {
        auto found = numbers_.find(NumberKey(*value, pixelSize, color));
        return found == numbers_.end() ? nullptr : &found->second;
    }
    auto found = textures_.find(KeyOf(text, pixelSize, color));
    return found == textures_.end() ? nullptr : &found->second;
}

void TextCache::KeepDrawn(const std::string& text, int pixelSize, SDL_Color color) {
    if (TextTexture* line = Rendered(text, pixelSize, color)) MarkDrawn(*line);
}

uint64_t TextCache::NumberKey(uint64_t value, int pixelSize, SDL_Color color) {
    // 30 bits of value, 10 of size, 24 of colour.
    return value << 34 | static_cast<uint64_t>(pixelSize) << 24 | static_cast<uint64_t>(color.r) << 16 |
           static_cast<uint64_t>(color.g) << 8 | color.b;
}

const TextTexture* TextCache::RenderNumber(uint64_t value, const std::string& text, int pixelSize, SDL_Color color) {
    const uint64_t key = NumberKey(value, pixelSize, color);
    auto found = numbers_.find(key);
    if (found == numbers_.end()) {
        TextTexture line;
        if (!RenderLine(text, pixelSize, color, line)) return nullptr;
        // Room is made only after the new number has rendered, so a failure costs no kept one.
        // This can free an older number, so a pointer from Render is best used before the next
        // call.
        if (numbers_.size() >= kMostKeptNumbers) {
            auto oldest = std::min_element(numbers_.begin(), numbers_.end(), [](const auto& a, const auto& b) {
                return a.second.lastUsedFrame < b.second.lastUsedFrame;
            });
            Free(oldest->second);
            numbers_.erase(oldest);
        }
        found = numbers_.emplace(key, line).first;
    }
    MarkDrawn(found->second);
    return &found->second;
}

void TextCache::EndFrame() {
    // Has to come before the counter moves on: FreeLines spares lines whose last frame equals
    // frame_, and one step later even those just drawn would be up for removal.
    if (lineBytes_ > lineBudget_) FreeLines();
    ++frame_;
}

void TextCache::FreeLines() {
    // Erasing from an unordered_map leaves iterators to other entries valid, so the candidates can
    // be sorted first and erased one by one.
    std::vector<std::unordered_map<std::string, TextTexture>::iterator> undrawn;
    for (auto line = textures_.begin(); line != textures_.end(); ++line)
        if (line->second.lastUsedFrame < frame_) undrawn.push_back(line);
    std::sort(undrawn.begin(), undrawn.end(), [](const auto& a, const auto& b) {
        // A line drawn in 2 frames goes before one drawn in 300, even if it was seen more
        // recently; the last frame only settles ties.
        return std::pair(a->second.framesDrawn, a->second.lastUsedFrame) <
               std::pair(b->second.framesDrawn, b->second.lastUsedFrame);
    });
    for (auto line : undrawn) {
        // Stops as soon as the rest fits. Lines drawn in this frame are not among the candidates,
        // so they stay even where they alone exceed the budget.
        if (lineBytes_ <= lineBudget_) break;
        lineBytes_ -= BytesOf(line->second);
        Free(line->second);
        textures_.erase(line);
    }
}

}  // namespace platform::sdl
