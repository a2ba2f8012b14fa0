// One entry of the diary file (a JSON array of these, in display order).
#pragma once

#include <cstdint>
#include <string>

#include "engine/Json.h"

namespace game {

struct DiaryData {
    int32_t ID = 0;
    // 1 = unlocked; replaced by the stored unlock when the diary loads.
    int32_t Status = 0;
    std::string Date;
    std::string Info;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DiaryData, ID, Status, Date, Info)

}  // namespace game
