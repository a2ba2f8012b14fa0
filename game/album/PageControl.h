// Opens and closes the main scene's pages by their place in Page_List, with the mask shown and the
// play area hidden meanwhile, and shares the game: a line about the player's rabbit and the game's
// address go to the system's share sheet, or to the clipboard where there is none, and a short
// message says what became of them.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Platform.h"

namespace engine {
class GameObject;
}

namespace game {

class AudioControl;
class LocalDataManager;
class PageClass;
class Toast;

// The game's page on the store (settings of the build), shared where the game has no address of
// its own (off the web).
struct ShareLink {
    std::string StoreHost;
    std::string PackageId;

    // StoreHost/store/apps/details?id=PackageId; empty while either part is missing.
    std::string Address() const;
};

// What is shared: a line about the player's rabbit, by its name when it has one.
std::string ShareText(const std::string& petName);
// What the player is told of a share; empty when there is nothing to say.
std::string ShareOutcomeMessage(engine::ShareOutcome outcome);

class PageControl : public engine::Component {
public:
    std::vector<PageClass*> Page_List;
    engine::GameObject* Player = nullptr;
    engine::GameObject* PageMask = nullptr;
    ShareLink Share_Link;
    Toast* Share_Notice = nullptr;

    void OpentPage(int _index);
    void ClosePage(int _index);
    void ShareFB();

protected:
    void Start() override;
    void Update() override;

private:
    PageClass* PageAt(int index);

    AudioControl* SE_Control = nullptr;
    bool sharing_ = false;  // an offer waits for its outcome
};

}  // namespace game
