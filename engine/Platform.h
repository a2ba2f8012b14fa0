// The contract between the engine and a backend. A backend implements these services; the
// engine reaches them only through the runtime, never through globals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Prefs.h"

namespace engine {

using TextureId = uint32_t;  // 0 = no texture
using ClipId = uint32_t;     // 0 = no clip
using VoiceId = uint32_t;    // 0 = no voice

struct TextureInfo {
    TextureId id = 0;
    int width = 0;
    int height = 0;
    std::string error;  // why id is 0, as the decoder says it
};

// Memory for decoded pictures unless the settings say otherwise: eight full-canvas pictures.
inline constexpr int kDefaultPictureBudgetMegabytes = 32;

class ITextureLoader {
public:
    virtual ~ITextureLoader() = default;
    // Makes a picture file known by id, with its size; id 0 when it cannot be read. A backend
    // may decode it later, when it is first drawn.
    virtual TextureInfo LoadTexture(const std::filesystem::path& file) = 0;
    // How much memory decoded pictures may keep; a backend without a cache ignores it.
    virtual void SetMemoryBudget(size_t bytes) { (void)bytes; }
    // A hint that the picture will be drawn soon, `drawnSize` canvas units large (zero: at its
    // own size): a backend may decode it now, off the main thread, and scale it to that size.
    // Drawing it never depends on the hint.
    virtual void DecodeAhead(TextureId id, Vec2 drawnSize) {
        (void)id;
        (void)drawnSize;
    }
};

// Font metrics for laying text out; every backend measures the same way it draws.
class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    virtual float MeasureWidth(std::string_view utf8, float fontSize) = 0;
    virtual float LineHeight(float fontSize) = 0;
};

struct ClipInfo {
    ClipId id = 0;
    float lengthSeconds = 0;
    std::string error;  // why id is 0, as the decoder says it
};

// What a voice sounds like; the engine sends the effective volume (the source's volume times the
// one-shot's scale, which may exceed 1) and the source's mute flag separately, so backends and
// tests can tell them apart.
struct VoiceParams {
    std::string clipName;
    std::string sourceName;
    float volume = 1;
    bool loop = false;
    bool muted = false;
};

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual ClipInfo LoadClip(const std::filesystem::path& file) = 0;
    virtual VoiceId Play(ClipId clip, const VoiceParams& params) = 0;
    virtual void SetVoice(VoiceId voice, float volume, bool muted) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) = 0;
    // Holds every voice where it is (and any voice started meanwhile) until unpaused; a paused
    // voice still counts as playing.
    virtual void SetPaused(bool paused) = 0;
};

// How an offer to share ended.
enum class ShareOutcome {
    Shared,     // the system's share sheet took it
    Copied,     // there is no share sheet: the text and the address went to the clipboard
    Cancelled,  // the player closed the share sheet
    Failed,     // neither a share sheet nor the clipboard took it
};

// What a share puts on the clipboard: the text, and the address on a line of its own.
inline std::string ClipboardShare(const std::string& text, const std::string& address) {
    return address.empty() ? text : text + "\n" + address;
}

class IBrowser {
public:
    virtual ~IBrowser() = default;
    virtual void OpenURL(const std::string& url) = 0;
    // A short buzz of the device (a phone's browser); nothing where there is none.
    virtual void Vibrate(int milliseconds) { (void)milliseconds; }
    // The address the game itself is played at (a page's), or empty where it has none.
    virtual std::string OwnAddress() { return {}; }
    // Offers a text and an address (may be empty) to the system's share sheet, or copies both to
    // the clipboard where there is none. The outcome may come frames later, through
    // TakeShareOutcome, once per offer.
    virtual void Share(const std::string& text, const std::string& address) = 0;
    virtual std::optional<ShareOutcome> TakeShareOutcome() = 0;
};

// Text entry: the backend shows the on-screen keyboard / IME only while a field has focus.
class ITextInput {
public:
    virtual ~ITextInput() = default;
    virtual void SetTextInputActive(bool active, Rect canvasRect) = 0;
    // The focused field's text, when it takes the focus and after each change: a backend whose
    // keyboard edits text in place (a phone's, with deletion and autocorrect) keeps a copy.
    virtual void SetTextInputText(const std::string& text) { (void)text; }
};

struct PlatformServices {
    IPrefs& prefs;
    ITextMetrics& text;
    ITextureLoader& textures;
    IAudioDevice& audio;
    IBrowser& browser;
    ITextInput& textInput;
};

}  // namespace engine
