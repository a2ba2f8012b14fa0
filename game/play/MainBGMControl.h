// The main scene's music, chosen from the chapter and story index each time the scene starts, and
// the one-time notice after a completed game that the final story album is unlocked. It sits with the
// main scene's play, not with the players in audio/, because it opens the system dialog: the UI plays
// sounds, so audio/ stays below ui/.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"

namespace game {

class BGMControl;
class LocalDataManager;
class SystemDialog;

class MainBGMControl : public engine::Component {
public:
    LocalDataManager* LocalData_Manager = nullptr;
    BGMControl* BGM_Control = nullptr;
    // Set in the scene.
    SystemDialog* System_Dialog = nullptr;

    // The notice's button: closes it and clears the completed mark, so it shows once.
    void CloseDialog();

    // The track for a place in the story: the empty name for silence, nothing for no request.
    static std::optional<std::string> TrackFor(int chapter, int storyIndex);

protected:
    void Start() override;
};

}  // namespace game
