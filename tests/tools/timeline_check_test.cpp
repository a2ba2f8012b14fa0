/*
 * Checks that a fault in the ending's timeline is reported once and against the right clip. Each
 * test starts from a valid ContentPackFixture, changes the timeline on disk and runs the whole
 * content check through TimelineProblems. The matchers compare the full list, so an extra problem
 * fails a test just as a missing one does.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/content_check/ContentCheck.h"
#include "tests/tools/content_pack_fixture.h"

namespace content_check {
namespace {

using testing::ContentPackFixture;

constexpr const char* kTimeline = "Timeline/End.json";

std::vector<std::string> TimelineProblems(const ContentPackFixture& pack) {
    std::vector<std::string> lines;
    // The check covers the whole pack; lines about other files are left out, so these tests depend
    // on the timeline alone.
    for (const auto& problem : ContentCheck(pack.Dir()))
        if (problem.file.starts_with("Timeline/")) lines.push_back(FormatProblem(problem));
    return lines;
}

TEST(TimelineCheck, NamesEachFaultOfAClip) {
    struct Case {
        const char* name;
        const char* member;
        nlohmann::json value;
        std::string expected;
    };
    const std::string clip0 = std::string(kTimeline) + ": clip 0: ";
    // The edited clip has one picture and 6 s before the next clip. Index counts from 0, so 1 is
    // already outside, and a caption that needs 6.9 s runs too long. The colour has three
    // components where the fixture has four, yet only its range is reported.
    for (const Case& c : {
             Case{"unknown reference", "FadeImg_Anim", "Fader", clip0 + "FadeImg_Anim is \"Fader\"; the ending exposes only \"FadeImg_Anim\""},
             Case{"missing picture", "Img_Arr", {"Image/Picture/nowhere"}, clip0 + "Img_Arr[0] \"Image/Picture/nowhere\" has no picture"},
             Case{"index outside", "Index", 1, clip0 + "Index 1 is outside Img_Arr (1 pictures)"},
             Case{"colour out of range", "str_color", {1, 2, 1}, clip0 + "str_color components must be between 0 and 1"},
             Case{"caption too long", "str_timer", 5, clip0 + "the caption needs 6.9 s but the next clip starts after 6 s"},
             Case{"text where a number goes", "str_speed", "fast", clip0 + "member \"str_speed\": type must be number, but is string"},
         }) {
        // A new pack for each case keeps faults from adding up.
        const ContentPackFixture pack;
        auto timeline = pack.ReadJson(kTimeline);
        timeline["clips"][0][c.member] = c.value;
        pack.WriteJson(kTimeline, timeline);
        EXPECT_THAT(TimelineProblems(pack), ::testing::ElementsAre(c.expected)) << c.name;
    }
}

TEST(TimelineCheck, NamesEachFaultOfAnAudioClip) {
    struct Case {
        const char* name;
        nlohmann::json clip;
        std::vector<std::string> expected;
    };
    const std::string audio0 = std::string(kTimeline) + ": audio clip 0: ";
    const char* track = "Audio/BGM/bgm_02";
    // The pictures end at 12 s: a sound from 0 for 12 s just fits, one from 2 for 11 s ends at 13
    // s. Fades of 3 s and 2 s need 5 s of a 4 s clip.
    for (const Case& c : {
             Case{"within the pictures", {{"start", 0}, {"duration", 12}, {"clip", track}, {"fadeOut", 3}}, {}},
             Case{"missing sound", {{"start", 0}, {"duration", 12}, {"clip", "Audio/BGM/nowhere"}},
                  {audio0 + "clip \"Audio/BGM/nowhere\" has no sound"}},
             Case{"a picture where a sound goes", {{"start", 0}, {"duration", 12}, {"clip", "Image/Picture/room"}},
                  {audio0 + "clip \"Image/Picture/room\" has no sound"}},
             Case{"past the last picture", {{"start", 2}, {"duration", 11}, {"clip", track}},
                  {audio0 + "ends at 13 s, after the last picture clip (12 s): the ending would wait on it"}},
             Case{"fades longer than the clip", {{"start", 0}, {"duration", 4}, {"clip", track}, {"fadeIn", 3}, {"fadeOut", 2}},
                  {audio0 + "fadeIn and fadeOut together are longer than the clip"}},
         }) {
        const ContentPackFixture pack;
        auto timeline = pack.ReadJson(kTimeline);
        // The fixture has no audio list, so this adds one; array() makes it a list even around a
        // single object.
        timeline["audio"] = nlohmann::json::array({c.clip});
        pack.WriteJson(kTimeline, timeline);
        EXPECT_THAT(TimelineProblems(pack), ::testing::ElementsAreArray(c.expected)) << c.name;
    }
}

TEST(TimelineCheck, AMissingOrUnreadableTimelineIsOneProblem) {
    const ContentPackFixture pack;
    // The clip lacks its other members too, but only the unusable start is reported.
    pack.Write(kTimeline, R"({"clips": [{"start": "soon"}]})");
    EXPECT_THAT(TimelineProblems(pack),
                ::testing::ElementsAre(std::string(kTimeline) + ": clip 0: member \"start\" must be a number of seconds"));
    pack.Remove(kTimeline);
    EXPECT_THAT(TimelineProblems(pack), ::testing::ElementsAre(std::string(kTimeline) + ": missing: the ending plays it"));
}

}  // namespace
}  // namespace content_check
