/*
 * Checks the picture lists against the pictures in the pack and against the limits compiled into
 * the game. CheckStoryPictureList returns the titles by position, which CheckPicturesShown then
 * compares with the set of shown pictures, so both report the same entry numbers. The animation
 * list is matched by position to the game's animation names. Most faults only add a problem and
 * the check goes on, so one run can report several.
 */
#include "tools/content_check/PictureListCheck.h"

#include <array>
#include <map>

#include "game/album/PicturePage.h"
#include "game/pet/AnimationNames.h"
#include "tools/content_check/FieldCheck.h"
#include "tools/content_check/JsonFile.h"

namespace content_check {

namespace {

// Pages x tiles of the album's story book.
constexpr std::size_t kAlbumStoryPictures = game::PicturePage::kStoryPages * game::PicturePage::kTilesPerPage;

}  // namespace
namespace {

constexpr std::array<FieldSpec, 2> kPictureTitleShape{{
    {"title", FieldType::String},
    {"info", FieldType::String},
}};

std::string EntryName(std::size_t index) { return "entry " + std::to_string(index); }

}  // namespace

std::optional<std::vector<std::string>> CheckStoryPictureList(const ResourceRoot& root,
                                                              const std::string& file,
                                                              Problems& problems) {
    const auto list = ReadJsonArray(root, file, problems);
    if (!list) return std::nullopt;
    // Too long a list is reported but still read to its end, so later entries get their own checks
    // too.
    if (list->size() > kAlbumStoryPictures) {
        problems.push_back({file, "", "holds " + std::to_string(list->size()) +
                                          " pictures; the album shows at most " +
                                          std::to_string(kAlbumStoryPictures)});
    }
    std::vector<std::string> titles;
    // Maps each title to the last entry that holds it; later entries overwrite earlier ones.
    std::map<std::string, std::size_t> lastIndex;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& record = (*list)[i];
        std::string title;
        if (CheckFields(record, kPictureTitleShape, false, file, EntryName(i), problems)) {
            title = record["title"].get<std::string>();
            if (!root.Exists("Image/Picture/" + title, ResourceKind::Picture)) {
                problems.push_back(
                    {file, EntryName(i), "no picture Image/Picture/" + title + ".png"});
            }
            lastIndex[title] = i;
        }
        // Pushed even when the record is malformed, as an empty title, so that titles[i] keeps
        // matching entry i of the file.
        titles.push_back(title);
    }
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const auto last = lastIndex.find(titles[i]);
        // Each copy but the last is reported. With titles a, b, a the map holds a=2 and b=1, so
        // entry 0 is reported as repeating at entry 2, while entries 1 and 2 pass.
        if (last != lastIndex.end() && last->second != i) {
            problems.push_back({file, EntryName(i),
                                "title \"" + titles[i] + "\" repeats at " + EntryName(last->second) +
                                    ", so this entry is never unlocked"});
        }
    }
    return titles;
}

void CheckPicturesShown(const std::string& file, const std::vector<std::string>& titles,
                        const std::set<std::string>& shown, Problems& problems) {
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // An empty title stands for a record that already failed its check, so it is not reported
        // a second time here.
        if (!titles[i].empty() && !shown.contains(titles[i])) {
            problems.push_back(
                {file, EntryName(i), "picture \"" + titles[i] + "\" is shown by no story line"});
        }
    }
}

void CheckAnimationList(const ResourceRoot& root, const std::string& file, Problems& problems) {
    if (const auto list = ReadJsonArray(root, file, problems)) {
        if (list->size() < game::kAnimationNames.size()) {
            problems.push_back({file, "", "needs " + std::to_string(game::kAnimationNames.size()) +
                                              " entries, has " + std::to_string(list->size())});
        }
        // Both bounds matter: a short list must not be read past its end, and entries beyond the
        // known animations have no name to be matched with.
        for (std::size_t i = 0; i < list->size() && i < game::kAnimationNames.size(); ++i) {
            const auto& record = (*list)[i];
            const std::string entry = EntryName(i) + " (" + std::string(game::kAnimationNames[i]) + ")";
            // The title is read only after the field check passes, since get throws on a value
            // that is not a string.
            if (CheckFields(record, kPictureTitleShape, false, file, entry, problems) &&
                record["title"].get<std::string>().empty()) {
                problems.push_back({file, entry, "empty title"});
            }
        }
    }
    // Runs outside the list's branch, so thumbnails are checked even when the list itself cannot
    // be read.
    for (std::string_view name : game::kAnimationNames) {
        const std::string thumbnail = "Image/Anim/" + std::string(name);
        if (!root.Exists(thumbnail, ResourceKind::Picture)) {
            problems.push_back({file, std::string(name), "no thumbnail " + thumbnail + ".png"});
        }
    }
}

}  // namespace content_check
