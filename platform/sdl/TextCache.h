// Text drawn and measured with one font face, and the faces of its font chain for what that face
// lacks: lines are rendered to textures once per text, pixel size and colour, and kept within a
// memory budget after they stop being drawn, so a scene's lines are there again when it comes
// back (after a story, an ad, a dialog). Past the budget the lines drawn in the fewest frames go
// first (a typed story line, a dialog's line at one size of its pop, a countdown's passing
// value), the ones drawn longest ago among those; a line drawn in the last frame stays. Widths
// are measured once per text and size, line heights once per size (setting a face's size empties
// SDL_ttf's glyph cache, so measuring what is known never does). Lines are rendered in their own
// colour, so drawing only blends them (tinting in software is slow). Gain numbers ("+" and
// digits, a few values drawn over and over while the player taps) are kept rendered for good,
// the least recently drawn of too many going first, and found by value, size and colour without
// a text key, so a number coming back after a pause is never rendered again. Layout measures
// with the same faces, so wrapping matches what is drawn. Without a face, text measures with
// fixed advances (as the headless backend does) and draws nothing.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Platform.h"
#include "platform/sdl/FontChain.h"

namespace platform::sdl {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // none where the line keeps its pixels
    SDL_Surface* pixels = nullptr;   // for a software target, which they are blended into
    int width = 0;
    int height = 0;
    int64_t lastUsedFrame = -1;
    int64_t framesDrawn = 0;
};

class TextCache final : public engine::ITextMetrics {
public:
    // `keepPixels`: lines keep their rendered pixels instead of textures, for a software target
    // to blend them straight into (platform/sdl/SoftwareBlend.h).
    explicit TextCache(SDL_Renderer* renderer, bool keepPixels = false) : renderer_(renderer), keepPixels_(keepPixels) {}
    ~TextCache() override;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Uses the face from now on; false, keeping the previous one, when it cannot be opened.
    bool SetFace(const FontFace& face, std::string& error);
    const std::optional<FontFace>& face() const { return fonts_.main(); }

    float MeasureWidth(std::string_view utf8, float fontSize) override;
    // The width in pixels of the text rendered at a pixel size; 0 without a face.
    int PixelWidth(std::string_view utf8, int pixelSize);
    float LineHeight(float fontSize) override;

    // One line rendered at a pixel size in an opaque colour (fade it with the texture's alpha);
    // nullptr without a face or for an empty text.
    const TextTexture* Render(const std::string& text, int pixelSize, SDL_Color color = {255, 255, 255, 255});
    // Counts a line as drawn in this frame where it is rendered already, rendering nothing: a line
    // that a kept picture of the canvas shows (the painter's backdrop) stays while it shows.
    void KeepDrawn(const std::string& text, int pixelSize, SDL_Color color = {255, 255, 255, 255});
    // Ends a frame: past the budget, lines go as said above (gain numbers are kept apart).
    void EndFrame();
    size_t cachedTextures() const { return textures_.size() + numbers_.size(); }
    // The memory of the kept lines, gain numbers aside, and its budget.
    size_t lineBytes() const { return lineBytes_; }
    void KeepLinesWithin(size_t bytes) { lineBudget_ = bytes; }
    // Lines rendered so far.
    size_t renderCount() const { return renders_; }

private:
    // A line in pixels at a pixel size: each run in its face, set on the text face's baseline.
    int RunsWidth(const std::vector<FontChain::Run>& runs, int pixelSize);
    SDL_Surface* RenderRuns(const std::vector<FontChain::Run>& runs, int pixelSize, SDL_Color color);
    bool RenderLine(const std::string& text, int pixelSize, SDL_Color color, TextTexture& line);
    const TextTexture* RenderNumber(uint64_t value, const std::string& text, int pixelSize, SDL_Color color);
    // The line as rendered, or nullptr.
    TextTexture* Rendered(const std::string& text, int pixelSize, SDL_Color color);
    static uint64_t NumberKey(uint64_t value, int pixelSize, SDL_Color color);
    static int PixelSize(float fontSize);
    static std::string KeyOf(std::string_view text, int pixelSize, SDL_Color color = {255, 255, 255, 255});
    void MarkDrawn(TextTexture& line) const;
    static void Free(TextTexture& line);
    void FreeLines();

    SDL_Renderer* renderer_;
    bool keepPixels_;
    size_t lineBudget_ = size_t{3} << 20;  // about what the lines of an ad over a dialog take
    size_t lineBytes_ = 0;
    FontChain fonts_;
    std::unordered_map<std::string, int> widths_;
    std::unordered_map<int, int> lineSkips_;  // by pixel size (asking the face sets its size)
    std::unordered_map<std::string, TextTexture> textures_;
    std::unordered_map<uint64_t, TextTexture> numbers_;  // gain numbers, by value, size and colour
    int64_t frame_ = 0;
    size_t renders_ = 0;
};

}  // namespace platform::sdl
