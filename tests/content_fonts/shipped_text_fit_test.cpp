// The shipped pack's texts (story, lists, diary, ending) measured with the game's own font, on a
// copy of its text files.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TempDirectory.h"
#include "tools/content_check/GameTextMetrics.h"
#include "tools/content_check/SettingsCheck.h"
#include "tools/content_check/TextFitCheck.h"

namespace content_check {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The layout that CheckTextFit needs comes from CheckSettings; problems found in the settings
// themselves are dropped here, so only misfits are returned.
Problems FitProblems(const fs::path& dir, engine::ITextMetrics& metrics) {
    const ResourceRoot root(dir);
    Problems ignored;
    const ContentLayout layout = CheckSettings(root, ignored);
    Problems problems;
    CheckTextFit(root, layout, metrics, problems);
    return problems;
}

TEST(ShippedTextFitTest, ShippedTextsFitAndAnOverlongLinePlantedInACopyIsReported) {
    std::string note;
    const auto metrics = OpenGameTextMetrics(note);
    // A note means that the game's font was not opened as wanted, and the exact character counts
    // below hold only for that font.
    ASSERT_EQ(note, "") << "the check must measure with the game's font";

    // The test overwrites a story file, so it works on a copy and leaves the shipped pack alone.
    const testing_support::TempDirectory copy;
    const fs::path shipped = fs::path(BUNNYTAP_SOURCE_DIR) / "content";
    for (const char* folder : {"TextAsset", "Timeline"})
        fs::copy(shipped / folder, copy / folder, fs::copy_options::recursive);
    fs::copy(shipped / "settings.json", copy / "settings.json");
    // The untouched copy must be without problems, so that whatever is reported later comes from
    // the planted text.
    EXPECT_THAT(FitProblems(copy.path(), *metrics), IsEmpty());

    const std::string story = "TextAsset/Story/Main/Story_05.json";
    nlohmann::json lines = nlohmann::json::parse(std::ifstream(copy / story));
    std::string overlong;
    // At 標準 the box holds 3 lines of 18 ideographs, 54 in all, so 60 are 6 too many and take 4
    // lines. At 特大 it holds 4 lines of 13, 52 in all, so 60 are 8 too many and take 5.
    for (int i = 0; i < 60; ++i) overlong += "好";
    // The index counts from zero, as does the line number in the reported problem.
    lines[3]["text"] = overlong;
    std::ofstream(copy / story) << lines.dump();

    // Reads the folder again on each call, so it sees whatever was last written to the story file.
    const auto found = [&] {
        std::vector<std::string> reported;
        for (const Problem& problem : FitProblems(copy.path(), *metrics)) reported.push_back(FormatProblem(problem));
        return reported;
    };
    EXPECT_THAT(found(), ElementsAre(story + ": line 3: text does not fit at 標準 (34 px): 6 characters too long "
                                             "(4 lines, the box holds 3)",
                                     story + ": line 3: text does not fit at 特大 (46 px): 8 characters too long "
                                             "(5 lines, the box holds 4)"));

    // Emoji are measured with the face the game draws them with, a quarter wider than an ideograph.
    std::string emoji;
    // At a quarter wider, 14 emoji fit a line at 標準 and 10 at 特大. The boxes then hold 42 and 40,
    // so 48 emoji are 6 and 8 too many, the same figures as for the 60 ideographs.
    for (int i = 0; i < 48; ++i) emoji += "😀";
    lines[3]["text"] = emoji;
    std::ofstream(copy / story) << lines.dump();
    EXPECT_THAT(found(), ElementsAre(story + ": line 3: text does not fit at 標準 (34 px): 6 characters too long "
                                             "(4 lines, the box holds 3)",
                                     story + ": line 3: text does not fit at 特大 (46 px): 8 characters too long "
                                             "(5 lines, the box holds 4)"));
}

}  // namespace
}  // namespace content_check
