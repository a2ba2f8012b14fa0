/*
 * Hides the whole list first, then shows buttons by chapter, so without a record none of them
 * shows.
 */
#include "game/pet/ActionMenu.h"

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "game/pet/RabbitManager.h"
#include "game/progress/LocalDataManager.h"

namespace game {

void ActionMenu::Start() {
    LocalData_Manager = runtime().FindObjectOfType<LocalDataManager>();
    for (auto* button : Btn_List) button->gameObject().SetActive(false);
    if (!LocalData_Manager) return;
    const PlayerData& record = LocalData_Manager->Player_Data;
    // Chapter 2 shows buttons 0 to 2; a chapter beyond the list shows them all.
    for (int i = 0; i < record.Chapter + 1; ++i) {
        if (i >= static_cast<int>(Btn_List.size())) continue;
        engine::Button& button = *Btn_List[static_cast<size_t>(i)];
        button.gameObject().SetActive(true);
        // Sickness is read once, when Start runs.
        button.interactable = !RabbitManager::IsSick(record);
    }
}

}  // namespace game
