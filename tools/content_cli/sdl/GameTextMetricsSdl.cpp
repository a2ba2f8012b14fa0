/*
 * Measures text through a font cache over SDL_ttf, falling back to the headless platform's own
 * metrics when no Traditional Chinese face is found or the cache rejects it. Callers get a
 * non-null measurer either way, so a fallback shows only in its type or in the note.
 */
#include <SDL_ttf.h>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/TextCache.h"
#include "tools/content_check/GameTextMetrics.h"

namespace content_check {
namespace {

// The text cache measures without a renderer; SDL_ttf stays open as long as it does.
class SdlTextMetrics final : public engine::ITextMetrics {
public:
    SdlTextMetrics() { TTF_Init(); }
    ~SdlTextMetrics() override {
        // Members are destroyed after this body runs, so the cache must be dropped by hand here;
        // otherwise it would outlive TTF_Quit.
        cache_.reset();
        TTF_Quit();
    }
    SdlTextMetrics(const SdlTextMetrics&) = delete;
    SdlTextMetrics& operator=(const SdlTextMetrics&) = delete;

    bool Open(std::string& note) {
        std::string searched;
        const auto face = platform::sdl::FindTraditionalChineseFont(searched);
        if (!face) {
            note = "no Traditional Chinese font found (asked for " + searched + ")";
            return false;
        }
        return cache_->SetFace(*face, note);
    }

    float MeasureWidth(std::string_view utf8, float fontSize) override { return cache_->MeasureWidth(utf8, fontSize); }
    float LineHeight(float fontSize) override { return cache_->LineHeight(fontSize); }

private:
    std::unique_ptr<platform::sdl::TextCache> cache_ = std::make_unique<platform::sdl::TextCache>(nullptr);
};

}  // namespace

std::unique_ptr<engine::ITextMetrics> OpenGameTextMetrics(std::string& note) {
    auto metrics = std::make_unique<SdlTextMetrics>();
    if (metrics->Open(note)) return metrics;
    // The half-opened SdlTextMetrics is destroyed on return, which also shuts SDL_ttf down.
    return std::make_unique<platform::headless::HeadlessPlatform>();
}

}  // namespace content_check
