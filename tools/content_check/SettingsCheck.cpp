/*
 * Checks the settings file and draws from it the layout, the names of the folder and files that
 * later checks need. The progress tables go through the game's own reader, whose problems are
 * copied over. The story section fills a ContentLayout that starts with its default values, and a
 * bad name leaves the default in place. The two parts are independent, so table problems do not
 * prevent a layout from being returned.
 */
#include "tools/content_check/SettingsCheck.h"

#include "game/progress/ProgressTables.h"
#include "game/story/StoryManager.h"
#include "tools/content_check/FieldCheck.h"
#include "tools/content_check/JsonFile.h"

namespace content_check {
namespace {

using nlohmann::json;

// The record manager's tables, read and checked exactly as the game reads them.
void CheckRecordManager(const json& settings, Problems& problems) {
    const auto read = game::ReadProgressTables(game::GameSettings::FromJson(settings, kSettingsFile));
    for (const game::TableProblem& problem : read.problems) {
        // Section and key are joined with a dot, giving entries such as
        // "LocalDataManager.XP_Arr[1]".
        problems.push_back(
            {kSettingsFile, std::string(game::kProgressTablesSection) + "." + problem.key, problem.what});
    }
}

// Reads StoryManager.`key` into `name` when it is a safe resource name.
void ReadName(const json& section, const std::string& key, std::string& name, Problems& problems) {
    const auto found = section.find(key);
    // An absent key is no problem here; the caller reports the one it requires.
    if (found == section.end()) return;
    // The type is tested first because get throws on a value that is not a string.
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
    // Only this key must be present; the other three may be left out and keep the layout's values.
    if (!section->contains("StoryFolder")) {
        problems.push_back({kSettingsFile, "StoryManager.StoryFolder", "missing"});
    }
    ReadName(*section, "StoryFolder", layout.storyFolder, problems);
    ReadName(*section, "PictureList", layout.pictureList, problems);
    ReadName(*section, "AnimationList", layout.animationList, problems);
    ReadName(*section, "DiaryFile", layout.diaryFile, problems);
    // Tests the folder actually in the layout, so after a missing or refused name it is the
    // default that is looked for.
    if (!root.IsFolder(StoryFolderPath(layout))) {
        problems.push_back({kSettingsFile, "StoryManager.StoryFolder",
                            "folder " + StoryFolderPath(layout) + " not found"});
    }
    return layout;
}

}  // namespace

std::string StoryFolderPath(const ContentLayout& layout) {
    // The two parts are joined with no separator added, so kStoryRoot has to end with one if it
    // needs it.
    return game::StoryManager::kStoryRoot + layout.storyFolder;
}

ContentLayout CheckSettings(const ResourceRoot& root, Problems& problems) {
    const auto settings = ReadJsonFile(root, kSettingsFile, problems);
    // The default layout is returned so the caller has a usable value; the problem is already
    // recorded.
    if (!settings) return {};
    if (!settings->is_object()) {
        problems.push_back({kSettingsFile, "", "must hold a JSON object"});
        return {};
    }
    CheckRecordManager(*settings, problems);
    return CheckStoryManager(root, *settings, problems);
}

}  // namespace content_check
