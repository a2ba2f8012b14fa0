/*
 * Reads picture title lists from JSON and looks up a title's position in them.
 */
#include "game/album/PictureTitle.h"

namespace game {

std::vector<PictureTitle> ReadPictureTitles(const engine::TextAsset& file, engine::Log& log) {
    std::vector<PictureTitle> list;
    std::string error;
    if (!engine::ReadJsonArray(file.text, list, error))
        log.Error(file.name + ": cannot read the picture title list: " + error);
    return list;
}

int FindPictureIndex(const std::vector<PictureTitle>& list, std::string_view title) {
    // Searching from the end lets the last duplicate win; testing before the decrement stops the
    // unsigned counter at 0.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].title == title) return static_cast<int>(i);
    return 0;
}

}  // namespace game
