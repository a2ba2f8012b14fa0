/*
 * Finds a line's member in the table by its exact name, and splits a music field into what each
 * channel should do.
 */
#include "game/story/StoryLineFormat.h"

#include <algorithm>

namespace game {

const StoryMember* FindStoryMember(std::string_view name) {
    auto found = std::find_if(kStoryMembers.begin(), kStoryMembers.end(),
                              [name](const StoryMember& member) { return member.name == name; });
    return found == kStoryMembers.end() ? nullptr : &*found;
}

MusicRequest ReadMusicField(const std::string& field) {
    if (field == kStoryNoChange) return {};
    if (field == kStoryClear) return {MusicRequest::Kind::Silence, {}, {}};
    const size_t comma = field.find(',');
    if (comma == std::string::npos) return {MusicRequest::Kind::Main, field, {}};
    const size_t secondEnd = field.find(',', comma + 1);
    // For "a,b,c" the commas are at 1 and 3, giving "a" and "b". Without a second comma the count
    // is huge, and substr stops at the end.
    return {MusicRequest::Kind::MainAndSecond, field.substr(0, comma),
            field.substr(comma + 1, secondEnd - (comma + 1))};
}

}  // namespace game
