#include "tools/content_check/RabbitCheck.h"

#include <array>
#include <optional>

#include "tools/content_check/AnimationNames.h"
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
    if (!frames.is_array() || frames.empty()) {
        problems.push_back({kRabbitAnimationFile, clip, "\"frames\" must list at least one picture"});
        return;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string entry = clip + " frame " + std::to_string(i);
        const auto& frame = frames[i];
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
            canvas = size;
        } else if (*size != *canvas) {
            problems.push_back({kRabbitAnimationFile, entry,
                                file + " is " + SizeText(*size) + ", the other frames " +
                                    SizeText(*canvas)});
        }
    }
}

}  // namespace

void CheckRabbitAnimation(const ResourceRoot& root, Problems& problems) {
    const auto animation = ReadJsonFile(root, kRabbitAnimationFile, problems);
    if (!animation) return;
    const auto clips = animation->find("clips");
    if (!animation->is_object() || clips == animation->end() || !clips->is_object()) {
        problems.push_back({kRabbitAnimationFile, "", "must hold an object with a \"clips\" object"});
        return;
    }
    std::optional<PixelSize> canvas;
    for (std::string_view name : kAnimationNames) {
        const std::string clip(name);
        const auto found = clips->find(clip);
        if (found == clips->end()) {
            problems.push_back({kRabbitAnimationFile, clip, "missing clip"});
            continue;
        }
        if (!CheckFields(*found, kClipShape, false, kRabbitAnimationFile, clip, problems)) continue;
        if ((*found)["fps"].get<double>() <= 0) {
            problems.push_back({kRabbitAnimationFile, clip, "\"fps\" must be positive"});
        }
        CheckFrames(root, found->value("frames", nlohmann::json()), clip, canvas, problems);
    }
}

}  // namespace content_check
