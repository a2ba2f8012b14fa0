// A game script: one step per line. Parsed whole before anything runs, so a bad line stops the
// run before its first frame.
//
//   frames N [SECONDS]        run N frames, each SECONDS long (default 1/60)
//   tap X Y                   press and release at a canvas point (two frames)
//   down X Y                  press at a canvas point and keep holding (one frame)
//   up                        release the held press where it was made (one frame)
//   fingers N X Y             N fingers (1 to 5) at once around the point, released in the next frame
//   press NAME                tap the centre of the named object's rectangle (two frames)
//   type TEXT                 type TEXT into the focused input field (one frame)
//   compose [TEXT]            show TEXT as the IME's text being composed; no TEXT ends it (one frame)
//   key NAME                  press and release a key (two frames)
//   wait-scene NAME [FRAMES]  run frames until scene NAME is active, at most FRAMES (default 600)
//   dump-store [FILE]         the whole preference store as JSON
//   dump-ui [FILE]            the visible UI as JSON
//   screenshot FILE           the last frame as a PNG
//   away                      the window or tab loses the player's focus (one frame)
//   back                      the window or tab has it again (one frame)
//
// Blank lines and lines starting with '#' are skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Time.h"

namespace script {

inline constexpr int kDefaultWaitFrames = 600;
inline constexpr int kMaxFingers = 5;

struct Step {
    enum class Kind {
        Frames, TapPoint, Down, Up, Fingers, PressObject, Type, Compose, Key, WaitScene, DumpStore, DumpUi, Screenshot, Away,
        Back
    };
    Kind kind = Kind::Frames;
    int line = 0;
    int frames = 0;  // Frames: how many; WaitScene: the limit; Fingers: how many fingers
    float frameTime = engine::kFixedFrameTime;
    engine::Vec2 point;
    engine::Key key = engine::Key::Unknown;
    std::string text;  // object name, typed text, scene name or output file
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    std::vector<Step> steps;
    std::optional<ScriptError> error;  // the first bad line; no steps when set
};

ParsedScript ParseScript(std::string_view text);

}  // namespace script
