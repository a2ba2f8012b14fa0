// Sets the chapter caption and the bar skin once, when the main scene starts.
#pragma once

#include <array>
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

protected:
    void Start() override;

private:
    const std::array<std::string, 5> ChapterStr_Arr{"第一章", "第二章", "第三章", "第四章", "第五章"};
};

}  // namespace game
