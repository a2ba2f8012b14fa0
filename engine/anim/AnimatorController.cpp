/*
 * Builds an animation controller from its JSON text and finds the clip that a state plays. The
 * loader reads clips, then states, then transitions, then the entry, and the order matters because
 * each step checks names against what earlier steps stored. A rejected clip therefore also costs
 * the states that play it and the transitions that touch those states. A bad item is logged and
 * skipped, while a missing text, a failed parse or a JSON exception gives up the whole controller.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/Json.h"

namespace engine {

// Goes from state name to clip name to clip, with nullptr when either step finds nothing. The
// result points into the controller's own map, so it must not outlive the controller.
const AnimationClip* AnimatorController::ClipOf(const std::string& state) const {
    auto named = states.find(state);
    if (named == states.end()) return nullptr;
    auto clip = clips.find(named->second);
    return clip == clips.end() ? nullptr : &clip->second;
}

namespace {

// The members of a clip and of a transition as the file writes them, read with the checked reader
// so that a value of the wrong type or beyond range names its member and only that entry is lost.
struct ClipRecord {
    // A member absent from the file keeps its default, so a clip without fps or frames arrives as
    // 0 or null and ReadClips refuses it.
    float fps = 0;
    bool loop = false;
    nlohmann::json frames;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClipRecord, fps, loop, frames)

struct TransitionRecord {
    std::string from;
    std::string to;
    std::string trigger;
    bool atEnd = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TransitionRecord, from, to, trigger, atEnd)

struct Reader {
    Resources& resources;
    Log& log;
    std::string file;
    AnimatorController out;

    void Problem(const std::string& where, const std::string& what) { log.Error(file + ": " + where + ": " + what); }

    void ReadClips(const nlohmann::json& clips) {
        if (!clips.is_object()) return Problem("clips", "must be an object");
        for (const auto& [name, clip] : clips.items()) {
            ClipRecord record;
            std::string error;
            if (!ReadJsonValue(clip, record, error)) {
                Problem("clip " + name, error);
                continue;
            }
            // Written as a negated comparison so that NaN would be refused along with zero and
            // negative rates. An empty frames list passes and gives a clip of length 0.
            if (!(record.fps > 0) || !record.frames.is_array()) {
                Problem("clip " + name, "needs a positive \"fps\" and a \"frames\" list");
                continue;
            }
            AnimationClip read{name, record.fps, record.loop, {}};
            for (const auto& frame : record.frames) {
                SpritePtr sprite = frame.is_string() ? resources.LoadSprite(frame.get<std::string>()) : nullptr;
                // A frame that fails to load is still pushed, as null, so the later frames keep
                // their index and time: three frames at 10 fps last 0.3 s even if the middle one
                // is missing.
                if (!sprite) Problem("clip " + name, "frame " + frame.dump() + " is no picture of the content");
                read.frames.push_back(std::move(sprite));
            }
            out.clips.emplace(name, std::move(read));
        }
    }

    void ReadStates(const nlohmann::json& states) {
        if (!states.is_object()) return Problem("states", "must be an object");
        for (const auto& [name, clip] : states.items()) {
            if (!clip.is_string() || !out.clips.contains(clip.get<std::string>())) {
                Problem("state " + name, "must name a clip of the file");
                continue;
            }
            out.states.emplace(name, clip.get<std::string>());
        }
    }

    bool IsState(const std::string& name) const { return out.states.contains(name); }

    void ReadTransitions(const nlohmann::json& transitions) {
        if (!transitions.is_array()) return Problem("transitions", "must be a list");
        for (size_t i = 0; i < transitions.size(); ++i) {
            TransitionRecord record;
            std::string error;
            if (!ReadJsonValue(transitions[i], record, error)) {
                Problem("transition " + std::to_string(i), error);
                continue;
            }
            AnimatorTransition read{record.from, record.to, record.trigger};
            const bool atEnd = record.atEnd;
            const bool fromKnown = read.from == AnimatorTransition::kAnyState || IsState(read.from);
            // Exactly one of trigger and atEnd must be given. With neither, both sides of the
            // comparison are true; with both, both are false; either way they are equal and the
            // transition is refused. That lets atEnd go unstored, since an empty trigger now
            // implies it.
            if (!fromKnown || !IsState(read.to) || read.trigger.empty() == !atEnd) {
                Problem("transition " + std::to_string(i),
                        "needs a known \"from\" state (or \"any\"), a known \"to\" state and either a \"trigger\" or "
                        "\"atEnd\": true");
                continue;
            }
            out.transitions.push_back(std::move(read));
        }
    }
};

}  // namespace

AnimatorControllerPtr LoadAnimatorController(Resources& resources, const std::string& path, Log& log) {
    // The extension is added for the log messages only; LoadText gets the path without it.
    Reader reader{resources, log, path + ".json", {}};
    auto text = resources.LoadText(path);
    if (!text) {
        log.Error(reader.file + ": animation not found");
        return nullptr;
    }
    nlohmann::json root;
    std::string error;
    if (!ParseJson(text->text, nlohmann::json::value_t::object, root, error)) {
        log.Error(reader.file + ": cannot read the animation: " + error);
        return nullptr;
    }
    // Converting a member to the wrong type throws here, so an "entry" that is a number loses the
    // whole controller, while a string that names no state only leads to the fallback below.
    try {
        reader.ReadClips(root.value("clips", nlohmann::json::object()));
        reader.ReadStates(root.value("states", nlohmann::json::object()));
        reader.ReadTransitions(root.value("transitions", nlohmann::json::array()));
        reader.out.entry = root.value("entry", "");
    } catch (const nlohmann::json::exception& exception) {
        log.Error(reader.file + ": cannot read the animation: " + DescribeJsonError(exception));
        return nullptr;
    }
    if (!reader.IsState(reader.out.entry)) {
        reader.Problem("entry", "must name a state of the file");
        // The map is sorted by name, so the fallback is the first state in that order, not in the
        // file's: with "Run" written before "Idle", it is "Idle".
        reader.out.entry = reader.out.states.empty() ? "" : reader.out.states.begin()->first;
    }
    return std::make_shared<const AnimatorController>(std::move(reader.out));
}

}  // namespace engine
