// The diary page: one unlocked entry at a time, its date and its text with "@" replaced by the
// player's name and "#" by the pet's, turned to the neighbouring unlocked entry. The file and the
// unlocks ("Diary_Status_" + position) are read on the first opening.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "game/album/DiaryData.h"
#include "game/album/PageClass.h"

namespace engine {
class Text;
}

namespace game {

class AudioControl;

class DiaryPage : public PageClass {
public:
    // Two ideographic spaces indent the text.
    static constexpr const char* kIndent = "\u3000\u3000";

    // The diary file; nothing when it was not found (the scene logs that).
    std::optional<engine::TextAsset> DiaryDataJson;
    std::vector<DiaryData> DiaryData_List;
    int Index = 0;
    engine::Text* Title_txt = nullptr;
    engine::Text* Date_txt = nullptr;
    engine::Text* Info_txt = nullptr;

    void Init() override;
    void Next();
    void Previous();
    void SetData();
    void DiaryDisplay();

private:
    bool IsUnlocked(int index) const;
    // The file's entries; a missing, empty or unreadable file is logged with its name and gives none.
    std::vector<DiaryData> ReadEntries();

    bool IsSetData = false;
    AudioControl* SE_control = nullptr;
};

}  // namespace game
