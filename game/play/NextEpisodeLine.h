// The status panel's line under the bar that says what comes next: how many points until the
// next episode opens, or, once the chapter's total is reached, that the continue button leads on.
#pragma once

#include <string>

namespace engine {
class Text;
}

namespace game {

// The line for `xp` of the next episode's threshold; `chapterDone` when the chapter's total is
// reached (the continue button shows), `lastChapter` when what follows is the ending.
std::string NextEpisodeText(int xp, int threshold, bool chapterDone, bool lastChapter);

}  // namespace game
