// Sets the chapter caption and the bar skin once, when the main scene starts.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Text;
}

namespace game {

class LocalDataManager;
class ProgressBarControl;

class DataDisplay : public engine::Component {
public:
    LocalDataManager* LocalData_Manager = nullptr;
    ProgressBarControl* ProgressBar_Control = nullptr;
    engine::Text* Chapter_txt = nullptr;

    // The record's chapter's index for ProgressBarControl::SetProgresBar (its number of episodes);
    // none for a chapter without a caption or a bar skin.
    static std::optional<int> BarIndex(const LocalDataManager& data);

protected:
    void Start() override;

private:
    static constexpr size_t kChapterCaptions = 5;
    const std::array<std::string, kChapterCaptions> ChapterStr_Arr{"第一章", "第二章", "第三章", "第四章", "第五章"};
};

}  // namespace game
