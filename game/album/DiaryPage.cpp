/*
 * Loads the diary once, then shows one entry at a time. Init reads entries and stored unlocks
 * through SetData, and DiaryDisplay draws whichever entry Index points to. Next and Previous move
 * Index only onto unlocked neighbours and redraw.
 */
#include "game/album/DiaryPage.h"

#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "game/LogItems.h"
#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"
#include "game/progress/LocalDataManager.h"
#include "game/progress/StoreKeys.h"
#include "game/album/AlbumLayout.h"
#include "game/story/ReadingSettings.h"

namespace game {

void DiaryPage::Init() {
    if (!LocalData_Manager) {
        LocalData_Manager = runtime().FindObjectOfType<LocalDataManager>();
        SE_control = runtime().FindObjectOfType<AudioControl>();
    }
    if (!IsSetData) SetData();
    gameObject().SetActive(true);
    DiaryDisplay();
}

// A missing, unreadable or empty file does not stop the page.
std::vector<DiaryData> DiaryPage::ReadEntries() {
    engine::Log& log = runtime().log();
    std::vector<DiaryData> entries;
    if (!DiaryDataJson) return entries;  // the scene logged the missing file
    std::string error;
    if (!engine::ReadJsonArray(DiaryDataJson->text, entries, error))
        log.Error(log_items::kDiaryUnreadable, DiaryDataJson->name, error);
    else if (entries.empty())
        log.Error(log_items::kDiaryEmpty, DiaryDataJson->name);
    return entries;
}

void DiaryPage::SetData() {
    // Set before reading, so a failed read is not repeated on each opening. While it stays set,
    // later openings keep the entries and unlocks read here.
    IsSetData = true;
    if (Title_txt && LocalData_Manager) Title_txt->text = DisplayedName(LocalData_Manager->Player_Data.PlayerName);
    DiaryData_List = ReadEntries();
    for (size_t i = 0; i < DiaryData_List.size(); ++i) {
        // The key uses the entry's position, not its ID, so reordering the file would shift the
        // stored unlocks.
        DiaryData_List[i].Status = runtime().prefs().GetInt(store_keys::DiaryStatusKey(i));
        // The last unlocked entry wins: statuses 1, 1, 0, 1 leave Index at 3.
        if (DiaryData_List[i].Status == 1) Index = static_cast<int>(i);
    }
    // While only the prologue's five entries are unlocked, the diary opens at its first one.
    if (Index == 4) Index = 0;
}

// The bounds check lets callers pass a neighbour's index without testing for the ends of the list.
bool DiaryPage::IsUnlocked(int index) const {
    return index >= 0 && index < static_cast<int>(DiaryData_List.size()) &&
           DiaryData_List[static_cast<size_t>(index)].Status == 1;
}

void DiaryPage::DiaryDisplay() {
    const bool shown = Index >= 0 && Index < static_cast<int>(DiaryData_List.size());
    // Stands in when Index points nowhere, which blanks the date and text.
    const DiaryData empty;
    const DiaryData& entry = shown ? DiaryData_List[static_cast<size_t>(Index)] : empty;
    if (Date_txt) Date_txt->text = entry.Date;
    std::string playerName;
    std::string petName;
    if (LocalData_Manager) {
        playerName = DisplayedName(LocalData_Manager->Player_Data.PlayerName);
        petName = DisplayedName(LocalData_Manager->Player_Data.PetName);
    }
    std::string text;
    // Going byte by byte is fine for UTF-8, where '@' and '#' never occur inside a longer
    // character. With names Ann and Bun, "@ feeds #" becomes "Ann feeds Bun"; symbols within a
    // name are not replaced again.
    for (char c : entry.Info) {
        if (c == '@') text += playerName;
        else if (c == '#') text += petName;
        else text += c;
    }
    if (Info_txt) {
        Info_txt->text = shown ? kIndent + text : "";
        // Read on every display, so a changed setting applies at the next redraw. Steps 0, 1 and 2
        // give sizes 30, 36 and 42; the step must stay in that range because it indexes the array
        // directly.
        const int32_t size = ReadStep(runtime().prefs(), runtime().log(), kTextSizeOption);
        Info_txt->fontSize = album_layout::kDiaryTextSizes[static_cast<size_t>(size)];
    }
}

// Stops at a locked entry instead of skipping it, and then makes no sound.
void DiaryPage::Next() {
    if (!IsUnlocked(Index + 1)) return;
    ++Index;
    DiaryDisplay();
    if (SE_control) SE_control->PlayAudio(sounds::kNext);
}

void DiaryPage::Previous() {
    if (Index < 1 || !IsUnlocked(Index - 1)) return;
    --Index;
    DiaryDisplay();
    if (SE_control) SE_control->PlayAudio(sounds::kNext);
}

}  // namespace game
