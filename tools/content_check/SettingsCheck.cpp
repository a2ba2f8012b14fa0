#include "tools/content_check/SettingsCheck.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "tools/content_check/FieldCheck.h"
#include "tools/content_check/JsonFile.h"

namespace content_check {
namespace {

using nlohmann::json;

// Episodes per chapter; each chapter's XP total must split evenly over them.
constexpr std::array<std::int64_t, 5> kChapterEpisodes{6, 6, 5, 6, 1};
constexpr std::size_t kTurboLevels = 6;

// Checks that `section.key` is an array of at least `minimum` positive 32-bit integers.
bool CheckPositiveTable(const json& section, const std::string& key, std::size_t minimum,
                        Problems& problems) {
    const std::string entry = "LocalDataManager." + key;
    const auto found = section.find(key);
    if (found == section.end() || !found->is_array()) {
        problems.push_back({kSettingsFile, entry, "must be an array of integers"});
        return false;
    }
    bool valid = true;
    if (found->size() < minimum) {
        problems.push_back({kSettingsFile, entry,
                            "needs at least " + std::to_string(minimum) + " values, has " +
                                std::to_string(found->size())});
        valid = false;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        const json& value = (*found)[i];
        if (!IsInt32(value) || value.get<std::int64_t>() <= 0) {
            problems.push_back(
                {kSettingsFile, entry + "[" + std::to_string(i) + "]", "must be a positive integer"});
            valid = false;
        }
    }
    return valid;
}

void CheckRecordManager(const json& settings, Problems& problems) {
    const auto section = settings.find("LocalDataManager");
    if (section == settings.end() || !section->is_object()) {
        problems.push_back({kSettingsFile, "LocalDataManager", "missing section"});
        return;
    }
    CheckPositiveTable(*section, "Level_Arr", kTurboLevels, problems);
    if (CheckPositiveTable(*section, "XP_Arr", kChapterEpisodes.size(), problems)) {
        const json& totals = (*section)["XP_Arr"];
        for (std::size_t i = 0; i < kChapterEpisodes.size(); ++i) {
            const auto total = totals[i].get<std::int64_t>();
            if (total % kChapterEpisodes[i] != 0) {
                problems.push_back({kSettingsFile, "LocalDataManager.XP_Arr[" + std::to_string(i) + "]",
                                    std::to_string(total) + " is not a multiple of the chapter's " +
                                        std::to_string(kChapterEpisodes[i]) + " episodes"});
            }
        }
    }
    const auto isTest = section->find("IsTest");
    if (isTest != section->end() && !isTest->is_boolean()) {
        problems.push_back({kSettingsFile, "LocalDataManager.IsTest", "must be true or false"});
    }
}

// Reads StoryManager.`key` into `name` when it is a safe resource name.
void ReadName(const json& section, const std::string& key, std::string& name, Problems& problems) {
    const auto found = section.find(key);
    if (found == section.end()) return;
    if (!found->is_string() || !IsSafeName(found->get<std::string>())) {
        problems.push_back({kSettingsFile, "StoryManager." + key,
                            "must be a resource name inside the content root"});
        return;
    }
    name = found->get<std::string>();
}

ContentLayout CheckStoryManager(const ResourceRoot& root, const json& settings, Problems& problems) {
    ContentLayout layout;
    const auto section = settings.find("StoryManager");
    if (section == settings.end() || !section->is_object()) {
        problems.push_back({kSettingsFile, "StoryManager", "missing section"});
        return layout;
    }
    if (!section->contains("StoryFolder")) {
        problems.push_back({kSettingsFile, "StoryManager.StoryFolder", "missing"});
    }
    ReadName(*section, "StoryFolder", layout.storyFolder, problems);
    ReadName(*section, "PictureList", layout.pictureList, problems);
    ReadName(*section, "AnimationList", layout.animationList, problems);
    ReadName(*section, "DiaryFile", layout.diaryFile, problems);
    if (!root.IsFolder(StoryFolderPath(layout))) {
        problems.push_back({kSettingsFile, "StoryManager.StoryFolder",
                            "folder " + StoryFolderPath(layout) + " not found"});
    }
    return layout;
}

}  // namespace

std::string StoryFolderPath(const ContentLayout& layout) {
    return "TextAsset/Story/" + layout.storyFolder;
}

ContentLayout CheckSettings(const ResourceRoot& root, Problems& problems) {
    const auto settings = ReadJsonFile(root, kSettingsFile, problems);
    if (!settings) return {};
    if (!settings->is_object()) {
        problems.push_back({kSettingsFile, "", "must hold a JSON object"});
        return {};
    }
    CheckRecordManager(*settings, problems);
    return CheckStoryManager(root, *settings, problems);
}

}  // namespace content_check
