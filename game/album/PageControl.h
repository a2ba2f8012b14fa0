// Opens and closes the main scene's pages by their place in Page_List, with the mask shown and the
// play area hidden meanwhile, and opens the share link.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class AudioControl;
class PageClass;

// Where the share link points: the social network's share page carrying the address of the
// game's store page (settings of the build).
struct ShareLink {
    std::string ShareHost;
    std::string StoreHost;
    std::string PackageId;

    // ShareHost/sharer/sharer.php?u=StoreHost/store/apps/details?id=PackageId, the store address
    // inserted as it stands; empty while any part is missing.
    std::string Address() const;
};

class PageControl : public engine::Component {
public:
    std::vector<PageClass*> Page_List;
    engine::GameObject* Player = nullptr;
    engine::GameObject* PageMask = nullptr;
    ShareLink Share_Link;

    void OpentPage(int _index);
    void ClosePage(int _index);
    void ShareFB();

protected:
    void Start() override;

private:
    PageClass* PageAt(int index);

    AudioControl* SE_Control = nullptr;
};

}  // namespace game
