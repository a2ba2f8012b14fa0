/*
 * Start finds the music player and the data manager, turns the record's place into a track through
 * TrackFor, then opens the notice, whose button runs CloseDialog. With no data manager it logs an
 * error and does neither.
 */
#include "game/play/MainBGMControl.h"

#include "engine/Runtime.h"
#include "game/audio/BGMControl.h"
#include "game/audio/SoundNames.h"
#include "game/progress/LocalDataManager.h"
#include "game/ui/SystemDialog.h"

namespace game {

// Outside chapters 0 to 4 the result is nullopt, and Start then makes no SetBGM call. Chapter 3
// splits by index, highest bound first: 19 gives the main track, 20 and 21 the empty name, 22 the
// last chapter's track.
std::optional<std::string> MainBGMControl::TrackFor(int chapter, int storyIndex) {
    if (chapter < 0 || chapter > 4) return std::nullopt;
    if (chapter == 4) return sounds::kLastChapterTrack;
    if (chapter == 3) {
        if (storyIndex >= 22) return sounds::kLastChapterTrack;
        if (storyIndex >= 20) return "";
    }
    return sounds::kMainTrack;
}

void MainBGMControl::Start() {
    BGM_Control = runtime().FindObjectOfType<BGMControl>();
    LocalData_Manager = runtime().FindObjectOfType<LocalDataManager>();
    if (!LocalData_Manager) {
        runtime().log().Error("MainBGMControl: no LocalDataManager; no music is chosen");
        return;
    }
    const auto& record = LocalData_Manager->Player_Data;
    if (auto track = TrackFor(record.Chapter, record.StoryIndex); track && BGM_Control) BGM_Control->SetBGM(*track);
    if (record.IsAllEnd == 1 && System_Dialog)
        System_Dialog->SetMessage("", "最終劇情相簿已解鎖。", 1, [this] { CloseDialog(); });
}

void MainBGMControl::CloseDialog() {
    if (System_Dialog) System_Dialog->Close();
    if (LocalData_Manager) LocalData_Manager->DialogLookOver();
}

}  // namespace game
