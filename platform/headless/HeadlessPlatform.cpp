/*
 * Stands in for the real platform by computing plain, repeatable results and recording what it is
 * asked to do. Textures and clips get ids that index vectors whose entry 0 is a placeholder, so 0
 * never names a loaded one. A clip must be loaded before Play, which copies its length into a new
 * voice. SetVoice and Stop look that voice up and log to sounds, while AdvanceAudio moves time on
 * and drops finished voices. No clock runs here, so a voice ages only when AdvanceAudio is called.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Utf8.h"

namespace platform::headless {

namespace {

// Width and height from a PNG's IHDR chunk; {0, 0} when the file is not a PNG.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    // The 24 bytes cover the 8-byte signature, the chunk length and type, then width at 16 and
    // height at 20. A shorter file fails the read.
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return {0, 0};
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header.begin())) return {0, 0};
    auto be32 = [&](size_t at) {
        // PNG numbers are big-endian: bytes 00 00 01 40 give 256 + 64 = 320. A set top bit gives a
        // negative size, which LoadTexture refuses.
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
    };
    return {be32(16), be32(20)};
}

// Length of an Ogg Vorbis stream in seconds: the last page's granule position (samples) over the
// identification header's sample rate; 0 when the file is not one.
float OggVorbisLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto byte = [&](size_t at) { return static_cast<uint64_t>(static_cast<unsigned char>(bytes[at])); };
    auto le = [&](size_t at, int count) {
        uint64_t value = 0;
        // Goes from the highest byte down, since Ogg stores the lowest first: 44 AC 00 00 gives
        // 0xAC44 = 44100.
        for (int i = count - 1; i >= 0; --i) value = (value << 8) | byte(at + static_cast<size_t>(i));
        return value;
    };
    // The first page holds the identification header: "\x01vorbis", version, channels, rate.
    const size_t id = bytes.find("\x01vorbis");
    const size_t lastPage = bytes.rfind("OggS");
    // The file must begin with a page, and the bounds keep both reads inside the buffer: the rate
    // ends at id + 16 and the granule position at lastPage + 14.
    if (bytes.rfind("OggS", 0) != 0 || id == std::string::npos || id + 16 > bytes.size() ||
        lastPage == std::string::npos || lastPage + 14 > bytes.size())
        return 0;
    const uint64_t rate = le(id + 12, 4);
    const uint64_t samples = le(lastPage + 6, 8);
    // 88200 samples at a rate of 44100 give 2 s. A zero rate gives 0, which ClipLength turns into
    // 1 s.
    return rate ? static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate)) : 0;
}

// Length of a WAV's data or an Ogg Vorbis stream in seconds, or 1 s for anything else.
float ClipLength(const std::filesystem::path& file) {
    if (file.extension() == ".ogg") {
        const float length = OggVorbisLength(file);
        return length > 0 ? length : 1.0f;
    }
    if (file.extension() != ".wav") return 1.0f;
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 44> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return 1.0f;
    auto le32 = [&](size_t at) {
        return static_cast<uint32_t>(header[at] | (header[at + 1] << 8) | (header[at + 2] << 16) | (header[at + 3] << 24));
    };
    uint32_t byteRate = le32(28);
    // Data size at 40 over bytes per second at 28: 176400 / 88200 = 2 s.
    return byteRate ? static_cast<float>(le32(40)) / static_cast<float>(byteRate) : 1.0f;
}

}  // namespace

float HeadlessPlatform::MeasureWidth(std::string_view utf8, float fontSize) {
    float width = 0;
    // Counts code points, not bytes: at size 20, "aé" is 10 + 20 = 30, though it takes three
    // bytes.
    for (char32_t c : engine::DecodeUtf8(utf8)) width += c < 0x80 ? fontSize / 2 : fontSize;
    return width;
}

engine::TextureInfo HeadlessPlatform::LoadTexture(const std::filesystem::path& file) {
    auto [w, h] = PngSize(file);
    if (w <= 0 || h <= 0) return {0, 0, 0, "not a PNG picture"};
    // Pushed on each successful load, even of the same file, so TextureLoads can count repeats. A
    // refused picture adds no name and uses up no id.
    textureNames_.push_back(file.stem().string());
    return {static_cast<engine::TextureId>(textureNames_.size() - 1), w, h, {}};
}

const std::string& HeadlessPlatform::TextureName(engine::TextureId id) const {
    // An unknown id falls back to the empty name in entry 0, so the returned reference is valid
    // for any id.
    return id < textureNames_.size() ? textureNames_[id] : textureNames_[0];
}

int HeadlessPlatform::TextureLoads(const std::string& name) const {
    return static_cast<int>(std::count(textureNames_.begin(), textureNames_.end(), name));
}

engine::ClipInfo HeadlessPlatform::LoadClip(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    clipLengths_.push_back(ClipLength(file));
    return {static_cast<engine::ClipId>(clipLengths_.size() - 1), clipLengths_.back(), {}};
}

engine::VoiceId HeadlessPlatform::Play(engine::ClipId clip, const engine::VoiceParams& params) {
    // Voice 0 means nothing started. No event is recorded then, and no voice number is used.
    if (clip == 0 || clip >= clipLengths_.size()) return 0;
    engine::VoiceId voice = nextVoice_++;
    voices_[voice] = {params, clipLengths_[clip], 0};
    sounds.push_back({SoundEvent::Kind::Start, voice, params.clipName, params.sourceName, params.volume, params.loop, params.muted});
    return voice;
}

void HeadlessPlatform::SetVoice(engine::VoiceId voice, float volume, bool muted) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    auto& p = it->second.params;
    // Setting the same values again records nothing, so sounds holds real changes only.
    if (p.volume == volume && p.muted == muted) return;
    p.volume = volume;
    p.muted = muted;
    sounds.push_back({SoundEvent::Kind::Change, voice, p.clipName, p.sourceName, volume, p.loop, muted});
}

void HeadlessPlatform::Stop(engine::VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    auto& p = it->second.params;
    // Recorded before the erase, because p refers into the entry that the erase destroys.
    sounds.push_back({SoundEvent::Kind::Stop, voice, p.clipName, p.sourceName, p.volume, p.loop, p.muted});
    voices_.erase(it);
}

bool HeadlessPlatform::IsPlaying(engine::VoiceId voice) { return voices_.contains(voice); }

void HeadlessPlatform::AdvanceAudio(float seconds) {
    if (audioPaused) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        it->second.elapsed += seconds;
        // A 1 s clip advanced by 0.5 s twice ends on the second call. This ending adds no Stop
        // event; only Stop does.
        if (!it->second.params.loop && it->second.elapsed >= it->second.length)
            it = voices_.erase(it);
        else
            ++it;
    }
}

}  // namespace platform::headless
