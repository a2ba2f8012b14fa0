/*
 * Carries the export and import of saves from the button press to the notice the player reads.
 * Export runs in one go, while Import only opens the choice and Update polls until a file arrives
 * for Check. A good file needs the player's yes, after which SaveImporter holds the entries across
 * the load of the title scene and swaps the store there. The swap has a fixed order: write out
 * unsaved state, keep the old store as a file, replace it, then reload the objects that outlive
 * scenes.
 */
#include "game/saves/SaveTransfer.h"

#include <filesystem>

#include "engine/Runtime.h"
#include "game/SceneNames.h"
#include "game/progress/SingletonObject.h"
#include "game/saves/SaveFile.h"
#include "game/saves/StoreReload.h"
#include "game/ui/DialogQueue.h"
#include "game/ui/SystemDialog.h"

namespace game {

namespace {

constexpr const char* kExportTitle = "匯出存檔";
constexpr const char* kImportTitle = "匯入存檔";
constexpr const char* kNoPlace = "這個版本不能匯出或匯入存檔。";

// What the player reads; the log line beside it has the details.
const char* InWords(engine::SaveFileProblem problem) {
    switch (problem) {
        case engine::SaveFileProblem::Folder: return "選到的是資料夾，不是存檔。";
        case engine::SaveFileProblem::TooLarge: return "這個檔案太大了，不是存檔。";
        case engine::SaveFileProblem::Unreadable: return "這個檔案無法讀取。";
        default: return "找不到可以匯入的存檔，請先匯出一份。";
    }
}

const char* InWords(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::OtherVersion: return "這個存檔來自其他版本，無法讀取。";
        case SaveProblem::BadValue: return "存檔裡有資料的種類或數值不對。";
        case SaveProblem::BadRecord: return "存檔裡的遊戲進度無法讀取。";
        default: return "這個檔案不是本遊戲的存檔。";
    }
}

}  // namespace

void SaveTransfer::Start() {
    if (!System_Dialog) System_Dialog = runtime().FindObjectOfType<SystemDialog>();
}

void SaveTransfer::Tell(const std::string& title, const std::string& info) {
    // Without a dialog in this scene the notice goes to the queue instead of being lost.
    if (System_Dialog) System_Dialog->SetNotice(title, info);
    else QueueNotice(runtime(), title, info);
}

void SaveTransfer::Export() {
    engine::ISaveFiles* files = runtime().saveFiles();
    if (!files) return Tell(kExportTitle, kNoPlace);
    const WrittenSave save = WriteSaveFile(runtime().prefs().Entries(), SaveClock::now());
    for (const auto& key : save.leftOut)
        runtime().log().Error("Export: key \"" + key + "\" left out: its text is not UTF-8");
    std::string error;
    // An empty path from Keep means the file was not written, and error then has the reason.
    const std::string where = files->Keep(ExportFileName(SaveClock::now()), save.text, error);
    if (where.empty()) {
        runtime().log().Error("Export failed: " + error);
        return Tell("匯出失敗", "無法寫入存檔檔案，請確認還有儲存空間。");
    }
    runtime().log().Debug("Exported the store to " + where);
    Tell(kExportTitle, "存檔已匯出到：\n" + where);
}

void SaveTransfer::Import() {
    engine::ISaveFiles* files = runtime().saveFiles();
    if (!files) return Tell(kImportTitle, kNoPlace);
    // The answer may come many frames later; this flag makes Update look for it.
    choosing_ = true;
    files->Choose();
}

void SaveTransfer::Update() {
    if (!choosing_) return;
    engine::ISaveFiles* files = runtime().saveFiles();
    std::optional<engine::ChosenSaveFile> chosen = files ? files->TakeChosen() : std::nullopt;
    if (!chosen) return;
    // Cleared before Check, so one choice is handled once and polling stops until the next Import.
    choosing_ = false;
    Check(*chosen);
}

