// A small content pack in a temporary folder that passes every check, for tests to break.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TempDirectory.h"

namespace content_check::testing {

class ContentPackFixture {
public:
    ContentPackFixture();
    ContentPackFixture(const ContentPackFixture&) = delete;
    ContentPackFixture& operator=(const ContentPackFixture&) = delete;

    const std::filesystem::path& Dir() const { return folder_.path(); }

    void Write(const std::string& file, const std::string& text) const;
    void WriteJson(const std::string& file, const nlohmann::json& value) const;
    nlohmann::json ReadJson(const std::string& file) const;
    void Remove(const std::string& file) const;
    // A file that starts like a PNG of the given size.
    void WritePng(const std::string& file, unsigned width, unsigned height) const;

    // One story line with every field set as the game reads it.
    static nlohmann::json StoryLine();
    // One clip of the ending's timeline that passes every check.
    static nlohmann::json TimelineClip(double start);

private:
    testing_support::TempDirectory folder_;
};

}  // namespace content_check::testing
