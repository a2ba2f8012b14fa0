/*
 * Builds the line from the points left, held at 1 or more: 105 of 100 gives 1, not -5.
 */
#include "game/play/NextEpisodeLine.h"

#include <algorithm>

namespace game {

std::string NextEpisodeText(int xp, int threshold, bool chapterDone, bool lastChapter) {
    if (chapterDone) return lastChapter ? "點「繼續」迎接故事的結局" : "點「繼續」進入下一章";
    return "再 " + std::to_string(std::max(threshold - xp, 1)) + " 點開啟下一段故事";
}

}  // namespace game
