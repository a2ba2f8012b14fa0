// The settings page's save rows: 匯出存檔 keeps the whole store as a save file (in the data folder
// on the desktop, a download in a browser) and says where; 匯入存檔 takes a save file (the newest
// export on the desktop, the file picker in a browser), checks it whole and asks before it
// replaces the game. The answers come as system dialog messages.
#pragma once

#include "engine/Component.h"
#include "engine/Prefs.h"
#include "engine/SaveFiles.h"

namespace game {

class SystemDialog;

class SaveTransfer : public engine::Component {
public:
    SystemDialog* System_Dialog = nullptr;

    void Export();
    void Import();

protected:
    void Start() override;
    void Update() override;

private:
    void Check(const engine::ChosenSaveFile& chosen);
    void Tell(const std::string& title, const std::string& info);

    bool choosing_ = false;
};

// Replaces the store by a checked save: the game goes back to the title, and before the title's
// managers load, the store as it was is kept as a save file and the new one written in one batch.
// Lives for the whole run.
class SaveImporter : public engine::Component {
public:
    void Replace(engine::PrefsEntries entries, std::string fileName);

protected:
    void Awake() override;

private:
    void ApplyPending();

    std::optional<engine::PrefsEntries> pending_;
    std::string fileName_;
};

SaveImporter& EnsureSaveImporter(engine::Runtime& runtime);

}  // namespace game
