// The validator decodes pictures and sounds with the desktop backend's decoders.
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TempDirectory.h"
#include "tools/content_check/MediaDecodeCheck.h"

namespace content_check {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

const fs::path kShipped = fs::path(BUNNYTAP_SOURCE_DIR) / "content";

// Returns the problems as formatted lines, in the order the check reported them.
std::vector<std::string> DecodeProblems(const fs::path& dir) {
    std::string note;
    const auto decoder = OpenMediaDecoder(note);
    // EXPECT, because ASSERT can't be used in a function that returns a value. Without a decoder
    // the list comes back empty, but the failure is already recorded, so IsEmpty can't hide it.
    EXPECT_TRUE(decoder) << note;
    Problems problems;
    if (decoder) CheckMediaDecodes(dir, *decoder, problems);
    std::vector<std::string> lines;
    for (const auto& problem : problems) lines.push_back(FormatProblem(problem));
    return lines;
}

TEST(MediaDecodeTest, TruncatedPictureAndGarbageSoundAreNamedAndGoodFilesPass) {
    testing_support::TempDirectory pack;
    fs::create_directories(pack / "Image/UI");
    fs::create_directories(pack / "Audio/SE");
    const fs::path picture = kShipped / "Image/UI/flash.png";
    fs::copy_file(picture, pack / "Image/UI/whole.png");
    fs::copy_file(kShipped / "Audio/SE/se_next.ogg", pack / "Audio/SE/whole.ogg");
    fs::copy_file(picture, pack / "Image/UI/cut.png");
    // Half the file keeps its beginning intact, so the damage shows only when the picture data is
    // decoded.
    fs::resize_file(pack / "Image/UI/cut.png", fs::file_size(picture) / 2);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // check runs.
    std::ofstream(pack / "Audio/SE/noise.ogg") << "RIFF but not a sound at all";
    std::ofstream(pack / "Image/UI/notes.txt") << "not media";

    // ElementsAre fixes both count and order, so the two whole files and notes.txt must go
    // unreported. The decoder's own wording after the prefix is left open.
    EXPECT_THAT(DecodeProblems(pack.path()), ElementsAre(StartsWith("Audio/SE/noise.ogg: does not decode: "),
                                                         StartsWith("Image/UI/cut.png: does not decode: ")));
}

TEST(MediaDecodeTest, ShippedPackDecodes) { EXPECT_THAT(DecodeProblems(kShipped), IsEmpty()); }

}  // namespace
}  // namespace content_check
