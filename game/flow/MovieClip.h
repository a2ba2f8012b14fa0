// The ending's timeline as content defines it: the file's clips, each with its start and duration
// and the fields of its MovieTest behaviour (the caption with "^" line breaks, its timings and
// colour, the pictures by resource path and which one the clip shows).
#pragma once

#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/timeline/TimelineAsset.h"

namespace game {

// The ending's timeline under the content root.
inline constexpr const char* kEndTimelinePath = "Timeline/End";
// The one scene reference the ending exposes to its timeline.
inline constexpr const char* kFadeImgAnimReference = "FadeImg_Anim";

struct MovieClipFields {
    std::string FadeImg_Anim;
    std::string Info_str;
    float str_timer = 0;
    float str_speed = 0.25f;
    float str_Delay = 0;
    std::vector<float> str_color{1, 1, 1, 1};
    std::vector<std::string> Img_Arr;
    int Index = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MovieClipFields, FadeImg_Anim, Info_str, str_timer, str_speed, str_Delay,
                                                str_color, Img_Arr, Index)

// Reads the behaviour fields of one clip; error names the member that is wrong.
bool ReadMovieClip(const engine::TimelineClipDefinition& clip, MovieClipFields& out, std::string& error);

}  // namespace game
