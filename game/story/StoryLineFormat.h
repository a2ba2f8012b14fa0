// The story line's file format, written once for the story file reader, the story player and the
// content validator: the twelve members in file order with their types, and the music rule.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/story/StoryData.h"

namespace game {

// One member of a line: a string, or (for "action") a 32-bit integer.
struct StoryMember {
    std::string_view name;
    std::string StoryData::*text = nullptr;
    int32_t StoryData::*integer = nullptr;
};

inline constexpr std::array<StoryMember, 12> kStoryMembers{{
    {"Chapter", &StoryData::Chapter},
    {"BGM", &StoryData::BGM},
    {"SE", &StoryData::SE},
    {"picture", &StoryData::picture},
    {"background", &StoryData::background},
    {"action", nullptr, &StoryData::action},
    {"name", &StoryData::name},
    {"text", &StoryData::text},
    {"time", &StoryData::time},
    {"year", &StoryData::year},
    {"month", &StoryData::month},
    {"day", &StoryData::day},
}};

// The member of that name, or nullptr.
const StoryMember* FindStoryMember(std::string_view name);

// What a line's music field asks of the two channels: "n" keeps what plays, "-1" silences the
// main channel, one name plays it there, and "main,second" also plays the second name on the
// second channel (any further comma-separated names are ignored).
struct MusicRequest {
    enum class Kind { Keep, Silence, Main, MainAndSecond };
    Kind kind = Kind::Keep;
    std::string main;
    std::string second;
};
MusicRequest ReadMusicField(const std::string& field);

}  // namespace game
