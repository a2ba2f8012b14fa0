/*
 * Parses timeline JSON into definitions, checking each member as it is read. ReadTimeline handles
 * the root and its two lists, ReadAudioClip checks one audio entry, and both use ReadSeconds for
 * times. Reading stops at the first problem: the helpers describe it, and ReadTimeline puts the
 * kind and index of the clip in front before returning false.
 */
#include "engine/timeline/TimelineAsset.h"

#include "engine/Json.h"

namespace engine {

namespace {

// An absent optional member leaves out at the value the caller gave it, here the definition's
// default. One that is present must be a valid number, optional or not.
bool ReadSeconds(const nlohmann::json& clip, const char* member, double& out, std::string& error,
                 bool optional = false) {
    auto found = clip.find(member);
    if (optional && found == clip.end()) return true;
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

bool ReadAudioClip(const nlohmann::json& clip, TimelineAudioClipDefinition& out, std::string& error) {
    if (!clip.is_object()) {
        error = "must be an object";
        return false;
    }
    // The chain stops at the first failure, so error describes that member and is not overwritten
    // by a later one.
    if (!ReadSeconds(clip, "start", out.start, error) || !ReadSeconds(clip, "duration", out.duration, error) ||
        !ReadSeconds(clip, "fadeIn", out.fadeIn, error, true) || !ReadSeconds(clip, "fadeOut", out.fadeOut, error, true))
        return false;
    auto sound = clip.find("clip");
    // The type is tested before get, which throws when the JSON value is not a string.
    if (sound == clip.end() || !sound->is_string() || sound->get<std::string>().empty()) {
        error = "member \"clip\" must name a sound";
        return false;
    }
    out.clip = sound->get<std::string>();
    // Without this member the volume keeps its default of 1; both 0 and 1 are accepted.
    if (auto volume = clip.find("volume"); volume != clip.end()) {
        if (!volume->is_number() || volume->get<double>() < 0 || volume->get<double>() > 1) {
            error = "member \"volume\" must be a number from 0 to 1";
            return false;
        }
        out.volume = volume->get<float>();
    }
    // Fades of 1 and 2 seconds just fit a clip of 3 but not one of 2.5. With longer fades the two
    // ramps would overlap and the gain would never reach 1.
    if (out.fadeIn + out.fadeOut > out.duration) {
        error = "fadeIn and fadeOut together are longer than the clip";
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
    // Clips gather in a local asset that replaces out only after everything has passed, so a
    // failure leaves the caller's asset untouched.
    TimelineAsset read;
    for (size_t index = 0; index < clips->size(); ++index) {
        const auto& clip = (*clips)[index];
        TimelineClipDefinition definition;
        std::string problem;
        // problem doubles as the failure flag: a failing read fills it, and it stays empty only
        // when both times were read and fields was set.
        if (!clip.is_object()) problem = "must be an object";
        else if (ReadSeconds(clip, "start", definition.start, problem) &&
                 ReadSeconds(clip, "duration", definition.duration, problem))
            definition.fields = clip;
        if (!problem.empty()) {
            // A second clip without a duration gives: clip 1: member "duration" must be a number
            // of seconds.
            error = "clip " + std::to_string(index) + ": " + problem;
            return false;
        }
        read.clips.push_back(std::move(definition));
    }
    // The track may be left out, but a member that is present must be an array, so an explicit
    // null is refused.
    if (auto audio = root.find("audio"); audio != root.end()) {
        if (!audio->is_array()) {
            error = "member \"audio\" must be an array";
            return false;
        }
        for (size_t index = 0; index < audio->size(); ++index) {
            TimelineAudioClipDefinition definition;
            std::string problem;
            if (!ReadAudioClip((*audio)[index], definition, problem)) {
                error = "audio clip " + std::to_string(index) + ": " + problem;
                return false;
            }
            read.audio.push_back(std::move(definition));
        }
    }
    out = std::move(read);
    return true;
}

}  // namespace engine
