/*
 * Checks the pet's animation file from the outside in: the top-level shape, then each animation
 * the game knows, then the state graph that plays them. The list of animations comes from the
 * game, so the loops look up those names in the file and do not examine extra clips. One canvas
 * size is carried through the clips, which makes frames of different clips comparable. A bad clip
 * does not stop the others or the graph check.
 */
#include "tools/content_check/RabbitCheck.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/pet/AnimationNames.h"
#include "tools/content_check/FieldCheck.h"
#include "tools/content_check/JsonFile.h"
#include "tools/content_check/PngSize.h"

namespace content_check {
namespace {

constexpr std::array<FieldSpec, 2> kClipShape{{
    {"fps", FieldType::Number},
    {"loop", FieldType::Bool},
}};

std::string SizeText(const PixelSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Checks the frames of one clip; every frame must match `canvas`, which the first frame
// found in the file sets.
void CheckFrames(const ResourceRoot& root, const nlohmann::json& frames, const std::string& clip,
                 std::optional<PixelSize>& canvas, Problems& problems) {
    // A missing "frames" member arrives here as null, so it gets the same report as a wrong type
    // or an empty list.
    if (!frames.is_array() || frames.empty()) {
        problems.push_back({kRabbitAnimationFile, clip, "\"frames\" must list at least one picture"});
        return;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string entry = clip + " frame " + std::to_string(i);
        const auto& frame = frames[i];
        // Anything but a string becomes an empty file name, the same result Find gives for a
        // picture it cannot find, so one message serves both.
        const std::string file =
            frame.is_string() ? root.Find(frame.get<std::string>(), ResourceKind::Picture) : "";
        if (file.empty()) {
            problems.push_back({kRabbitAnimationFile, entry, "must name a picture of the content"});
            continue;
        }
        const auto size = ReadPngSize(root.Dir() / file);
        if (!size) {
            problems.push_back({kRabbitAnimationFile, entry, file + " is not a PNG picture"});
        } else if (!canvas) {
            // Only a readable PNG sets the size, and it is not changed afterwards. If the first is
            // 256x256, a later 128x256 frame is reported, and the frames after it are still
            // compared with 256x256.
            canvas = size;
        } else if (*size != *canvas) {
            problems.push_back({kRabbitAnimationFile, entry,
                                file + " is " + SizeText(*size) + ", the other frames " +
                                    SizeText(*canvas)});
        }
    }
}

// A missing member or one that is not a string reads as empty text, so callers can compare
// directly without the exception get would throw.
std::string Member(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// The state machine: every animation is a state playing its own clip, entered from any state by
// the trigger of its name, as the pet and the album's detail view set them.
void CheckGraph(const nlohmann::json& animation, const nlohmann::json& clips, Problems& problems) {
    const auto states = animation.find("states");
    const auto transitions = animation.find("transitions");
    // Each iterator is compared with end before it is dereferenced, so the order of these tests
    // matters.
    if (states == animation.end() || !states->is_object() || transitions == animation.end() ||
        !transitions->is_array()) {
        problems.push_back({kRabbitAnimationFile, "", "must hold a \"states\" object and a \"transitions\" list"});
        return;
    }
    if (!states->contains(Member(animation, "entry")))
        problems.push_back({kRabbitAnimationFile, "entry", "must name a state"});
    for (std::string_view view : game::kAnimationNames) {
        const std::string name(view);
        if (!clips.contains(name)) continue;  // reported with the clips
        const auto state = states->find(name);
        // The state's value must be a string equal to its own name. The end test comes first
        // because end cannot be dereferenced.
        if (state == states->end() || *state != name) {
            problems.push_back({kRabbitAnimationFile, name, "needs a state \"" + name + "\" playing its clip"});
            continue;
        }
        // One transition must meet all three conditions; matching parts spread over several do not
        // count. For an animation "x" it is {"from":"any","to":"x","trigger":"x"}. Entries that
        // are not objects are passed over.
        const bool entered = std::any_of(transitions->begin(), transitions->end(), [&](const nlohmann::json& t) {
            return t.is_object() && Member(t, "from") == "any" && Member(t, "to") == name && Member(t, "trigger") == name;
        });
        if (!entered)
            problems.push_back({kRabbitAnimationFile, name,
                                "needs a transition from \"any\" state on the trigger \"" + name + "\""});
    }
}

}  // namespace

void CheckRabbitAnimation(const ResourceRoot& root, Problems& problems) {
    const auto animation = ReadJsonFile(root, kRabbitAnimationFile, problems);
    if (!animation) return;
    const auto clips = animation->find("clips");
    // find is called before the type is known; on JSON that is not an object it returns end, so a
    // file holding an array ends up here and is reported.
    if (!animation->is_object() || clips == animation->end() || !clips->is_object()) {
        problems.push_back({kRabbitAnimationFile, "", "must hold an object with a \"clips\" object"});
        return;
    }
    // Lives outside the loop so that all clips share one frame size, not one size per clip.
    std::optional<PixelSize> canvas;
    for (std::string_view name : game::kAnimationNames) {
        const std::string clip(name);
        const auto found = clips->find(clip);
        if (found == clips->end()) {
            problems.push_back({kRabbitAnimationFile, clip, "missing clip"});
            continue;
        }
        // A clip that fails its field check is skipped whole, because reading "fps" and "frames"
        // below relies on the right types.
        if (!CheckFields(*found, kClipShape, false, kRabbitAnimationFile, clip, problems)) continue;
        if ((*found)["fps"].get<double>() <= 0) {
            problems.push_back({kRabbitAnimationFile, clip, "\"fps\" must be positive"});
        }
        // The null default makes a missing "frames" CheckFrames' concern instead of an exception.
        CheckFrames(root, found->value("frames", nlohmann::json()), clip, canvas, problems);
    }
    CheckGraph(*animation, *clips, problems);
}

}  // namespace content_check
