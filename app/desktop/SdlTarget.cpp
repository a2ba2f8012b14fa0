/*
 * Runs frames on the SDL app and saves the screenshots asked for. Frame counts each frame and
 * takes the shots due at it. CheckScreenshots, called after the run, adds those never reached and
 * gives the verdict.
 */
#include "app/desktop/SdlTarget.h"

#include <algorithm>

namespace app {

void SdlTarget::Frame(float seconds) {
    app_.Frame(seconds);
    // Counted before the shots are compared, so the first frame is 1.
    ++frames_;
    for (const auto& shot : screenshots_) {
        if (shot.frame != frames_) continue;
        std::string error;
        if (app_.SaveScreenshot(shot.file, error)) {
            log_.Debug("Saved frame " + std::to_string(frames_) + " as " + shot.file.string());
        } else {
            log_.Error(error);
            screenshotFailed_ = true;
        }
    }
}

// True for an empty list as well.
bool SdlTarget::screenshotsDone() const {
    return std::all_of(screenshots_.begin(), screenshots_.end(), [this](const ScreenshotAt& shot) { return shot.frame <= frames_; });
}

bool SdlTarget::CheckScreenshots() {
    for (const auto& shot : screenshots_)
        if (shot.frame > frames_) {
            log_.Error("--screenshot " + shot.file.string() + "@" + std::to_string(shot.frame) +
                       " was not taken: the run ended after frame " + std::to_string(frames_));
            screenshotFailed_ = true;
        }
    return !screenshotFailed_;
}

}  // namespace app
