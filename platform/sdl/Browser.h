// Opening an address in the system's browser through SDL_OpenURL (never through a shell).
#pragma once

#include "engine/Log.h"
#include "engine/Platform.h"

namespace platform::sdl {

class Browser final : public engine::IBrowser {
public:
    explicit Browser(engine::Log& log) : log_(log) {}
    void OpenURL(const std::string& url) override;

private:
    engine::Log& log_;
};

}  // namespace platform::sdl
