// Deterministic services for tests and tools: fixed-advance text metrics, picture sizes read from
// PNG headers, and records of every sound, opened address, share and text-input switch.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Platform.h"

namespace platform::headless {

struct SoundEvent {
    enum class Kind { Start, Stop, Change } kind;
    engine::VoiceId voice;
    std::string clip;
    std::string source;
    float volume;
    bool loop;
    bool muted;
};

class HeadlessPlatform : public engine::ITextMetrics,
                         public engine::ITextureLoader,
                         public engine::IAudioDevice,
                         public engine::IBrowser,
                         public engine::ITextInput {
public:
    // Text: ASCII advances half the font size, everything else a full font size.
    float MeasureWidth(std::string_view utf8, float fontSize) override;
    float LineHeight(float fontSize) override { return fontSize * 1.25f; }

    engine::TextureInfo LoadTexture(const std::filesystem::path& file) override;
    const std::string& TextureName(engine::TextureId id) const;
    // How many times a picture of that file name (without extension) was loaded.
    int TextureLoads(const std::string& name) const;
    // Pictures asked to be decoded ahead are recorded by name, in order.
    void DecodeAhead(engine::TextureId id, engine::Vec2 drawnSize) override {
        decodedAhead.push_back(TextureName(id));
        decodedAheadSizes.push_back(drawnSize);
    }
    std::vector<std::string> decodedAhead;
    std::vector<engine::Vec2> decodedAheadSizes;  // the size each was asked for at

    engine::ClipInfo LoadClip(const std::filesystem::path& file) override;
    engine::VoiceId Play(engine::ClipId clip, const engine::VoiceParams& params) override;
    void SetVoice(engine::VoiceId voice, float volume, bool muted) override;
    void Stop(engine::VoiceId voice) override;
    bool IsPlaying(engine::VoiceId voice) override;
    void SetPaused(bool paused) override { audioPaused = paused; }
    // Advances every playing voice, unless paused; non-looping ones end after their clip's length.
    void AdvanceAudio(float seconds);

    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    std::string OwnAddress() override { return ownAddress; }
    // Every offer is recorded; it ends as shareOutcome says, at once, or never while that is empty.
    void Share(const std::string& text, const std::string& address) override {
        shares.push_back({text, address});
        pendingShare_ = shareOutcome;
    }
    std::optional<engine::ShareOutcome> TakeShareOutcome() override { return std::exchange(pendingShare_, std::nullopt); }
    void SetTextInputActive(bool active, engine::Rect) override { textInputActive = active; }

    std::vector<SoundEvent> sounds;
    std::vector<std::string> openedUrls;
    std::vector<int> vibrations;  // in milliseconds
    struct Offer {
        std::string text;
        std::string address;
    };
    std::vector<Offer> shares;
    std::optional<engine::ShareOutcome> shareOutcome = engine::ShareOutcome::Copied;
    std::string ownAddress;
    bool textInputActive = false;
    bool audioPaused = false;

    struct Voice {
        engine::VoiceParams params;
        float length;
        float elapsed;
    };
    const std::map<engine::VoiceId, Voice>& voices() const { return voices_; }

private:
    std::vector<std::string> textureNames_{""};
    std::vector<float> clipLengths_{0};
    std::map<engine::VoiceId, Voice> voices_;
    engine::VoiceId nextVoice_ = 1;
    std::optional<engine::ShareOutcome> pendingShare_;
};

}  // namespace platform::headless