void SaveTransfer::Check(const engine::ChosenSaveFile& chosen) {
    if (!chosen.error.empty()) {
        runtime().log().Error("Import: " + chosen.error);
        return Tell(kImportTitle, InWords(chosen.problem));
    }
    ReadSave save = ReadSaveFile(chosen.text);
    if (!save.entries) {
        runtime().log().Error("Import: \"" + chosen.name + "\": " + save.error + "; nothing was changed");
        return Tell("無法匯入", std::string(InWords(save.problem)) + "\n遊戲進度沒有改變。");
    }
    for (const auto& key : save.unknownKeys)
        runtime().log().Debug("Import: \"" + chosen.name + "\": key \"" + key + "\" is not one this version reads; it is kept");
    // Replacing the game needs the player's consent, so without a dialog to ask with, the import
    // goes no further.
    if (!System_Dialog) return;
    // A captured copy would be const inside the lambda. Behind a shared pointer the entries can be
    // moved out to Replace, which leaves them spent after one confirmation.
    auto entries = std::make_shared<engine::PrefsEntries>(std::move(*save.entries));
    runtime().log().Debug("Import: \"" + chosen.name + "\" is a good save; asking before replacing the game");
    System_Dialog->SetMessage(kImportTitle, "要用這個存檔取代目前的遊戲進度嗎？\n目前的進度會先另存一份。", 0,
                              [this, entries, name = chosen.name] {
                                  System_Dialog->Close();
                                  EnsureSaveImporter(runtime()).Replace(std::move(*entries), name);
                              });
}

// The listener runs after every scene load and does nothing unless an import is pending. It
// captures this, so the importer has to outlive the scenes, which EnsureSaveImporter provides by
// making it persistent.
void SaveImporter::Awake() {
    runtime().AddSceneLoadedListener([this](const std::string&) { ApplyPending(); });
}

// The entries are set before the scene load is asked for, so the listener finds them when the
// title is ready. The object holding SingletonObject is destroyed so that managers with the old
// game's data do not carry over.
void SaveImporter::Replace(engine::PrefsEntries entries, std::string fileName) {
    pending_ = std::move(entries);
    fileName_ = std::move(fileName);
    if (auto* root = runtime().FindObjectOfType<SingletonObject>()) runtime().Destroy(root->gameObject());
    runtime().LoadScene(kTitleScene);
}

// The title has been built and its managers have not loaded yet: nothing holds the old game.
void SaveImporter::ApplyPending() {
    if (!pending_) return;
    // Taken out and reset before any step can fail, so a failed import is not tried again at the
    // next scene load.
    const engine::PrefsEntries entries = std::move(*pending_);
    pending_.reset();
    engine::ISaveFiles* files = runtime().saveFiles();
    auto& prefs = runtime().prefs();
    // Must come before the entries are read below, or the kept file would lack statistics still
    // held in memory.
    StoreRunLongState(runtime());
    std::string error;
    const auto now = SaveClock::now();
    // With no file service the path stays empty and counts as a failure: the store is never
    // replaced unless a copy of it was kept first.
    const std::string kept = files ? files->Keep(BeforeImportFileName(now), WriteSaveFile(prefs.Entries(), now).text, error)
                                   : std::string();
    if (kept.empty()) {
        runtime().log().Error("Import: the store as it was could not be kept (" + error + "); nothing was changed");
        return QueueNotice(runtime(), "無法匯入", "無法先另存目前的進度，遊戲進度沒有改變。");
    }
    if (!ReplaceStore(prefs, entries)) {
        runtime().log().Error("Import: the store could not be replaced (" + prefs.FirstWriteFailure() + ")");
        return QueueNotice(runtime(), "無法匯入", "無法寫入存檔，遊戲進度沒有改變。");
    }
    // Runs only after a successful swap; on the failures above, the run-long objects already match
    // the store.
    ReloadRunLongState(runtime());
    runtime().log().Debug("Imported \"" + fileName_ + "\"; the store before it is kept as " + kept);
    QueueNotice(runtime(), "已匯入存檔", "原本的進度另存為：\n" + std::filesystem::path(kept).filename().string());
}

SaveImporter& EnsureSaveImporter(engine::Runtime& runtime) {
    return runtime.EnsurePersistent<SaveImporter>("SaveImporter");
}

}  // namespace game
