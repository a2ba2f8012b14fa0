// An entry of a picture title list: the story picture list (title = picture resource name under
// "Image/Picture/", position = album index) or the pet animation list (title and description).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

struct PictureTitle {
    std::string title;
    std::string info;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PictureTitle, title, info)

// The list in a title list file; an unreadable file is logged with its name and gives no entries.
std::vector<PictureTitle> ReadPictureTitles(const engine::TextAsset& file, engine::Log& log);

// Album index of a picture: the last entry with exactly this title, or 0 when none has it.
int FindPictureIndex(const std::vector<PictureTitle>& list, std::string_view title);

}  // namespace game
