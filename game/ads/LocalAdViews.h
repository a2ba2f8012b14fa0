// What the local ad network draws, below its own canvas: a bottom (or top) banner and a
// full-screen ad overlay with a title, a countdown line, a pressable ad body and a close button.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Runtime.h"
#include "game/ads/AdSdk.h"

namespace engine {
class Text;
}

namespace game {

struct LocalAdViews {
    engine::GameObject* banner = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* close = nullptr;
    engine::Text* title = nullptr;
    engine::Text* countdown = nullptr;

    // Builds the views (hidden) below `canvas`; the buttons call the given actions.
    static LocalAdViews Build(engine::Runtime& runtime, engine::GameObject& canvas, engine::Action onBodyPressed,
                              engine::Action onClosePressed);

    // Asks for the overlay's pictures to be decoded ahead, at the sizes they are drawn at (an ad
    // is ready to show).
    void DecodeAhead();
    void ShowAd(const std::string& heading, const std::string& line);
    void HideAd();
    void ShowBanner(bool shown, BannerSize size, BannerPosition position);
};

}  // namespace game
