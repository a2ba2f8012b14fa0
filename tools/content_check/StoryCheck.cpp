/*
 * Walks the story files of one folder and reports script lines whose fields or named resources
 * would not work. CheckStories lists the files, compares their number and names with the game's
 * rules, then parses them one at a time and hands the array elements to a LineChecker. The checker
 * tests the line's shape first and only then looks up its music, sound and background. Problems go
 * to the caller's list, while the backgrounds met on the way collect in a set that CheckStories
 * returns.
 */
#include "tools/content_check/StoryCheck.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/ResourcePaths.h"
#include "game/story/StoryFolder.h"
#include "game/story/StoryManager.h"
#include "tools/content_check/PngSize.h"
#include "game/story/StoryLineFormat.h"
#include "tools/content_check/FieldCheck.h"
#include "tools/content_check/JsonFile.h"

namespace content_check {
namespace {

// The game's line format as field checks.
constexpr auto kLineShape = [] {
    // Built at compile time from the game's own member table, so a member added there is checked
    // here as well. A member marked as text must be a string, the others a 32-bit integer.
    std::array<FieldSpec, game::kStoryMembers.size()> shape{};
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const game::StoryMember& member = game::kStoryMembers[i];
        shape[i] = {member.name, member.text ? FieldType::String : FieldType::Int32};
    }
    return shape;
}();

// The tracks a music field starts, as the story player reads it.
std::vector<std::string> TracksOf(const std::string& music) {
    // A request of any other kind names no track, so the caller's loop has nothing to look up.
    const game::MusicRequest request = game::ReadMusicField(music);
    switch (request.kind) {
    case game::MusicRequest::Kind::Main: return {request.main};
    case game::MusicRequest::Kind::MainAndSecond: return {request.main, request.second};
    default: return {};
    }
}

// Holds references only: the root, the titles, the set and the problem list must outlive the
// checker.
class LineChecker {
public:
    LineChecker(const ResourceRoot& root, const std::optional<std::vector<std::string>>& titles,
                std::set<std::string>& shown, Problems& problems)
        : root_(root), titles_(titles), shown_(shown), problems_(problems) {}

    void Check(const nlohmann::json& line, const std::string& file, const std::string& entry) {
        // Must come first: the lookups below use operator[] on a const json and
        // get<std::string>(), which need the key to be present and its value to be a string.
        if (!CheckFields(line, kLineShape, true, file, entry, problems_)) return;
        for (const std::string& track : TracksOf(line["BGM"].get<std::string>())) {
            RequireResource("Audio/BGM/", track, ResourceKind::Audio, "music track", file, entry);
        }
        const auto sound = line["SE"].get<std::string>();
        // The no-change value names no file, so looking it up would report a missing sound.
        if (sound != game::kStoryNoChange) {
            RequireResource("Audio/SE/", sound, ResourceKind::Audio, "sound", file, entry);
        }
        const auto background = line["background"].get<std::string>();
        if (background != game::kStoryNoChange) CheckBackground(background, file, entry);
    }

private:
    void CheckBackground(const std::string& background, const std::string& file,
                         const std::string& entry) {
        // Recorded before the checks, so a background whose picture is missing is still in the
        // returned set; repeats collapse into one entry.
        shown_.insert(background);
        RequireResource("Image/Picture/", background, ResourceKind::Picture, "background", file,
                        entry);
        const std::string picture = root_.Find("Image/Picture/" + background, ResourceKind::Picture);
        // Without a picture or a readable size there is nothing to compare, and the size test is
        // passed over. A side of exactly kMaxPictureSide is accepted; one pixel more on either
        // side is reported.
        if (const auto size = picture.empty() ? std::nullopt : ReadPngSize(root_.Dir() / picture);
            size && (size->width > engine::kMaxPictureSide || size->height > engine::kMaxPictureSide)) {
            problems_.push_back({file, entry, "background \"" + background + "\" is " + std::to_string(size->width) +
                                                  "x" + std::to_string(size->height) + "; the game refuses pictures over " +
                                                  std::to_string(engine::kMaxPictureSide) + " pixels a side"});
        }
        // No list at all skips this test, whereas a list that is present but empty makes every
        // background a problem.
        if (titles_ && std::find(titles_->begin(), titles_->end(), background) == titles_->end()) {
            problems_.push_back(
                {file, entry, "background \"" + background + "\" is not in the story picture list"});
        }
    }

    void RequireResource(const std::string& folder, const std::string& name, ResourceKind kind,
                         const std::string& what, const std::string& file, const std::string& entry) {
        // The branches exclude one another, so a name yields at most one problem. Exists is asked
        // only about names that passed the root test before it.
        if (name.empty()) {
            problems_.push_back({file, entry, "empty " + what + " name"});
        } else if (!IsSafeName(name) || root_.LeavesRoot(folder + name, kind)) {
            problems_.push_back({file, entry, what + " \"" + name + "\" leaves the content root"});
        } else if (!root_.Exists(folder + name, kind)) {
            problems_.push_back({file, entry, what + " \"" + name + "\" not found under " + folder});
        }
    }

    const ResourceRoot& root_;
    const std::optional<std::vector<std::string>>& titles_;
    std::set<std::string>& shown_;
    Problems& problems_;
};

}  // namespace

std::set<std::string> CheckStories(const ResourceRoot& root, const std::string& folder,
                                   const std::optional<std::vector<std::string>>& pictureTitles,
                                   Problems& problems) {
    std::set<std::string> shown;
    LineChecker checker(root, pictureTitles, shown, problems);
    const std::vector<std::string> files = root.ListText(folder);
    // A wrong count does not stop the run; the files that are there are still checked.
    if (files.size() != game::StoryManager::kEpisodeCount) {
        problems.push_back({folder, "", "holds " + std::to_string(files.size()) +
                                            " story files; the catalogue needs " +
                                            std::to_string(game::StoryManager::kEpisodeCount)});
    }
    // StoryFolderProblems works on bare file names, so the folder is stripped here and put back in
    // front when its problems are reported.
    std::vector<std::string> names;
    for (const std::string& file : files) names.push_back(std::filesystem::path(file).filename().string());
    for (const ResourceRoot::LeftOut& entry : root.TextLeftOut(folder))
        problems.push_back({entry.file, "", "not read as a story file: " + entry.why});
    for (const game::StoryFileProblem& problem : game::StoryFolderProblems(names))
        problems.push_back({folder + "/" + problem.file, "", problem.What()});
    for (std::size_t position = 0; position < files.size(); ++position) {
        const std::string& file = files[position];
        const auto lines = ReadJsonArray(root, file, problems);
        // ReadJsonArray was given the problem list, so a file without a usable array is skipped
        // and the next one is tried.
        if (!lines) continue;
        if (lines->empty()) problems.push_back({file, "", "holds no lines: the episode would end as soon as it starts"});
        for (std::size_t i = 0; i < lines->size(); ++i) {
            checker.Check((*lines)[i], file, "line " + std::to_string(i));
        }
    }
    return shown;
}

}  // namespace content_check
