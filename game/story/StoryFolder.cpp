/*
 * Compares the names in a story folder with the places the catalogue gives them. Each name is
 * reduced to the number that ends its stem, and that number is held against the name's position in
 * the list. A first pass reports files out of place and gathers the numbers present, and a second
 * reports the episodes whose number never turned up. Each problem carries a log item and its
 * arguments, from which the two methods at the end make the logged form and the text without the
 * path.
 */
#include "game/story/StoryFolder.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <set>

#include "game/LogItems.h"
#include "game/story/StoryManager.h"

namespace game {

namespace {

// The episode a name is for: the number that ends its stem ("Story_05.json": 5).
struct NamedEpisode {
    std::string prefix;  // the stem before the number
    // Kept beside the number because the leading zeros, lost in it, are needed to spell other
    // names alike.
    std::size_t digits = 0;
    int number = 0;
};

std::optional<NamedEpisode> EpisodeOfName(const std::string& name) {
    const std::string stem = std::filesystem::path(name).stem().string();
    std::size_t start = stem.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(stem[start - 1]))) --start;
    const std::size_t digits = stem.size() - start;
    // Four digits at most, which also keeps std::stoi from overflowing.
    if (digits == 0 || digits > 4) return std::nullopt;
    return NamedEpisode{stem.substr(0, start), digits, std::stoi(stem.substr(start))};
}

// The name of episode n's file, as the first numbered name of the folder spells names.
std::string FileNameFor(int episode, const std::vector<std::string>& names) {
    // Used when no name in the folder ends in a number.
    NamedEpisode pattern{"Story_", 2, 0};
    for (const std::string& name : names)
        if (const auto named = EpisodeOfName(name)) {
            pattern = *named;
            break;
        }
    std::string number = std::to_string(episode);
    // With two digits in the pattern, episode 5 becomes "05" and 12 stays as it is.
    if (number.size() < pattern.digits) number.insert(0, pattern.digits - number.size(), '0');
    return pattern.prefix + number + kStoryFileExtension;
}

}  // namespace

std::vector<StoryFileProblem> StoryFolderProblems(const std::vector<std::string>& names) {
    constexpr int kEpisodes = StoryManager::kEpisodeCount;
    std::vector<StoryFileProblem> problems;
    std::set<int> present;
    bool shifted = false;  // a file out of place already moves the ones after it
    for (std::size_t position = 0; position < names.size(); ++position) {
        const std::string& name = names[position];
        const std::string number = std::to_string(position);
        const bool isStoryFile = std::filesystem::path(name).extension() == kStoryFileExtension;
        const auto named = EpisodeOfName(name);
        // Recorded wherever the file stands, even past the last episode, so that a misplaced file
        // is not reported as missing too.
        if (isStoryFile && named) present.insert(named->number);
        // Tested first, so a file past the end gets this one report whatever its kind or name, and
        // gets it even after an earlier shift.
        if (position >= static_cast<std::size_t>(kEpisodes)) {
            problems.push_back({name, &log_items::kStoryFileBeyondCatalogue, {number, std::to_string(kEpisodes)}});
        } else if (!isStoryFile) {
            problems.push_back({name, &log_items::kStoryFileOfAnotherKind, {kStoryFileExtension, number}});
            shifted = true;
        } else if (!named) {
            problems.push_back({name, &log_items::kStoryFileNotNamedForAnEpisode,
                                {FileNameFor(static_cast<int>(position), names), number}});
            // Without Story_03.json, position 3 holds Story_04.json, and 4 > 3 reports it as
            // early. Story_05.json at position 4 is then passed over, being moved by the same gap,
            // and the last loop reports episode 3 as missing.
            shifted = true;
        } else if (named->number != static_cast<int>(position) && !shifted) {
            const bool early = named->number > static_cast<int>(position);
            problems.push_back({name, early ? &log_items::kStoryFilePlaysEarly : &log_items::kStoryFilePlaysLate,
                                {std::to_string(named->number), number}});
            shifted = true;
        }
    }
    // A folder without a single episode's file is missing all of them: its count says so.
    for (int episode = 0; episode < kEpisodes && !present.empty(); ++episode)
        if (!present.count(episode))
            problems.push_back({FileNameFor(episode, names), &log_items::kStoryFileMissing, {std::to_string(episode)}});
    return problems;
}

std::vector<std::string> StoryFileProblem::LogArguments(const std::string& folder) const {
    // The path goes first because it fills the first placeholder of the item's text.
    std::vector<std::string> all{folder + "/" + file};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}

std::string StoryFileProblem::What() const {
    constexpr std::string_view kPath = "{}: ";
    // The leading "{}: " is cut from the format, so the arguments, which lack the path, meet the
    // placeholders that remain.
    return engine::FormatLogItem({item->id, item->format.substr(kPath.size())}, arguments);
}

}  // namespace game
