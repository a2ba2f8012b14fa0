/*
 * Checks that the ending's timeline can be read and that its clips, captions and sounds work out
 * in time. CheckEndTimeline gets the parsed asset from ReadEndTimeline, then turns its clips one
 * by one into MovieClipFields, tests their values and compares the caption's length with the start
 * of the next clip. Audio clips come last, measured against the latest end of the picture clips.
 * Except for a timeline that can't be read, a problem does not end the check.
 */
#include "tools/content_check/TimelineCheck.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/Utf8.h"
#include "game/flow/MovieClip.h"

namespace content_check {

namespace {

// The caption's fade after its hold, as the ending's animator runs it.
constexpr double kCaptionFadeSeconds = 1.0;

// Stream formatting drops trailing zeros: 2.5 becomes "2.5 s" and 1.0 becomes "1 s".
std::string Seconds(double value) {
    std::ostringstream text;
    text << value << " s";
    return text.str();
}

// The tests are independent, so one clip can report several problems.
void CheckClip(const ResourceRoot& root, const std::string& file, const std::string& entry,
               const game::MovieClipFields& clip, Problems& problems) {
    auto problem = [&](const std::string& message) { problems.push_back({file, entry, message}); };
    if (clip.FadeImg_Anim != game::kFadeImgAnimReference)
        problem("FadeImg_Anim is \"" + clip.FadeImg_Anim + "\"; the ending exposes only \"" +
                game::kFadeImgAnimReference + "\"");
    if (clip.Info_str.empty()) problem("Info_str is empty");
    if (clip.str_speed < 0 || clip.str_timer < 0 || clip.str_Delay < 0)
        problem("str_speed, str_timer and str_Delay must not be negative");
    if (clip.str_color.size() < 3 || clip.str_color.size() > 4) problem("str_color must have 3 or 4 components");
    // Reports per component: {1.2, 0, -0.1} has a valid length but gives two problems.
    for (float component : clip.str_color)
        if (component < 0 || component > 1) problem("str_color components must be between 0 and 1");
    for (size_t i = 0; i < clip.Img_Arr.size(); ++i)
        if (!root.Exists(clip.Img_Arr[i], ResourceKind::Picture))
            problem("Img_Arr[" + std::to_string(i) + "] \"" + clip.Img_Arr[i] + "\" has no picture");
    // With three pictures, 0 to 2 are accepted; with an empty Img_Arr no Index is.
    if (clip.Index < 0 || static_cast<size_t>(clip.Index) >= clip.Img_Arr.size())
        problem("Index " + std::to_string(clip.Index) + " is outside Img_Arr (" + std::to_string(clip.Img_Arr.size()) +
                " pictures)");
}

// Delay, typing time, hold and fade added up, where str_speed is seconds per character. A delay of
// 0.5, 20 characters at 0.25, a hold of 2 and the fade of 1 make 8.5 s. Characters are decoded
// code points, not bytes, or Japanese text would count about three times too long.
double CaptionSeconds(const game::MovieClipFields& clip) {
    const auto characters = engine::DecodeUtf8(clip.Info_str).size();
    return clip.str_Delay + static_cast<double>(characters) * clip.str_speed + clip.str_timer + kCaptionFadeSeconds;
}

void CheckAudioClips(const ResourceRoot& root, const std::string& file, const engine::TimelineAsset& asset,
                     Problems& problems) {
    double picturesEnd = 0;
    // The latest end need not belong to the last clip: one running from 0 to 10 outlasts one from
    // 4 to 7. Without clips the value stays 0.
    for (const auto& clip : asset.clips) picturesEnd = std::max(picturesEnd, clip.start + clip.duration);
    for (size_t i = 0; i < asset.audio.size(); ++i) {
        const auto& clip = asset.audio[i];
        const std::string entry = "audio clip " + std::to_string(i);
        if (!root.Exists(clip.clip, ResourceKind::Audio))
            problems.push_back({file, entry, "clip \"" + clip.clip + "\" has no sound"});
        // A sound that ends exactly with the pictures is accepted.
        if (clip.start + clip.duration > picturesEnd)
            problems.push_back({file, entry,
                                "ends at " + Seconds(clip.start + clip.duration) + ", after the last picture clip (" +
                                    Seconds(picturesEnd) + "): the ending would wait on it"});
    }
}

}  // namespace

std::optional<EndTimeline> ReadEndTimeline(const ResourceRoot& root, Problems& problems) {
    EndTimeline timeline;
    timeline.file = root.Find(game::kEndTimelinePath, ResourceKind::Text);
    // Find gave no path to name in the message, so the expected file name is put together from the
    // resource name.
    if (timeline.file.empty()) {
        problems.push_back({std::string(game::kEndTimelinePath) + ".json", "", "missing: the ending plays it"});
        return std::nullopt;
    }
    std::ifstream in(root.Dir() / timeline.file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    if (!engine::ReadTimeline(text, timeline.asset, error)) {
        problems.push_back({timeline.file, "", error});
        return std::nullopt;
    }
    return timeline;
}

void CheckEndTimeline(const ResourceRoot& root, Problems& problems) {
    const auto timeline = ReadEndTimeline(root, problems);
    // ReadEndTimeline has already reported why there is nothing to check.
    if (!timeline) return;
    const std::string& file = timeline->file;
    const engine::TimelineAsset& asset = timeline->asset;
    std::string error;
    if (asset.clips.empty()) problems.push_back({file, "", "no clips: the ending would show nothing"});
    for (size_t i = 0; i < asset.clips.size(); ++i) {
        const std::string entry = "clip " + std::to_string(i);
        game::MovieClipFields clip;
        // Only this clip's own checks are skipped; the clip before it is still timed against its
        // start, which comes from the asset.
        if (!game::ReadMovieClip(asset.clips[i], clip, error)) {
            problems.push_back({file, entry, error});
            continue;
        }
        CheckClip(root, file, entry, clip, problems);
        // The last clip has no successor to cut its caption off.
        if (i + 1 == asset.clips.size()) continue;
        // Starts at 3 and 10 leave 7 s, so a caption of 8.5 s is reported, while one of exactly 7
        // s passes. A negative gap is reported as an order problem instead.
        const double untilNext = asset.clips[i + 1].start - asset.clips[i].start;
        if (untilNext < 0) problems.push_back({file, entry, "the next clip starts before this one"});
        else if (CaptionSeconds(clip) > untilNext)
            problems.push_back({file, entry,
                                "the caption needs " + Seconds(CaptionSeconds(clip)) + " but the next clip starts after " +
                                    Seconds(untilNext)});
    }
    CheckAudioClips(root, file, asset, problems);
}

}  // namespace content_check
