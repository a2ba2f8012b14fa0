#include "engine/timeline/TimelineAsset.h"

#include "engine/Json.h"

namespace engine {

namespace {

bool ReadSeconds(const nlohmann::json& clip, const char* member, double& out, std::string& error) {
    auto found = clip.find(member);
    if (found == clip.end() || !found->is_number()) {
        error = std::string("member \"") + member + "\" must be a number of seconds";
        return false;
    }
    out = found->get<double>();
    if (out < 0) {
        error = std::string("member \"") + member + "\" must not be negative";
        return false;
    }
    return true;
}

}  // namespace

bool ReadTimeline(std::string_view text, TimelineAsset& out, std::string& error) {
    nlohmann::json root;
    if (!ParseJson(text, nlohmann::json::value_t::object, root, error)) return false;
    auto clips = root.find("clips");
    if (clips == root.end() || !clips->is_array()) {
        error = "member \"clips\" must be an array";
        return false;
    }
    TimelineAsset read;
    for (size_t index = 0; index < clips->size(); ++index) {
        const auto& clip = (*clips)[index];
        TimelineClipDefinition definition;
        std::string problem;
        if (!clip.is_object()) problem = "must be an object";
        else if (ReadSeconds(clip, "start", definition.start, problem) &&
                 ReadSeconds(clip, "duration", definition.duration, problem))
            definition.fields = clip;
        if (!problem.empty()) {
            error = "clip " + std::to_string(index) + ": " + problem;
            return false;
        }
        read.clips.push_back(std::move(definition));
    }
    out = std::move(read);
    return true;
}

}  // namespace engine
