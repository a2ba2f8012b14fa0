// The system's browser and clipboard: addresses open through SDL_OpenURL (never through a shell);
// a desktop has no share sheet, so sharing copies the text and the address to the clipboard.
#pragma once

#include <utility>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace platform::sdl {

class Browser final : public engine::IBrowser {
public:
    explicit Browser(engine::Log& log) : log_(log) {}
    void OpenURL(const std::string& url) override;
    void Share(const std::string& text, const std::string& address) override;
    std::optional<engine::ShareOutcome> TakeShareOutcome() override { return std::exchange(outcome_, std::nullopt); }

private:
    engine::Log& log_;
    std::optional<engine::ShareOutcome> outcome_;
};

}  // namespace platform::sdl
