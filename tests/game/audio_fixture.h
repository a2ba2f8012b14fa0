// A throwaway content folder for audio, dialog and ad tests: empty sound files are enough, as the
// headless backend gives every non-WAV clip a length of one second.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDirectory.h"

namespace audio_fixture {

class FixtureContent {
public:
    explicit FixtureContent(const std::vector<std::string>& files = {}) {
        for (const auto& file : files) Write(file);
    }

    const std::filesystem::path& root() const { return folder_.path(); }

    void Write(const std::string& relative, const std::string& bytes = "") const {
        auto file = folder_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // A WAV header alone, whose data size says the clip lasts `seconds`.
    void WriteWav(const std::string& relative, int seconds) const {
        std::string header(44, '\0');
        auto le32 = [&](size_t at, uint32_t value) {
            for (int i = 0; i < 4; ++i) header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        };
        le32(28, 1000);
        le32(40, static_cast<uint32_t>(seconds) * 1000);
        Write(relative, header);
    }

    // The start of a PNG: signature and size, which is all the headless backend reads.
    void WritePng(const std::string& relative, int width, int height) const {
        std::string bytes = "\x89PNG\r\n\x1a\n";
        bytes += std::string("\0\0\0\x0dIHDR", 8);
        for (int value : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
        Write(relative, bytes);
    }

private:
    testing_support::TempDirectory folder_;
};

// Sound effects every dialog test needs.
inline std::vector<std::string> DialogSounds() {
    return {"Audio/SE/se_button.ogg", "Audio/SE/se_close.ogg", "Audio/SE/water-drop1.ogg"};
}

}  // namespace audio_fixture
