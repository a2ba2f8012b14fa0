// The small services of the browser: pictures decoded by the browser (sizes from their headers,
// drawn once decoded, kept within the picture budget; a picture about to be drawn at other pixels
// than its own decoded ahead at those pixels), text measured with the page's font, addresses
// opened in a new tab, sharing through the share sheet or else the clipboard, and the hidden
// input that brings up the keyboard and IME over a focused field.
#pragma once

#include "engine/Platform.h"

namespace platform::web {

class BrowserServices final : public engine::ITextureLoader,
                              public engine::ITextMetrics,
                              public engine::IBrowser,
                              public engine::ITextInput {
public:
    engine::TextureInfo LoadTexture(const std::filesystem::path& file) override;
    void SetMemoryBudget(size_t bytes) override;
    void DecodeAhead(engine::TextureId id, engine::Vec2 drawnSize) override;
    float MeasureWidth(std::string_view utf8, float fontSize) override;
    float LineHeight(float fontSize) override;
    void OpenURL(const std::string& url) override;
    void Vibrate(int milliseconds) override;
    std::string OwnAddress() override;
    void Share(const std::string& text, const std::string& address) override;
    std::optional<engine::ShareOutcome> TakeShareOutcome() override;
    void SetTextInputActive(bool active, engine::Rect canvasRect) override;
    void SetTextInputText(const std::string& text) override;
};

}  // namespace platform::web
